#include "hospital/bill_store.h"

#include "accounts/posting/income_account.h"
#include "core/numtext.h"
#include "db/sql.h"

#include <QTime>

namespace hospital {

QString boxOrBlank(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

qint64 proposedNumber(QSqlDatabase db, const billnumber::Series& series)
{
    db::Tx tx(db);
    if (!tx.ok())
        return 1;
    const Result<qint64> no = billnumber::BILLGEON(tx, series, 0);
    return no ? *no : 1;
}

QString saveTimeText() { return numtext::longTimeText(QTime::currentTime()); }

Status ensurePatientAccount(db::Tx& tx, int yearCode, const QString& name, const QString& address1,
                            const QString& address2, const QString& address3)
{
    const QString account = boxOrBlank(name);
    const auto exists = accounts::accountExists(tx.db(), yearCode, account);
    if (!exists)
        return exists.status();
    if (*exists)
        return Status::success();
    const QString blank = QStringLiteral(" ");
    QVariantList row{account, blank, QStringLiteral("Sundry Debtors"), 0, QStringLiteral("D"),
                     boxOrBlank(address1), boxOrBlank(address2), boxOrBlank(address3)};
    while (row.size() < 19)
        row.append(blank);
    return db::insertRow(tx, db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")), row);
}

} // namespace hospital
