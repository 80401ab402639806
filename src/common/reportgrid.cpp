/*
 * Shows a report table in a table widget, one item per cell, and moves a painted cursor over it. A
 * fill copies the table, builds the items and then sets the current cell; a change of current cell
 * repaints the cell left and the cell entered through one signal handler. A key press goes to a
 * configured action, the Enter handler or a search over the copied table, and otherwise to the
 * base class.
 */
#include "common/reportgrid.h"

#include "platform/forms/twips.h"

#include <QHeaderView>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>

ReportGrid::ReportGrid(QWidget* parent, Options options) : QTableWidget(parent), m_options(std::move(options))
{
    setColumnCount(int(m_options.columns.size()));
    QStringList titles;
    for (int c = 0; c < m_options.columns.size(); ++c) {
        const Column& col = m_options.columns[c];
        titles << col.title;
        if (col.widthTwips > 0)
            setColumnWidth(c, twips::toPixels(col.widthTwips));
    }
    setHorizontalHeaderLabels(titles);
    verticalHeader()->setFixedWidth(twips::toPixels(m_options.lineNumberTwips));
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QString fixed = m_options.fixed.name();
    setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; }").arg(fixed));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With selection off, the background that paintCell sets is what marks the current cell.
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    m_corner = new QLabel(m_options.lineNumberTitle, this);
    m_corner->setObjectName(QStringLiteral("corner"));
    m_corner->setAlignment(Qt::AlignCenter);
    m_corner->setAutoFillBackground(true);
    m_corner->setStyleSheet(QStringLiteral("background-color: %1;").arg(fixed));
    // With no old or new cell the signal gives -1, which paintCell passes over.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column, int oldRow, int oldColumn) {
        paintCell(oldRow, oldColumn, m_options.left);
        paintCell(row, column, m_options.current);
    });
}

void ReportGrid::resizeEvent(QResizeEvent* e)
{
    // The base class lays out the headers first, so the sizes read below are the new ones.
    QTableWidget::resizeEvent(e);
    // The label covers the corner where the row numbers and the headings meet.
    m_corner->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(), horizontalHeader()->height());
    m_corner->raise();
}

void ReportGrid::paintCell(int row, int column, const QColor& colour)
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return;
    // A cell without an item gets one here, since the colour is held by the item.
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, column, it);
    }
    // A separator cell keeps its colour under the cursor.
    if (m_options.separator.isValid() && it->background().color() == m_options.separator)
        return;
    it->setBackground(colour);
}

void ReportGrid::setTable(const reporttable::Table& table)
{
    m_table = table;
    // Rows and headings of an earlier fill go; the grid holds this table alone.
    clearContents();
    setRowCount(0);
    setRowCount(int(table.rows.size()));
    if (m_options.growColumnTwips > 0) {
        // With 3 configured columns and 5 headings, columns 3 and 4 are added at the grow width; a
        // later table with 3 headings brings the count back to 3. Columns are added one at a time
        // because a width can be set only on a column that exists.
        const int columns = std::max(int(m_options.columns.size()), int(table.headings.size()));
        for (int c = columnCount(); c < columns; ++c) {
            setColumnCount(c + 1);
            setColumnWidth(c, twips::toPixels(m_options.growColumnTwips));
        }
        setColumnCount(columns);
    }
    if (!table.headings.isEmpty())
        setHorizontalHeaderLabels(table.headings);
    for (int r = 0; r < table.rows.size(); ++r) {
        const reporttable::Row& row = table.rows[r];
        const bool bold = row.kind == reporttable::RowKind::Heading || row.kind == reporttable::RowKind::Total;
        const bool separator = row.kind == reporttable::RowKind::Separator && m_options.separator.isValid();
        for (int c = 0; c < columnCount(); ++c) {
            auto* it = new QTableWidgetItem(row.cells.value(c));
            it->setTextAlignment(m_options.columns.value(c).align);
            // paintCell knows a separator cell by this background alone, so it must be set before
            // the cursor moves.
            it->setBackground(separator ? m_options.separator : m_options.left);
            if (bold) {
                QFont f = font();
                f.setBold(true);
                it->setFont(f);
            }
            if (row.kind == reporttable::RowKind::Total && m_options.totalText.isValid())
                it->setForeground(m_options.totalText);
            setItem(r, c, it);
        }
    }
    // Clearing the current cell first makes the move to (0, 0) a change, so the signal fires and
    // the new item takes the current colour.
    setCurrentCell(-1, -1);
    if (rowCount() > 0)
        setCurrentCell(0, 0);
}

// Looks from the top on each call, so repeating a character stays on the first match. "R" finds
// both "Ram" and "ram", the latter by its upper-case form. Without a match the cursor goes to the
// last row.
bool ReportGrid::search(const QString& character)
{
    const int column = m_options.searchColumn;
    if (column < 0 || rowCount() == 0)
        return false;
    for (int r = 0; r < rowCount(); ++r) {
        const QString text = m_table.text(r, column);
        if (text.startsWith(character) || text.toUpper().startsWith(character)) {
            setCurrentCell(r, column);
            return true;
        }
    }
    setCurrentCell(rowCount() - 1, column);
    return false;
}

void ReportGrid::keyPressEvent(QKeyEvent* e)
{
    // Configured keys come first, so they can replace Enter or a searched character.
    if (auto action = m_options.keys.constFind(e->key()); action != m_options.keys.constEnd()) {
        (*action)();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The row is -1 when no cell is current, and the handler is still called with it.
        const int row = currentRow();
        if (row >= 0)
            setCurrentCell(row, m_options.keyColumn);
        if (m_options.enter)
            m_options.enter(row);
        return;
    }
    const QString t = e->text();
    // Arrows carry no printable text and Ctrl or Alt combinations are excluded, so these reach the
    // base class.
    if (t.size() == 1 && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        search(t);
        return;
    }
    QTableWidget::keyPressEvent(e);
}
