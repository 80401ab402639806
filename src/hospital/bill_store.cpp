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
    return accounts::ensurePatientAccount(tx, yearCode, name, {address1, address2, address3}, mobile);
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
