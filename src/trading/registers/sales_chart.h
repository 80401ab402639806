#pragma once

#include "core/result.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

// The month-wise chart's model: the twelve months of the financial year, April to
// March, each the sum of one figure over the year table's rows of that month (by the
// month of BILL_DT alone): with no party and no item the bill totals (OPD: DSALE, IPD:
// FEESALE), with a party that party's bill totals (OPD: DSALE, IPD: the purchases in
// DPUR), with an item that item's quantities and amounts (OPD: SALES lines, IPD: PUR
// lines), with both the item's for that party. Texts compare without case. The bills
// are read by their story: a later change, cancel or delete counts in the month of the
// act, by how much it moved the figure.
namespace trading {

struct ChartMonth
{
    QString name;                  // "April" ...
    std::optional<double> value;   // the charted sum; none for a month without rows
    std::optional<double> amount;  // the item modes' amount
    QString label;                 // the month's label in the legend
    // The height the chart draws: a month without rows stands at 0.
    double drawn() const { return value ? *value : 0.0; }
};

struct SalesChart
{
    QString title;    // "PARTY : ...", "PRODUCT : ...", or empty
    QString rowLabel; // "MONTHS WISE  OPD"
    bool quantities = false; // the item modes chart quantities
    std::array<ChartMonth, 12> months;
    double totalQty = 0, totalAmount = 0;
    QString qtyLabel, amountLabel; // empty for a total of 0 or below
};

Result<SalesChart> salesChart(QSqlDatabase db, int yearCode, bool opd, const QString& party, const QString& item);

} // namespace trading
