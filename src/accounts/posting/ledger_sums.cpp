#include "accounts/posting/ledger_sums.h"

#include "accounts/posting/ledger_sums_query.h"
#include "db/database.h"
#include "db/ledger_months.h"
#include "db/rowreader.h"
#include "db/schema.h"

#include <QSqlRecord>

namespace accounts {

namespace {

QString yearTable(int yearCode, const QString& base) { return schema::quoted(schema::yearName(yearCode, base)); }

} // namespace

QString nocaseKey(const QString& text)
{
    // SQLite's NOCASE folds the 26 ASCII letters and nothing else.
    QString k = text;
    for (QChar& c : k)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return k;
}

namespace {

// Adds the rows of `sql` (a key, a debit and a credit in paise) into `totals` by the
// key's nocaseKey, each times `sign`. Some tens of thousands of rows are added up here
// rather than grouped by the database, which would sort them first; each distinct
// text is folded once.
Status addUp(QSqlDatabase db, const QString& sql, const QVariantList& values, qint64 sign,
             QHash<QString, LedgerTotals>& totals)
{
    db::RowReader rows(db);
    const Status prepared = rows.prepare(sql, values);
    if (!prepared.ok())
        return prepared;
    QHash<QString, LedgerTotals> byText;
    while (rows.next())
        byText[rows.text(0)] += LedgerTotals{sign * rows.integer(1), sign * rows.integer(2)};
    if (!rows.status().ok())
        return rows.status();
    for (auto it = byText.cbegin(); it != byText.cend(); ++it)
        totals[nocaseKey(it.key())] += it.value();
    return Status::success();
}

} // namespace

Result<QHash<QString, LedgerTotals>> ledgerTotalsBy(QSqlDatabase db, int yearCode, LedgerKey key, const QDate& day,
                                                   bool inclusive, const QString& filterSql,
                                                   const QVariantList& filterValues)
{
    QHash<QString, LedgerTotals> totals;
    if (!day.isValid())
        return totals;
    const QString month = day.toString(QStringLiteral("yyyy-MM"));
    const QString iso = day.toString(Qt::ISODate);
    const bool byName = key == LedgerKey::Name;
    const QString monthsKey = byName ? QStringLiteral("NAME") : QStringLiteral("MGROUP");
    const QString ledgerKey = byName ? QStringLiteral("NAME") : QStringLiteral("m_group");
    const auto filter = [&](const QString& column) {
        return filterSql.isEmpty() ? QString() : QStringLiteral(" AND ") + QString(filterSql).replace(QLatin1String("{key}"), column);
    };

    // A day splits the rows before it into whole months and the day's own month. Up to
    // the middle of the month the kept months below it are added to the month's rows up
    // to the day; after it, the kept months up to the month's end less the month's rows
    // after the day, so a period ending on a month's last day reads no row at all. Both
    // compare as text: every LRDATE text falls on the same side of the day as it would
    // compared whole (its first seven characters are the month it is kept under).
    const bool fromBelow = day.day() <= 15;
    const QString nextMonth = day.addMonths(1).toString(QStringLiteral("yyyy-MM"));
    QVariantList values{month};
    values += filterValues;
    // The kept months are stored in name order, so the database adds up a name's months
    // as it reads them; a group's are spread over the table and are added up here, as
    // the month's own rows are, rather than sorted first.
    const Status months = addUp(db,
                                QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE YM %5 ?%6%7")
                                    .arg(byName ? QStringLiteral("NAME COLLATE NOCASE AS k") : monthsKey,
                                         byName ? QStringLiteral("SUM(DEBIT_P)") : QStringLiteral("DEBIT_P"),
                                         byName ? QStringLiteral("SUM(CREDIT_P)") : QStringLiteral("CREDIT_P"),
                                         yearTable(yearCode, ledgermonths::Base),
                                         fromBelow ? QStringLiteral("<") : QStringLiteral("<="), filter(monthsKey),
                                         byName ? QStringLiteral(" GROUP BY k") : QString()),
                                values, 1, totals);
    if (!months.ok())
        return months;

    // The month's own rows: from its start up to the day, or from the day to its end.
    const QString range = fromBelow ? QStringLiteral("LRDATE >= ? AND LRDATE %1 ?").arg(inclusive ? "<=" : "<")
                                    : QStringLiteral("LRDATE %1 ? AND LRDATE < ? AND substr(LRDATE, 1, 7) = ?")
                                          .arg(inclusive ? ">" : ">=");
    values = fromBelow ? QVariantList{month, iso} : QVariantList{iso, nextMonth, month};
    values += filterValues;
    const Status partial = addUp(db,
                                 QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5%6")
                                     .arg(ledgermonths::keySql(ledgerKey),
                                          ledgermonths::paiseSql(QStringLiteral("DEBIT")),
                                          ledgermonths::paiseSql(QStringLiteral("CREDIT")),
                                          yearTable(yearCode, QStringLiteral("LEDGER")), range, filter(ledgerKey)),
                                 values, fromBelow ? 1 : -1, totals);
    if (!partial.ok())
        return partial;
    return totals;
}

Result<QHash<QString, LedgerTotals>> yearTotalsBy(QSqlDatabase db, int yearCode, LedgerKey key,
                                                 const QString& filterSql, const QVariantList& filterValues)
{
    // The kept months hold every row, the undated ones under a month of their own.
    const QString column = key == LedgerKey::Name ? QStringLiteral("NAME") : QStringLiteral("MGROUP");
    const QString where = filterSql.isEmpty()
                              ? QString()
                              : QStringLiteral(" WHERE ") + QString(filterSql).replace(QLatin1String("{key}"), column);
    const auto rows = db::query(db, QStringLiteral("SELECT %1 COLLATE NOCASE AS k, SUM(DEBIT_P), SUM(CREDIT_P) FROM %2%3 "
                                                   "GROUP BY k")
                                        .arg(column, yearTable(yearCode, ledgermonths::Base), where),
                                filterValues);
    if (!rows.ok())
        return rows.status();
    QHash<QString, LedgerTotals> totals;
    for (const QSqlRecord& r : *rows)
        totals[nocaseKey(r.value(0).toString())] += LedgerTotals{r.value(1).toLongLong(), r.value(2).toLongLong()};
    return totals;
}

Status stampLedgerGroups(db::Tx& tx, int yearCode)
{
    if (!tx.ok())
        return tx.status();
    QSqlDatabase db = tx.db();
    const QString account = yearTable(yearCode, QStringLiteral("ACCOUNT"));
    const QString ledger = yearTable(yearCode, QStringLiteral("LEDGER"));
    // The names whose rows hold another group, found from the monthly totals (which
    // carry every row's group) instead of a pass over the rows. The account of a name
    // is its last row in the account master.
    const auto differing = db::query(
        db, QStringLiteral("SELECT DISTINCT a.NAME, a.AC_GROUP FROM %1 a "
                           "WHERE a.rowid = (SELECT max(b.rowid) FROM %1 b WHERE b.NAME = a.NAME) "
                           "AND EXISTS (SELECT 1 FROM %2 s WHERE s.NAME = a.NAME "
                           "AND s.MGROUP <> coalesce(a.AC_GROUP, '') COLLATE NOCASE)")
                .arg(account, yearTable(yearCode, ledgermonths::Base)));
    if (!differing.ok())
        return differing.status();
    int changed = 0;
    for (const QSqlRecord& r : *differing) {
        const auto n = db::exec(db,
                                QStringLiteral("UPDATE %1 SET m_group = ? WHERE NAME = ? "
                                               "AND coalesce(m_group, '') <> coalesce(?, '') COLLATE NOCASE")
                                    .arg(ledger),
                                {r.value(1), r.value(0), r.value(1)});
        if (!n.ok())
            return n.status().prefixed(QStringLiteral("the ledger rows of %1 could not be stamped: ")
                                           .arg(r.value(0).toString()));
        changed += *n;
    }
    return Status::success(changed);
}

Status stampLedgerGroupsNow(QSqlDatabase db, int yearCode)
{
    db::Tx tx(db);
    Status s = stampLedgerGroups(tx, yearCode);
    if (s.ok())
        s = tx.commit();
    return s.prefixed(QStringLiteral("the ledger's groups could not be brought up to date: "));
}

} // namespace accounts
