#pragma once

#include "common/reportform/reporttable.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QStringList>
#include <memory>

// The cells of the report grid, read from their source when the view asks for them:
// a report table, or a long report's rows made as they are read. Nothing is made or
// held per cell, so a fill costs the same for ten rows as for two hundred thousand.
//
// Column titles are the fill's headings, then the configured titles for columns the
// headings do not reach. Heading and total rows are bold, total rows in the total
// colour when one is given; separator rows are painted in the separator colour when
// one is given, also under the cursor; the one current cell is painted `current`, every
// other cell `left`. Row headers are the row numbers from 1.
//
// A fill after the first removes the old rows and inserts the new ones rather than
// resetting the model, so the column widths and hidden columns a form set on its view stay.
class ReportGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Look
    {
        QStringList titles;               // per configured column
        QList<Qt::Alignment> alignments;  // per configured column; others left
        QColor current, left, separator, totalText;
    };

    ReportGridModel(Look look, QObject* parent);

    // Each fill replaces the rows and headings of the one before, with `columns` columns.
    void showTable(const reporttable::Table& table, int columns);
    void showRows(const QStringList& headings, std::shared_ptr<const reporttable::Rows> rows, int columns);

    // The table shown (only its headings for a fill of rows).
    const reporttable::Table& table() const { return m_table; }
    // A cell's text; empty for a cell that is not there.
    QString text(int row, int column) const;
    QString heading(int column) const;

    // The cell painted as the current one; (-1, -1) for none.
    void setCurrent(int row, int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    template <class Fill> void refill(const QStringList& headings, int columns, int rows, Fill fill);
    reporttable::RowKind kind(int row) const;
    QVariant background(int row, int column) const;

    Look m_look;
    reporttable::Table m_table;
    std::shared_ptr<const reporttable::Rows> m_rows;
    int m_rowCount = 0;
    int m_columns = 0;
    int m_currentRow = -1;
    int m_currentColumn = -1;
};
