#pragma once

#include "core/result.h"

#include <QString>
#include <memory>

// A workbook written cell by cell: sheets, texts and numbers with their formats,
// column widths. It is written to its file in one go by save(); nothing of it exists
// on disk before. Exports lay out their workbook here (the fixed texts, fonts and
// widths a template would have held) and then open the file through the launcher.
namespace spreadsheet {

enum class Align { General, Left, Center, Right };

// How a cell looks. A default Format leaves the cell as the spreadsheet shows any cell.
struct Format
{
    QString font;         // empty: the workbook's default font
    double points = 0;    // 0: the default size
    bool bold = false;
    bool italic = false;
    Align align = Align::General;
    QString numberFormat; // "#,##0.00"; empty: General
    bool border = false;  // a thin border on all four sides

    bool operator==(const Format&) const = default;
};

// A cell by zero-based row and column.
struct Cell
{
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};
// The name of a cell: row 1, column 2 gives "C2".
QString nameOf(const Cell& cell);

class Workbook
{
public:
    // `rowByRow`: each row goes to the file once a later row is written, so a long sheet
    // is never held whole; the writer must then write its rows in ascending order (a
    // write to an earlier row fails). Otherwise the cells are held until save() and may
    // come in any order. Either way the one sheet writer spells them: a number in the
    // shortest digits that read back as it (96.43).
    Workbook(const QString& path, bool rowByRow);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Names the workbook's one sheet (an empty name: "Sheet1"); a second sheet is
    // refused at save(). The first write makes the sheet when none was added.
    void addSheet(const QString& name = {});

    // A text stays text, whatever it looks like ("0012", "01/04/2025").
    void writeText(const Cell& cell, const QString& text, const Format& format = {});
    void writeNumber(const Cell& cell, double value, const Format& format = {});
    // Width of columns first to last in characters of the default font.
    void setColumnWidth(int first, int last, double width);

    // Writes the file, replacing one of the same name. Fails, saying why, when the
    // file cannot be written or a write above was refused (a cell outside the sheet).
    Status save();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace spreadsheet
