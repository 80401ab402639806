/*
 * Adds up marks held as text in a grid and writes the sums back as text, so later totals read what
 * earlier ones wrote. Across a row, marks go into columns 7 and 15, and those two into 17; down
 * the grid, TOTV adds up each marks column, the total columns among them. So TOTCALR1 and TOTCALR2
 * have to run before TOTCALAB, and TOTV after all three. staleTotalRow writes nothing: it repeats
 * TOTV's sums and compares them with the row.
 */
#include "reportcard/term_totals.h"

#include <array>

namespace reportcard {

QString totalText(double value)
{
    // Fifteen digits drop the tail that binary addition leaves: 0.1 + 0.2 comes out as 0.3, not
    // 0.30000000000000004.
    return QString::number(value, 'g', 15);
}

namespace {

void writeTotal(MarksGrid& grid, int row, int column, double sum)
{
    if (sum > 0)
        grid.setText(row, column, totalText(sum));
}

// Whether the cells hold an absent paper and no marks above 0: a term absent throughout.
bool absentThroughout(const MarksGrid& grid, int row, std::initializer_list<int> columns)
{
    // Starts false so that a row of empty cells counts as blank, not absent; a single mark above 0
    // outweighs an absent paper.
    bool absent = false;
    for (const int c : columns) {
        const QString t = grid.text(row, c);
        if (isAbsent(t))
            absent = true;
        else if (cellNumber(t) > 0)
            return false;
    }
    return absent;
}

// A row's term total follows its marks: marks cleared to nothing clear the total too,
// and a term absent in every paper it has totals Absent.
void rowTotal(MarksGrid& grid, int row, std::array<int, 3> columns, int into)
{
    double sum = 0;
    for (const int c : columns)
        sum += cellNumber(grid.text(row, c));
    if (sum > 0)
        writeTotal(grid, row, into, sum);
    else
        grid.setText(row, into, absentThroughout(grid, row, {columns[0], columns[1], columns[2]}) ? Absent : QString());
}

constexpr std::array<int, 9> MarksColumns{1, 3, 5, 7, 9, 11, 13, 15, 17};

} // namespace

void TOTCALR1(MarksGrid& grid, int row)
{
    rowTotal(grid, row, {1, 3, 5}, 7);
}

void TOTCALR2(MarksGrid& grid, int row)
{
    rowTotal(grid, row, {9, 11, 13}, 15);
}

void TOTCALAB(MarksGrid& grid)
{
    // Row 0 holds the column headings, so the subjects start at row 1.
    for (int r = 1; r < GridRows; ++r) {
        const double sum = cellNumber(grid.text(r, 7)) + cellNumber(grid.text(r, 15));
        if (sum <= 0 && absentThroughout(grid, r, {7, 15}))
            grid.setText(r, 17, Absent);
        else
            writeTotal(grid, r, 17, sum);
    }
}

void TOTV(MarksGrid& grid)
{
    std::array<double, 9> sums{};
    for (int r = 1; r < GridRows; ++r) {
        const bool totalRow = grid.text(r, 0) == TotalSubject;
        for (size_t k = 0; k < MarksColumns.size(); ++k) {
            if (totalRow)
                writeTotal(grid, r, MarksColumns[k], sums[k]);
            else
                sums[k] += cellNumber(grid.text(r, MarksColumns[k]));
        }
    }
}

std::optional<QString> staleTotalRow(const MarksGrid& grid)
{
    std::array<double, 9> sums{};
    for (int r = 1; r < GridRows; ++r) {
        if (grid.text(r, 0) != TotalSubject) {
            for (size_t k = 0; k < MarksColumns.size(); ++k)
                sums[k] += cellNumber(grid.text(r, MarksColumns[k]));
            continue;
        }
        for (size_t k = 0; k < MarksColumns.size(); ++k) {
            const QString held = grid.text(r, MarksColumns[k]).trimmed();
            // Compared as text, so a sum of 75 agrees with "75" but not with "75.0".
            const bool agrees = sums[k] > 0 ? held == totalText(sums[k]) : held.isEmpty();
            if (!agrees)
                return QStringLiteral("THE TOTAL ROW UNDER %1 HOLDS \"%2\", NOT THE SUBJECTS' %3: NOTHING WAS SAVED")
                    .arg(grid.text(0, MarksColumns[k]).trimmed(), held, totalText(sums[k]));
        }
        // The first TOTAL row settles the answer; rows below it are not read.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace reportcard
