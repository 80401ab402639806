#include "hospital/bill_store.h"

#include "accounts/posting/income_account.h"
#include "accounts/posting/posting.h"
#include "core/numtext.h"
#include "db/sql.h"

#include <QSet>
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
                            const QString& address2, const QString& address3, const QString& mobile)
{
    const QString account = boxOrBlank(name);
    const auto exists = accounts::accountExists(tx.db(), yearCode, account);
    if (!exists)
        return exists.status();
    const QString blank = QStringLiteral(" ");
    const db::TableRef accounts = db::TableRef::year(yearCode, QStringLiteral("ACCOUNT"));
    if (*exists) {
        // Only a mobile left blank is filled: one the account master holds stays.
        if (mobile.trimmed().isEmpty())
            return Status::success();
        const Status filled =
            db::update(tx, accounts, {{QStringLiteral("MOBILE"), mobile.trimmed()}},
                       {db::eq(QStringLiteral("NAME"), account), db::eq(QStringLiteral("MOBILE"), blank)});
        return filled ? Status::success() : filled;
    }
    db::Values row{{QStringLiteral("NAME"), account},
                   {QStringLiteral("CODE"), blank},
                   {QStringLiteral("AC_GROUP"), QStringLiteral("Sundry Debtors")},
                   {QStringLiteral("OP_BAL"), 0},
                   {QStringLiteral("ADC"), QStringLiteral("D")},
                   {QStringLiteral("ADD1"), boxOrBlank(address1)},
                   {QStringLiteral("ADD2"), boxOrBlank(address2)},
                   {QStringLiteral("ADD3"), boxOrBlank(address3)}};
    row.append({QStringLiteral("MOBILE"), boxOrBlank(mobile.trimmed())});
    for (const char* column : {"ADD4", "TEL", "FAX", "EMAIL", "CP", "IT_PAN", "LST", "CST", "TIN", "ENTRY_TY"})
        row.append({QLatin1String(column), blank});
    return db::insert(tx, accounts, row);
}

Status ensureLineAccounts(db::Tx& tx, int yearCode, const QStringList& incomes)
{
    // Lines of one charge name it alike: its account is looked up once.
    QSet<QString> done;
    for (const QString& name : incomes) {
        // The standing accounts come in with the posting itself; a blank name is no
        // account, and the posting refuses it.
        if (name.trimmed().isEmpty() || accounts::isStandingAccount(name) || done.contains(name))
            continue;
        done.insert(name);
        if (Status s = accounts::ensureIncomeAccount(tx, yearCode, name, accounts::ChargeEntry); !s)
            return s;
    }
    return Status::success();
}

} // namespace hospital
