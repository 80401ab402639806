#include "accounts/books/item_moves.h"

#include "accounts/posting/ledger_sums_query.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"

#include <QSqlRecord>

namespace accounts {

namespace {

QString quotedYearTable(int yearCode, const char* base)
{
    return schema::quoted(schema::yearName(yearCode, QLatin1String(base)));
}

} // namespace

// The sums of one line table per item (nocaseKey of ITEM), in one pass over the lines of
// the item master's items up to the end date: the OPD lines of charges, which are no
// items, are passed over. The lines' item index (ITEM, BILL_DT, QTY, AMOUNT) holds every
// column read, in the grouping's order, so SQLite sums it without a sort and without
// the table; spellings that differ only in case are then added together here. BILL_DT
// is ISO text, so the dates compare as text.
Result<QHash<QString, ItemMoves>> itemMoves(QSqlDatabase db, int yearCode, const char* base,
                                             const LedgerPeriod& period, bool withAmount)
{
    const QString amount = withAmount ? QStringLiteral("AMOUNT") : QStringLiteral("0");
    const QString from = numtext::isoText(period.from);
    const auto rows = db::query(
        db,
        QStringLiteral("SELECT ITEM, "
                       "SUM(CASE WHEN BILL_DT < ? THEN QTY END), SUM(CASE WHEN BILL_DT >= ? THEN QTY END), "
                       "SUM(CASE WHEN BILL_DT < ? THEN %1 END), SUM(CASE WHEN BILL_DT >= ? THEN %1 END) "
                       "FROM %2 WHERE BILL_DT <= ? AND ITEM IN (SELECT SG_NAME FROM %3) GROUP BY ITEM")
            .arg(amount, quotedYearTable(yearCode, base), quotedYearTable(yearCode, "SCHEEM")),
        {from, from, from, from, numtext::isoText(period.to)});
    if (!rows.ok())
        return rows.status();
    QHash<QString, ItemMoves> out;
    const auto add = [&out](const QList<QSqlRecord>& sums) {
        for (const QSqlRecord& r : sums) {
            ItemMoves& m = out[nocaseKey(r.value(0).toString())];
            m.qtyBefore += r.value(1).toDouble();
            m.qtyWithin += r.value(2).toDouble();
            m.amountBefore += r.value(3).toDouble();
            m.amountWithin += r.value(4).toDouble();
        }
    };
    add(*rows);
    // Lines a later delete or change took out: each on its bill's day, and taken off
    // again on the act's day, so the stock of every day is what it was that day.
    const auto gone = db::query(
        db,
        QStringLiteral("SELECT ITEM, SUM(CASE WHEN D < ? THEN Q END), SUM(CASE WHEN D >= ? THEN Q END), "
                       "SUM(CASE WHEN D < ? THEN A END), SUM(CASE WHEN D >= ? THEN A END) FROM ("
                       "SELECT ITEM, BILL_DT AS D, QTY AS Q, %1 AS A FROM %2 WHERE LINES = ? "
                       "UNION ALL SELECT ITEM, GONE_DT, -QTY, -(%1) FROM %2 WHERE LINES = ?) "
                       "WHERE D <= ? AND ITEM IN (SELECT SG_NAME FROM %3) GROUP BY ITEM")
            .arg(amount, quotedYearTable(yearCode, "LINES_GONE"), quotedYearTable(yearCode, "SCHEEM")),
        {from, from, from, from, QLatin1String(base), QLatin1String(base), numtext::isoText(period.to)});
    if (!gone.ok())
        return gone.status();
    add(*gone);
    return out;
}

} // namespace accounts
