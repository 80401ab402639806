/*
 * Gathers what the sale register needs when it opens and checks what is typed into its boxes. The
 * loaders run on the open database and hand back plain values: where a read fails they give an
 * empty list, the starting settings or no name, so a caller cannot tell a failure from an empty
 * table. fillPriceCopy is the one that writes; it works in the caller's transaction and reports
 * failure through its status.
 */
#include "trading/registers/sale_register.h"

#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"

#include <QSqlRecord>

namespace trading {

namespace {

// Both groups come in one query, so their accounts stay mixed in rowid order instead of one group
// after the other.
QStringList accountsOf(QSqlDatabase db, int yearCode, const char* groupA, const char* groupB)
{
    const db::TableRef account = db::TableRef::year(yearCode, QStringLiteral("ACCOUNT"));
    const auto rows = db::query(db, QStringLiteral("SELECT NAME FROM %1 WHERE AC_GROUP IN (?, ?) ORDER BY rowid")
                                        .arg(account.sqlName()),
                                {QLatin1String(groupA), QLatin1String(groupB)});
    return rows ? db::firstColumnTexts(*rows) : QStringList();
}

QStringList sortedNames(QSqlDatabase db, const db::TableRef& table, const QString& column)
{
    const auto rows = db::select(db, table, {{column}, {}, {column}});
    return rows ? db::firstColumnTexts(*rows) : QStringList();
}

} // namespace

RegisterSettings loadRegisterSettings(QSqlDatabase db)
{
    RegisterSettings s;
    const auto rows = db::query(db, QStringLiteral("SELECT DDISp, DPASS, VATP FROM %1 ORDER BY rowid LIMIT 1")
                                        .arg(db::TableRef::fixed(QStringLiteral("RPT")).sqlName()));
    if (!rows || rows->isEmpty())
        return s;
    const QSqlRecord& r = rows->first();
    if (!r.isNull(0))
        s.reportPercent = numtext::percentText(r.value(0).toDouble());
    if (!r.isNull(1))
        s.password = r.value(1).toString();
    if (!r.isNull(2)) {
        const double vat = r.value(2).toDouble();
        // The percent as stored, every digit: an unchanged UPDATE writes it back as it was.
        s.vatText = numtext::percentText(vat);
        // 12.5 rounds to 12 and 13.5 to 14; a figure that gives no 16-bit whole number leaves 0
        // here while vatText still shows it.
        s.vat = numtext::toInt16(vat).value_or(0);
    }
    return s;
}

RegisterLists loadRegisterLists(QSqlDatabase db, int yearCode)
{
    RegisterLists l;
    l.parties << QStringLiteral("  ")
              << accountsOf(db, yearCode, "Sundry Debtors", "Sundry Creditors");
    l.items = sortedNames(db, db::TableRef::year(yearCode, QStringLiteral("SCHEEM")), QStringLiteral("SG_NAME"));
    l.users = sortedNames(db, db::TableRef::fixed(QStringLiteral("USM")), QStringLiteral("USER_NAME"));
    l.payModes = accountsOf(db, yearCode, "Cash in Hands", "Bank Accounts");
    return l;
}

Status fillPriceCopy(db::Tx& tx, int yearCode)
{
    const db::TableRef master = db::TableRef::year(yearCode, QStringLiteral("SCHEEM"));
    const db::TableRef copy = db::TableRef::year(yearCode, QStringLiteral("SCHEEM_F"));
    QStringList columns;
    // The copy's own layout names the columns on both sides of the insert, so values go by name
    // and the two tables may order their columns differently.
    for (const auto& c : copy.layout()->columns)
        columns << QLatin1Char('"') + c.name + QLatin1Char('"');
    const QString list = columns.join(QStringLiteral(", "));
    // Rows are only added: an item already in the copy by name keeps the prices and rates it has
    // there, even where SCHEEM differs.
    const auto added = db::exec(tx, QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 m WHERE NOT EXISTS "
                                                        "(SELECT 1 FROM %1 f WHERE f.SG_NAME = m.SG_NAME)")
                                             .arg(copy.sqlName(), list, master.sqlName()));
    if (!added)
        return added.status();
    return Status::success(*added);
}

std::optional<QString> findName(QSqlDatabase db, int yearCode, const QString& base, const QString& column,
                                const QString& name)
{
    const auto row = db::selectFirst(db, db::TableRef::year(yearCode, base), {{column}, {db::eq(column, name)}});
    // The outer result says whether the read worked, the inner one whether a row matched.
    if (!row || !row->has_value())
        return std::nullopt;
    return (*row)->value(0).toString();
}

FromCheck checkFromDate(const QString& boxText, const QDate& yearStart, const QDate& yearEnd)
{
    const QDate d = numtext::fromBoxText(boxText);
    if (!d.isValid())
        return FromCheck::NotADate;
    return d >= yearStart && d <= yearEnd ? FromCheck::Accepted : FromCheck::OutsideYear;
}


} // namespace trading
