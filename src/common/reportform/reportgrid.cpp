/*
 * Turns key presses and fills into cursor moves, and leaves the cell contents to its model, which
 * holds the report and answers what the view paints. Both kinds of fill run through `refill`,
 * which clears the cursor, swaps the model's content and puts the cursor on the first cell. A
 * cursor move arrives in `currentChanged`, which tells the model which cell to colour.
 */
#include "common/reportform/reportgrid.h"

#include "common/reportform/reportgridmodel.h"
#include "platform/forms/events.h"
#include "platform/forms/twips.h"

#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

namespace {

ReportGridModel::Look lookOf(const ReportGrid::Options& o)
{
    ReportGridModel::Look look{{}, {}, o.current, o.left, o.separator, o.totalText};
    for (const ReportGrid::Column& c : o.columns) {
        look.titles << c.title;
        look.alignments << c.align;
    }
    return look;
}

} // namespace

// lookOf reads m_options, not the moved-from parameter; that works because m_options is declared,
// and so initialised, before m_model.
ReportGrid::ReportGrid(QWidget* parent, Options options)
    : QTableView(parent), m_options(std::move(options)), m_model(new ReportGridModel(lookOf(m_options), this))
{
    // Esc becomes an ordinary key action, replacing one the form put under the same key.
    if (m_options.escape)
        m_options.keys.insert(Qt::Key_Escape, m_options.escape);
    setModel(m_model);
    // Widths need the model's columns to exist, so setModel comes first; a width of 0 keeps the
    // view's default.
    for (int c = 0; c < m_options.columns.size(); ++c) {
        if (m_options.columns[c].widthTwips > 0)
            setColumnWidth(c, twips::toPixels(m_options.columns[c].widthTwips));
    }
    verticalHeader()->setFixedWidth(twips::toPixels(m_options.lineNumberTwips));
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QString fixed = m_options.fixed.name();
    setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; }").arg(fixed));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab then leaves the grid for the next widget instead of walking through the cells.
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    m_corner = new QLabel(m_options.lineNumberTitle, this);
    m_corner->setObjectName(QStringLiteral("corner"));
    m_corner->setAlignment(Qt::AlignCenter);
    m_corner->setAutoFillBackground(true);
    m_corner->setStyleSheet(QStringLiteral("background-color: %1;").arg(fixed));
}

void ReportGrid::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    // The label covers the corner where the row numbers and the headings meet.
    m_corner->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(), horizontalHeader()->height());
    m_corner->raise();
}

void ReportGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    m_model->setCurrent(current.row(), current.column());
}

// The columns a fill shows: the configured ones, and for a report whose columns depend
// on its data as many more as its headings name; a column added so takes the configured
// width.
int ReportGrid::columnsFor(const QStringList& headings)
{
    const int configured = int(m_options.columns.size());
    if (m_options.growColumnTwips <= 0)
        return configured;
    return std::max(configured, int(headings.size()));
}

void ReportGrid::setTable(const reporttable::Table& table)
{
    refill(table.headings, [&](int columns) { m_model->showTable(table, columns); });
}

void ReportGrid::setRows(const QStringList& headings, std::shared_ptr<const reporttable::Rows> rows)
{
    refill(headings, [&](int columns) { m_model->showRows(headings, std::move(rows), columns); });
}

template <class Show> void ReportGrid::refill(const QStringList& headings, Show show)
{
    // The cursor leaves while the old rows still exist, and returns only if the new content has a
    // cell to stand on.
    setCurrentCell(-1, -1);
    const int before = columnCount();
    show(columnsFor(headings));
    // Only columns this fill added get a width: with 3 columns before and 5 after, columns 3 and 4
    // are set, while a fill that keeps or drops columns changes none.
    for (int c = before; c < columnCount(); ++c)
        setColumnWidth(c, twips::toPixels(m_options.growColumnTwips));
    if (rowCount() > 0 && columnCount() > 0)
        setCurrentCell(0, 0);
}

const reporttable::Table& ReportGrid::table() const { return m_model->table(); }

QString ReportGrid::text(int row, int column) const { return m_model->text(row, column); }

int ReportGrid::rowCount() const { return m_model->rowCount(); }

int ReportGrid::columnCount() const { return m_model->columnCount(); }

int ReportGrid::currentRow() const { return currentIndex().row(); }

void ReportGrid::setCurrentCell(int row, int column) { setCurrentIndex(m_model->index(row, column)); }

bool ReportGrid::search(const QString& character)
{
    const int column = m_options.searchColumn;
    if (column < 0 || rowCount() == 0)
        return false;
    for (int r = 0; r < rowCount(); ++r) {
        const QString text = m_model->text(r, column);
        // "S" matches both "Smith" and "smith", while "s" matches only "smith", since the text in
        // capitals holds no "s".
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
    // Configured keys go first, so an action given for Enter or a letter replaces the grid's own
    // handling.
    if (auto action = m_options.keys.constFind(e->key()); action != m_options.keys.constEnd()) {
        (*action)();
        return;
    }
    if (events::isEnter(e)) {
        const int row = currentRow();
        if (row >= 0)
            setCurrentCell(row, m_options.keyColumn);
        if (m_options.enter)
            m_options.enter(row);
        return;
    }
    const QString t = e->text();
    // Ctrl and Alt combinations, and keys without a single printable character such as the arrows,
    // go on to the table view.
    if (t.size() == 1 && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        search(t);
        return;
    }
    QTableView::keyPressEvent(e);
}
