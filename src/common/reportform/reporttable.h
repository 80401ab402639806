#pragma once

#include "core/record_set.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// A report as its grid shows it: the column headings and the rows of cell texts under
// them, each row of a kind. Report queries fill it (directly, or through a record set),
// the report form's grid shows it, and the text printout and the workbook export read
// it, so none of them reads a widget. The serial numbers of the grid's first column are
// not part of it: they are the row's place.
namespace reporttable {

enum class RowKind {
    Line,      // an ordinary report line
    Heading,   // a heading inside the body (a group's name over its accounts)
    Separator, // a line between two blocks (between two vouchers of a list)
    Total,     // a total or balancing line
};

struct Row
{
    QStringList cells; // the columns after the serial number, from the first on
    RowKind kind = RowKind::Line;
    bool operator==(const Row&) const = default;
};

struct Table
{
    QStringList headings;
    QList<Row> rows;

    // The text of a cell; empty for one that is not there.
    QString text(int row, int column) const { return rows.value(row).cells.value(column); }
    // The cells of every row, in order.
    QList<QStringList> cells() const;
    bool operator==(const Table&) const = default;
};

// A long report's rows made as they are read: a year's register keeps its lines as
// numbers and makes a cell's text only when the grid shows it or an export writes it,
// so six million cell texts are never held at once. Rows and columns count from 0 as in
// a table (the columns after the serial number).
class Rows
{
public:
    virtual ~Rows() = default;
    virtual int count() const = 0;
    virtual QString text(int row, int column) const = 0;
    virtual RowKind kind(int row) const = 0;
};

// A report as its form shows it: the heading texts over the grid, the table, and the
// texts of the two total labels under it. A report too long to hold as texts gives its
// rows as `rows` (under `table.headings`); the grid then shows them in place of
// `table.rows`.
struct Report
{
    QString firm, title, period;
    Table table;
    QString debitTotal, creditTotal;
    std::shared_ptr<const Rows> rows;
    // The columns whose cells hold money, each in the one money text (amountText) or
    // empty: the form's grid is marked with them, so whoever reads the screen finds them.
    QList<int> moneyColumns = {};
};

// An amount in a report cell: Indian digit grouping with two decimals (1,23,45,678.00),
// at every size and below 0 with its sign (-250.00, 12,34,56,789.50), so one column
// groups every row alike; never another cell's text.
QString amountText(double amount);

// The total labels under a report grid, in the one money text (5,000.00; 0.00; -0.40;
// 12,34,567.50).
QString totalText(double amount);

// The length of the longest first-column text from the first row down to the first row
// whose first column is empty (no characters at all), trailing blanks not counted and
// leading ones counted: the width of a text printout's first column.
int firstColumnWidth(const QList<QStringList>& rows);

} // namespace reporttable
