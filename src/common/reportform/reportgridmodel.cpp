/*
 * Answers the view's questions about text, colour, font and alignment from one of two sources: a
 * table it holds, or a rows object asked cell by cell. `showTable` and `showRows` both go through
 * `refill`, which announces each change of rows and columns to the view, so after construction
 * m_rowCount and m_columns must change only between the matching begin and end calls. `setCurrent`
 * keeps the position that `background` colours.
 */
#include "common/reportform/reportgridmodel.h"

#include <QBrush>
#include <QFont>

using reporttable::RowKind;

ReportGridModel::ReportGridModel(Look look, QObject* parent) : QAbstractTableModel(parent), m_look(std::move(look))
{
    m_columns = int(m_look.titles.size());
}

// The rows of the last fill go before the columns change, and the new rows come in
// after them: the view keeps the widths and hidden columns the form set, which a reset
// of the whole model would forget.
template <class Fill> void ReportGridModel::refill(const QStringList& headings, int columns, int rows, Fill fill)
{
    m_currentRow = m_currentColumn = -1;
    if (m_rowCount > 0) {
        beginRemoveRows({}, 0, m_rowCount - 1);
        m_table.rows.clear();
        m_rows.reset();
        m_rowCount = 0;
        endRemoveRows();
    }
    // Only the difference is announced: going from 3 to 5 columns inserts columns 3 and 4, so
    // columns 0 to 2 keep their widths.
    if (columns > m_columns) {
        beginInsertColumns({}, m_columns, columns - 1);
        m_columns = columns;
        endInsertColumns();
    } else if (columns < m_columns) {
        beginRemoveColumns({}, columns, m_columns - 1);
        m_columns = columns;
        endRemoveColumns();
    }
    m_table.headings = headings;
    if (m_columns > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
    // An empty range, 0 to -1, must not be announced as an insert.
    if (rows == 0) {
        fill();
        return;
    }
    beginInsertRows({}, 0, rows - 1);
    fill();
    // Set after fill and before endInsertRows, because the view may ask for the new cells once the
    // insert ends, and text() returns nothing for a row at or past m_rowCount.
    m_rowCount = rows;
    endInsertRows();
}

void ReportGridModel::showTable(const reporttable::Table& table, int columns)
{
    refill(table.headings, columns, int(table.rows.size()), [&] { m_table.rows = table.rows; });
}

void ReportGridModel::showRows(const QStringList& headings, std::shared_ptr<const reporttable::Rows> rows,
                               int columns)
{
    // Counted before refill, since the lambda moves rows away; null counts as no rows.
    const int count = rows ? rows->count() : 0;
    refill(headings, columns, count, [&] { m_rows = std::move(rows); });
}

QString ReportGridModel::text(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0)
        return {};
    if (m_rows)
        return column < m_columns ? m_rows->text(row, column) : QString();
    return m_table.text(row, column);
}

QString ReportGridModel::heading(int column) const
{
    // The fill's headings win over the configured titles, even where a heading is empty: with one
    // heading and two titles, column 0 shows the heading and column 1 its title.
    return column < m_table.headings.size() ? m_table.headings.value(column) : m_look.titles.value(column);
}

RowKind ReportGridModel::kind(int row) const
{
    // Checks no range itself: the row must come from a valid index, as it does in data().
    return m_rows ? m_rows->kind(row) : m_table.rows[row].kind;
}

void ReportGridModel::setCurrent(int row, int column)
{
    const QModelIndex before = index(m_currentRow, m_currentColumn);
    m_currentRow = row;
    m_currentColumn = column;
    // The new position is already stored here, so the old cell is repainted as no longer current.
    // A position of -1 gives an invalid index and so no signal.
    if (before.isValid())
        emit dataChanged(before, before, {Qt::BackgroundRole});
    const QModelIndex now = index(row, column);
    if (now.isValid())
        emit dataChanged(now, now, {Qt::BackgroundRole});
}

int ReportGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rowCount; }

int ReportGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_columns; }

QVariant ReportGridModel::background(int row, int column) const
{
    // A separator row keeps its colour under the cursor.
    if (m_look.separator.isValid() && kind(row) == RowKind::Separator)
        return QBrush(m_look.separator);
    const bool current = row == m_currentRow && column == m_currentColumn;
    return QBrush(current ? m_look.current : m_look.left);
}

QVariant ReportGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(row, column);
    case Qt::TextAlignmentRole:
        // Columns added beyond the configured ones have no alignment of their own and fall back to
        // left.
        return int(m_look.alignments.value(column, Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::BackgroundRole:
        return background(row, column);
    case Qt::FontRole:
        if (const RowKind k = kind(row); k == RowKind::Heading || k == RowKind::Total) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        if (m_look.totalText.isValid() && kind(row) == RowKind::Total)
            return QBrush(m_look.totalText);
        return {};
    default:
        return {};
    }
}

QVariant ReportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Horizontal ? QVariant(heading(section)) : QVariant(section + 1);
}

Qt::ItemFlags ReportGridModel::flags(const QModelIndex& index) const
{
    // The view makes only enabled cells current, so without this flag the cursor could not move.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
