#pragma once

#include "common/reporttable.h"
#include "core/result.h"

#include <QList>
#include <QString>

// A report grid copied into a workbook in its template's layout: the report's heading
// cells in rows 2 to 4, row 5 empty, the grid's heading row in row 6 and its rows
// below, column by column from column A (the row numbers are not copied). The first
// column gets one blank before its text without outer blanks; the other cells go as
// they are shown, amounts with their grouping. The copy ends before the first row whose
// first column reads exactly "END" or "End". Every value is written as text.
namespace reportsheet {

// A cell counted from 1, as the sheet numbers rows and columns (row 2, column 2 is B2).
struct HeadingCell
{
    int row = 0;
    int column = 0;
    QString text;
    bool operator==(const HeadingCell&) const = default;
};
using SheetCell = HeadingCell;

// Every cell the workbook gets: the heading cells, then the grid.
QList<SheetCell> cells(const QList<HeadingCell>& headings, const reporttable::Table& table);

// Writes the cells into a new workbook at path.
Status write(const QString& path, const QList<SheetCell>& cells);

// Writes the cells into a new workbook of the program folder named after the template
// (an earlier export is never overwritten: the name takes a number) and opens it with
// the desktop's spreadsheet program. The workbook's path, or why it was not written or
// not opened.
Result<QString> exportCells(const QString& templateName, const QList<SheetCell>& cells);

} // namespace reportsheet
