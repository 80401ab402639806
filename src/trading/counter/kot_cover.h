#pragma once

#include "core/paise.h"
#include "core/result.h"
#include "db/tx.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <utility>

// Which kitchen orders of a dining table a counter bill covers. A bill marks billed
// only the orders its lines hold: an order is covered when the bill's lines hold, item
// by item, at least the order's quantities (the orders taken in number order, each
// using up what it takes). An order it does not cover stays open for a later bill.
namespace trading::kot {

// One open order of a table: its number, its lines with an amount, their total.
struct OpenOrder
{
    struct Line
    {
        QString item;
        double qty = 0;
        money::Paise amount;
    };
    qint64 number = 0;
    QList<Line> lines;
    money::Paise total;
};

// The open orders of the table (BLR 0), with those billed under the bill number
// `billedUnder` (a reloaded bill's own; 0 for a new bill), in number order. An order
// with no line left (cancelled) has no lines.
Result<QList<OpenOrder>> tableOrders(QSqlDatabase db, qint64 table, qint64 billedUnder = 0);

// A bill's line as the cover reads it: the item's name and its quantity.
using BilledItem = std::pair<QString, double>;

struct Cover
{
    QList<qint64> covered;        // the numbers of the orders the bill covers
    QList<OpenOrder> notCovered;  // the orders with a line the bill falls short of
};
Cover coverOf(const QList<OpenOrder>& orders, const QList<BilledItem>& billed);

// What the counter says of the orders a bill leaves open, naming each with its total
// ("KOT NO. 1 (1,06,275.00)"); money as the counter shows it.
QString notCoveredText(const QList<OpenOrder>& orders, const std::function<QString(money::Paise)>& money);

// The covered orders of the table get the bill number and BLR 1; the table's BNR
// follows. Returns the rows changed.
Status billOrders(db::Tx& tx, qint64 table, const QList<qint64>& orders, qint64 billNo);

} // namespace trading::kot
