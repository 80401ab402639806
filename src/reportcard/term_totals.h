#pragma once

#include "reportcard/marks_grid.h"

#include <QString>
#include <optional>

// The term totals of the marks grid. A cell's number is the number its text begins
// with; sums are not rounded; a total is written only when it is above 0, as plain
// number text of at most 15 significant digits (83.5, 0.3), otherwise the cell keeps
// its text.
namespace reportcard {

QString totalText(double value);

// Total (A) of one row: columns 1, 3 and 5 into column 7; a row whose marks are all
// cleared (a sum of 0) has its total cleared with them. Likewise total (B).
void TOTCALR1(MarksGrid& grid, int row);
// Total (B) of one row: columns 9, 11 and 13 into column 15.
void TOTCALR2(MarksGrid& grid, int row);
// Total (A+B) of every row: columns 7 and 15 into column 17.
void TOTCALAB(MarksGrid& grid);
// The total row (subject exactly "TOTAL") receives, per marks column, the sum of the
// rows above it that are no total row; running it again gives the same sums.
void TOTV(MarksGrid& grid);
// The refusal of a card whose TOTAL row is not what its subjects' marks add up to (a
// column summing to 0 holds nothing there), naming the first such column's heading;
// nothing when it is, or when the card has no TOTAL row.
std::optional<QString> staleTotalRow(const MarksGrid& grid);

} // namespace reportcard
