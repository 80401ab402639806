#pragma once

#include "trading/bill/trading_bill.h"

#include <vector>

// Deleting a line of the item grid or of the bill-sundry grid (F7), and the check
// before a line is started. Rows are counted from 1, as the grids number them.
namespace trading {

// Takes the item line of row `row` off the bill: every following line up to the first
// empty row moves up one row with its cells and its working line; the row the last of
// them left is blanked. Each row keeps its SL. The caller recomputes the totals.
void ROWDEL(std::vector<ItemRow>& rows, int row);

// The same for a bill-sundry line: its cells and its type and effect move together.
void rowdel6(std::vector<SundryRow>& rows, int row);

} // namespace trading
