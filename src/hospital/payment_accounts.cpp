/*
 * Finds the year's cash and bank accounts that can take a payment, and tells which group an
 * account belongs to. The two group names are held once, so the list and the group test cannot
 * drift apart.
 */
#include "hospital/payment_accounts.h"

#include "accounts/master/account_store.h"
#include "db/database.h"
#include "db/sql.h"

namespace hospital {

namespace {

const QString Name = QStringLiteral("NAME");
const QString CashGroup = QStringLiteral("Cash in Hands");
const QString BankGroup = QStringLiteral("Bank Accounts");

} // namespace

Result<QStringList> paymentAccounts(QSqlDatabase db, int yearCode)
{
    const db::TableRef t = db::TableRef::year(yearCode, QStringLiteral("ACCOUNT"));
    const auto name = t.column(Name);
    const auto group = t.column(QStringLiteral("AC_GROUP"));
    // Reports whichever column failed to resolve, the name first.
    if (!name || !group)
        return name ? group.status() : name.status();
    // The table's own order: the order the accounts were made in.
    const auto rows = db::query(db,
                                QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? OR %3 = ? ORDER BY rowid")
                                    .arg(*name, t.sqlName(), *group),
                                {CashGroup, BankGroup});
    if (!rows)
        return rows.status();
    QStringList out;
    for (const QSqlRecord& r : *rows)
        out << r.value(0).toString();
    return out;
}

bool isPaymentGroup(const QString& group)
{
    // Outer blanks and letter case do not matter: " bank accounts " counts as a payment group.
    const QString g = group.trimmed();
    return g.compare(CashGroup, Qt::CaseInsensitive) == 0 || g.compare(BankGroup, Qt::CaseInsensitive) == 0;
}

std::optional<QString> accountGroupOf(QSqlDatabase db, int yearCode, const QString& name)
{
    const auto a = accounts::findAccount(db, yearCode, name);
    // A failed read and a missing account both end as none, so callers cannot tell them apart.
    if (!a || !a->has_value())
        return std::nullopt;
    return (*a)->AC_GROUP;
}
} // namespace hospital
