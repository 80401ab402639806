/*
 * Builds the month-wise chart as plain data: the party and item given choose the table, the figure
 * summed and the title, one grouped query sums the year by calendar month, and a loop lays the
 * sums out from April to March with labels and running totals. The bills come through toldTable,
 * so table, story kind and columns must agree before the query is built. A failed subquery or
 * query ends the run with its status and no chart.
 */
#include "trading/registers/sales_chart.h"

#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"
#include "trading/registers/register_story.h"

#include <QSqlRecord>

namespace trading {

namespace {

// In the order of the positions monthOf takes; a name moved here would label another month's sum.
const char* const MonthNames[] = {"April",   "May",      "June",    "July",    "August",   "September",
                                  "October", "November", "December", "January", "February", "March"};

// The calendar month of a position in the financial year (0 is April).
int monthOf(int position) { return (position + 3) % 12 + 1; }

// Indian grouping with two decimals; a figure beyond it as its plain number.
QString figureText(double value) { return numtext::indComma(value).value_or(numtext::plainNumber(value)); }

} // namespace

Result<SalesChart> salesChart(QSqlDatabase db, int yearCode, bool opd, const QString& party, const QString& item)
{
    SalesChart c;
    const bool byParty = !party.isEmpty();
    c.quantities = !item.isEmpty();
    // An item decides before a party: with both given, IPD reads the PUR lines and the party just
    // narrows them.
    const char* base = c.quantities ? (opd ? "SALES" : "PUR") : byParty ? (opd ? "DSALE" : "DPUR") : (opd ? "DSALE" : "FEESALE");
    if (byParty && c.quantities)
        c.title = QStringLiteral("PARTY : ") + party + QStringLiteral(" PRODUCT :  ") + item;
    else if (byParty)
        c.title = QStringLiteral("PARTY : ") + party;
    else if (c.quantities)
        c.title = QStringLiteral("PRODUCT : ") + item;
    c.rowLabel = QStringLiteral("MONTHS WISE  ") + (opd ? QStringLiteral("OPD") : QStringLiteral("IPD"));

    // The bills as the books tell them: a later change, cancel or delete in the month of
    // the act, by how much it moved the figure.
    const QString lines = QLatin1String(base);
    // The kind has to own the table chosen above: ipdKind goes with FEESALE, and the other IPD
    // cases, PUR and DPUR, share one trading kind.
    const story::Kind kind = opd ? story::opdKind()
                             : !c.quantities && !byParty ? story::ipdKind()
                                                         : story::tradingKind(QStringLiteral("PUR"), QStringLiteral("DPUR"));
    QStringList columns{QStringLiteral("BILL_NO"), QStringLiteral("BILL_DT")};
    QStringList amounts;
    QStringList where;
    QVariantList values;
    // Conditions and bound values grow in step, party first, because the placeholders are filled
    // by position.
    if (byParty) {
        columns << QStringLiteral("WT_NAME");
        where << QStringLiteral("WT_NAME = ? COLLATE NOCASE");
        values << party;
    }
    if (c.quantities) {
        columns << QStringLiteral("ITEM");
        amounts << QStringLiteral("QTY") << QStringLiteral("AMOUNT");
        where << QStringLiteral("ITEM = ? COLLATE NOCASE");
        values << item;
    } else {
        amounts << QStringLiteral("NET_AMOUNT");
    }
    // Two invalid dates ask for the whole year. The party column stays unset, so a later act's
    // rows carry the plain party name and the filter below still finds them.
    const auto told = toldTable(yearCode, {kind, lines, columns + amounts, QStringLiteral("BILL_DT"), amounts, {},
                                           !c.quantities},
                                {}, {});
    if (!told)
        return told.status();
    const QString sums = c.quantities ? QStringLiteral("SUM(QTY), SUM(AMOUNT)") : QStringLiteral("SUM(NET_AMOUNT), NULL");
    const auto rows = db::query(db,
                                QStringLiteral("SELECT CAST(strftime('%m', BILL_DT) AS INTEGER) AS m, %1 FROM %2 AS t%3 "
                                               "GROUP BY m")
                                    .arg(sums, *told,
                                         where.isEmpty() ? QString()
                                                         : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "))),
                                values);
    if (!rows)
        return rows.status();
    // A BILL_DT that strftime cannot read groups under NULL, which becomes key 0; no position asks
    // for it, so such rows stay out of the chart.
    QHash<int, QSqlRecord> byMonth;
    for (const QSqlRecord& r : *rows)
        byMonth.insert(r.value(0).toInt(), r);
    for (int p = 0; p < 12; ++p) {
        ChartMonth& m = c.months[size_t(p)];
        m.name = QLatin1String(MonthNames[p]);
        // Position 9, January, looks up (9 + 3) % 12 + 1 = 1; a month without rows gets an empty
        // record.
        const QSqlRecord r = byMonth.value(monthOf(p));
        if (!r.isEmpty() && !r.value(1).isNull()) {
            m.value = r.value(1).toDouble();
            (c.quantities ? c.totalQty : c.totalAmount) += *m.value;
        }
        if (c.quantities && !r.isEmpty() && !r.value(2).isNull()) {
            m.amount = r.value(2).toDouble();
            c.totalAmount += *m.amount;
        }
        // A net amount of 150000 in April reads "April Amount  Rs.1,50,000.00/="; a month without
        // a sum shows its name alone.
        if (!m.value)
            m.label = m.name;
        else if (c.quantities)
            m.label = m.name + QStringLiteral("  Qty. ") + figureText(*m.value) + QStringLiteral(" Amount  Rs.")
                      + figureText(m.amount.value_or(0)) + QStringLiteral("/=");
        else
            m.label = m.name + QStringLiteral(" Amount  Rs.") + figureText(*m.value) + QStringLiteral("/=");
    }
    // Later acts count by how far they moved a figure, so a total can reach 0 or less; it then
    // gets no label.
    if (c.totalQty > 0)
        c.qtyLabel = QStringLiteral("TOTAL QTY. = ") + figureText(c.totalQty);
    if (c.totalAmount > 0)
        c.amountLabel = QStringLiteral("TOTAL AMOUNT = Rs.") + figureText(c.totalAmount);
    return c;
}

} // namespace trading
