#pragma once

#include "trading/bill/trading_bill.h"

#include <vector>

// Which item rows of a trading bill are its lines: the rows a save stores, and so the
// rows the totals, the tax summary and the print count. A bill's rule is one value its
// screen, store and totals share, so a total never covers a row the save leaves out.
namespace trading {

enum class LineRule {
    // A row whose DESCRIPTION is filled.
    Described,
    // A row whose IGST rate reads above 0, or whose AMOUNT reads other than 0, wherever
    // it stands and whether or not its description is filled (one whose item was erased
    // is stored under " "); a row whose cell holds a text that is no number too, so its
    // save is refused (and one with an amount below 0).
    PricedOrTaxed,
};

bool isLine(LineRule rule, const ItemRow& row);

// The grid rows (from 1) that are lines, in grid order: a stored line's SL is its row.
std::vector<int> lineRows(LineRule rule, const std::vector<ItemRow>& rows);

} // namespace trading
