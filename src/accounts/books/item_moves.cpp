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

// A trading bill's lines a later act took out: each on its bill's day, then taken off
// on the act's day.
QString linesGone(int yearCode, const char* base, const QString& amount)
{
    const QString gone = quotedYearTable(yearCode, "LINES_GONE");
    const QString lines = QLatin1Char('\'') + QLatin1String(base) + QLatin1Char('\'');
    return QStringLiteral("SELECT ITEM, BILL_DT AS D, QTY AS Q, %1 AS A FROM %2 WHERE LINES = %3 "
                          "UNION ALL SELECT ITEM, GONE_DT, -QTY, -(%1) FROM %2 WHERE LINES = %3")
        .arg(amount, gone, lines);
}

// An OPD bill's lines its cancel or delete kept (SALES_CAN with the act's mark): taken off
// on the act's day; counted on the bill's day unless the bill's own lines still count
// there (the other-charges cancel keeps them, marked "CANCEL").
QString opdLinesGone(int yearCode, const QString& amount)
{
    const QString kept = quotedYearTable(yearCode, "SALES_CAN");
    return QStringLiteral("SELECT ITEM, BILL_DT AS D, QTY AS Q, %1 AS A FROM %2 c WHERE CAN_ACT IS NOT NULL AND "
                          "NOT EXISTS (SELECT 1 FROM %3 s WHERE s.BILL_NO = c.BILL_NO AND TRIM(s.BREMARK) = 'CANCEL') "
                          "UNION ALL SELECT ITEM, CAN_DT, -QTY, -(%1) FROM %2 WHERE CAN_ACT IS NOT NULL")
        .arg(amount, kept, quotedYearTable(yearCode, "SALES"));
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
    const bool opd = QLatin1String(base) == QLatin1String("SALES");
    const auto gone = db::query(
        db,
        QStringLiteral("SELECT ITEM, SUM(CASE WHEN D < ? THEN Q END), SUM(CASE WHEN D >= ? THEN Q END), "
                       "SUM(CASE WHEN D < ? THEN A END), SUM(CASE WHEN D >= ? THEN A END) FROM (%1) "
                       "WHERE D <= ? AND ITEM IN (SELECT SG_NAME FROM %2) GROUP BY ITEM")
            .arg(opd ? opdLinesGone(yearCode, amount) : linesGone(yearCode, base, amount),
                 quotedYearTable(yearCode, "SCHEEM")),
        {from, from, from, from, numtext::isoText(period.to)});
    if (!gone.ok())
        return gone.status();
    add(*gone);
    return out;
}

} // namespace accounts
