#include "trading/gst/bill_receipt_print.h"

#include "common/billfoot/amountwords.h"
#include "core/money.h"

namespace trading {

QString billWords(QSqlDatabase db, double NETTOT)
{
    return words::NTOWORD(db, qint64(money::billNet(NETTOT, 0, 0).net));
}

QString rupeesOnly(const QString& words) { return QStringLiteral("Rupees ") + words.trimmed() + QStringLiteral(" only."); }

} // namespace trading
