#pragma once

#include "common/reportform/reporttable.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QTableView>
#include <functional>
#include <memory>

// The grid of the report forms: a report table shown read-only under its column
// headings, the row numbers in the fixed first column. Every fill starts from an empty
// grid that grows to the table's rows. The current cell is painted RGB(125,125,255)
// and white again when the cursor leaves it; separator rows keep their own colour when
// the form gives one. Keys: Enter hands the current row to the form (the cursor going
// to the key column first); the keys the form configures
// (F2, Esc) run their action; any other character moves the cursor to the first row
// whose searched column begins with it, compared as typed or with the row's text in
// capitals (a capital finds names in either case, a small letter only small ones),
// and to the last row when none does.
//
// A form configures the grid with a column table and a few switches; it never
// subclasses or copies it. Columns are counted from 0 in the data (the row numbers are
// the grid's row header). The cells are read from the table or rows the grid was
// filled with when they are shown or searched; nothing is made per cell at a fill.
class QLabel;
class ReportGridModel;

class ReportGrid : public QTableView
{
    Q_OBJECT
public:
    struct Column
    {
        QString title;
        int widthTwips = 0;
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    };

    struct Options
    {
        QList<Column> columns;
        int lineNumberTwips = 500;
        // The heading over the row numbers.
        QString lineNumberTitle = QStringLiteral("SL");
        QColor fixed{192, 255, 192};
        QColor current{125, 125, 255};
        QColor left{255, 255, 255};
        // The column a typed character is looked for in; -1: typing does nothing.
        int searchColumn = 0;
        // The column Enter puts the cursor on before it hands the row over.
        int keyColumn = 0;
        // The colour of separator rows; a cell of that colour keeps it when the cursor
        // enters or leaves it. Invalid: separator rows are painted like the others.
        QColor separator;
        // The text colour of total rows; invalid: the grid's own.
        QColor totalText;
        // Enter on a row (the row of the current cell).
        std::function<void(int row)> enter;
        // Keys the grid acts on (F2, say), before its own handling.
        QHash<int, std::function<void()>> keys;
        // Esc on the grid, as one of its keys.
        std::function<void()> escape;
        // Above 0: a table with more headings than columns adds columns of this width
        // (a report whose columns depend on its data); 0 shows the configured columns only.
        int growColumnTwips = 0;
    };

    ReportGrid(QWidget* parent, Options options);

    // Shows the table: the grid is emptied, then takes one row per table row; heading
    // and total rows show in bold. The cursor goes to the first cell.
    void setTable(const reporttable::Table& table);
    // Shows a long report's rows under the headings as setTable shows a table's; the
    // rows are asked for a cell's text only when it is shown or searched. table() then
    // holds the headings and no rows.
    void setRows(const QStringList& headings, std::shared_ptr<const reporttable::Rows> rows);
    const reporttable::Table& table() const;
    // A shown cell's text; empty for one that is not there.
    QString text(int row, int column) const;

    // The letter search: the cursor goes to the first row whose searched column begins
    // with the character; false, the cursor on the last row, when none does.
    bool search(const QString& character);

    int rowCount() const;
    int columnCount() const;
    // The current cell; -1 when there is none.
    int currentRow() const;
    // (-1, -1) leaves no cell current.
    void setCurrentCell(int row, int column);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    int columnsFor(const QStringList& headings);
    template <class Show> void refill(const QStringList& headings, Show show);

    Options m_options;
    ReportGridModel* m_model;
    QLabel* m_corner;
};
