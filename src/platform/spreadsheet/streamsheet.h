#pragma once

#include "platform/spreadsheet/workbook.h"

#include <QString>
#include <memory>

// A workbook of one sheet written to its file as its rows come: the sheet's XML is
// compressed into the file while it is made, the styles and the package's other parts
// follow at the end. Made for long exports (hundreds of thousands of rows): cells go
// out in ascending row order, nothing of a written row is held, and the compression
// favours speed. The general writer hands its held cells to it at save, in row order.
namespace spreadsheet {

class StreamSheet
{
public:
    explicit StreamSheet(const QString& path);
    ~StreamSheet();
    StreamSheet(const StreamSheet&) = delete;
    StreamSheet& operator=(const StreamSheet&) = delete;

    // The sheet's name (empty: "Sheet1"); only one sheet: a second is refused.
    void addSheet(const QString& name);
    void writeText(const Cell& cell, const QString& text, const Format& format);
    void writeNumber(const Cell& cell, double value, const Format& format);
    // Before the first cell only: a width set later is refused.
    void setColumnWidth(int first, int last, double width);
    // Finishes the file; the first failure of any call above, or empty.
    QString close();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace spreadsheet
