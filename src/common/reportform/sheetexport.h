#pragma once

#include "core/result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// A report handed to the spreadsheet program: a workbook laid out as the report's
// template (a heading block near the top, then the report's rows from a fixed sheet
// row), written as a new file of the program folder and opened through the launcher.
// A workbook saved earlier is never written over: each export takes a name of its own
// ("REZUR_GST.xlsX", then "REZUR_GST (2).xlsX", ...), so what the user kept or changed
// in an earlier export stays as it was.
namespace sheetexport {

// A text of the heading block, by sheet row and column counted from 1 as templates are
// described: row 2, column 4 is D2.
struct HeadingText
{
    int row = 0;
    int column = 0;
    QString text;
    bool operator==(const HeadingText&) const = default;
};

struct Sheet
{
    // The template's file name ("REZUR_GST.xlsX"); the new workbook is named after it,
    // with the extension ".xlsx".
    QString templateName;
    QList<HeadingText> headings;
    // The sheet row (from 1) of the first body row; the rows below follow one a row.
    int bodyRow = 6;
    // The body, first row first; each row's cells from column A. The first row is the
    // report's heading row and is set in bold. A cell that holds an amount, plain or in
    // digit groups ("250", "-12.5", "18,000.00", "1,50,000"; no leading zero), goes in as
    // a number the user can sum, formatted to look as the report shows it; every other
    // text stays text.
    QList<QStringList> body;
    // Widths in characters from column A; 0 keeps the default width.
    QList<double> columnWidths;
    // Body columns (from 0, column A) whose dates ("31-12-2026", "31/12/2026") go in as
    // date cells shown dd-mm-yyyy, so the rows sort and filter by date; a cell there
    // that is no date goes in as any other.
    QList<int> dateColumns;
    // Body columns whose amounts go in shown with two decimals and digit groups
    // (1,275.80 and 410.00 alike), whatever decimals their texts show.
    QList<int> moneyColumns;
    // Or, for a long report, the body made row by row as it is written, so that it is
    // never held whole a second time: `rowCount` rows, row i (0 the heading row) from
    // `rowAt(i)`, read as the body's cells are. Used in place of `body` when set.
    qsizetype rowCount = 0;
    std::function<QStringList(qsizetype)> rowAt;
    // An empty body cell is written blank in the body's border; a report whose template
    // leaves its empty cells unwritten (a long, sparse one) clears this, and its empty
    // cells are then not written at all, nor are its body cells bordered (a border round
    // only the filled cells of a sparse sheet would be a patchwork); its heading row
    // keeps its border.
    bool writesEmptyCells = true;
};

// The firm's name ending at the 48th character (blanks before it); a longer name
// stands as it is.
QString companyLine(const QString& compName);

// The rows of a report grid as an export copies them: from the heading row (row 0)
// down to the row before the first whose column 1 reads exactly "END" or "End" (every
// row when there is none). Of each row, the grid columns in `columns`, in that order:
// column 1 as one blank and its text without outer blanks, every other column as it
// stands. Column 0 (the row numbers) is never copied unless named.
QList<QStringList> copiedRows(const QList<QStringList>& grid, const QList<int>& columns);

// Writes the sheet to `path`, replacing a file there. Fails, saying why, when the file
// cannot be written.
Status write(const QString& path, const Sheet& sheet);

// Writes the sheet to a new file of the program folder named after its template and
// opens it in the desktop's spreadsheet program. Gives the path written; fails, saying
// what, when the workbook could not be written (nothing is left behind then) or no
// program opened it (the file stays).
Result<QString> exportSheet(const Sheet& sheet);

} // namespace sheetexport
