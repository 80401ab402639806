/*
 * Turns a bill's net amount into the words its invoice prints, billWords supplying the text that
 * rupeesOnly wraps.
 */
#include "trading/gst/bill_receipt_print.h"

#include "common/billfoot/amountwords.h"
#include "core/money.h"

namespace trading {

QString billWords(QSqlDatabase db, money::Paise net)
{
    // The rounded net is counted in paise, so 12300 divided by 100 passes 123 rupees on.
    return words::NTOWORD(db, money::billNet(net, money::Paise(), money::Paise()).net.count() / 100);
}

QString rupeesOnly(const QString& words) { return QStringLiteral("Rupees ") + words.trimmed() + QStringLiteral(" only."); }

} // namespace trading
