/*
 * Flattens a report into a list of sheet cells counted from 1 and writes that list into a new
 * workbook. The cells function puts the grid below the caller's heading cells; exportCells then
 * finds a free file name, has write fill and save the book, and opens it only once it was saved.
 */
#include "common/reportsheet.h"

#include "db/paths.h"
#include "platform/launch/launcher.h"
#include "platform/spreadsheet/workbook.h"

#include <QFileInfo>

namespace reportsheet {

namespace {

constexpr int FirstGridRow = 6;

bool endMark(const QString& text) { return text == QLatin1String("END") || text == QLatin1String("End"); }

QList<SheetCell> rowCells(int sheetRow, const QStringList& cells, int columns)
{
    QList<SheetCell> out;
    for (int c = 0; c < columns; ++c) {
        const QString text = cells.value(c);
        // A row shorter than the heading row gives empty cells here, and cells beyond the last
        // heading are left out.
        out << SheetCell{sheetRow, c + 1, c == 0 ? QLatin1Char(' ') + text.trimmed() : text};
    }
    return out;
}

// The template's name with a number before its extension when a file of that name is
// already there: ASTRAIL.xlsx, ASTRAIL 2.xlsx, ...
QString newWorkbookPath(const QString& templateName)
{
    const QFileInfo name(templateName);
    const QString base = name.completeBaseName();
    const QString suffix = QStringLiteral(".xlsx");
    QString path = paths::inProgramFolder(base + suffix);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = paths::inProgramFolder(QStringLiteral("%1 %2%3").arg(base).arg(n).arg(suffix));
    return path;
}

} // namespace

QList<SheetCell> cells(const QList<HeadingCell>& headings, const reporttable::Table& table)
{
    QList<SheetCell> out = headings;
    const int columns = int(table.headings.size());
    out += rowCells(FirstGridRow, table.headings, columns);
    for (int r = 0; r < table.rows.size(); ++r) {
        const QStringList& row = table.rows[r].cells;
        if (endMark(row.value(0)))
            break;
        // The first table row lands on sheet row 7, right under the headings in row 6.
        out += rowCells(FirstGridRow + 1 + r, row, columns);
    }
    return out;
}

Status write(const QString& path, const QList<SheetCell>& cells)
{
    spreadsheet::Workbook book(path);
    book.setColumnWidth(0, 0, 45);
    book.setColumnWidth(1, 2, 18);
    // The workbook counts from 0 and a SheetCell from 1, so B2, held as row 2 and column 2, is
    // written at 1, 1.
    for (const SheetCell& c : cells)
        book.writeText(spreadsheet::Cell{c.row - 1, c.column - 1}, c.text);
    return book.save();
}

Result<QString> exportCells(const QString& templateName, const QList<SheetCell>& cells)
{
    const QString path = newWorkbookPath(templateName);
    if (Status s = write(path, cells); !s)
        return Result<QString>::failure(QStringLiteral("THE WORKBOOK WAS NOT WRITTEN: ") + s.error());
    // When the launch fails the saved workbook stays on disk, which is why the message carries its
    // path.
    if (!launcher().open(path))
        return Result<QString>::failure(
            QStringLiteral("THE WORKBOOK WAS WRITTEN TO %1, BUT NO PROGRAM OPENED IT").arg(path));
    return path;
}

} // namespace reportsheet
