/*
 * Builds its widgets once from the options it keeps and leaves the searching to callbacks. Enter
 * in a box or a click on NEW calls out to the form, which can answer through list(): prepare()
 * resets the grid, fill() writes the texts and focusFirstCell() takes the user there. Enter on a
 * grid row goes out again through gridEnter(). prepare() and clearAll() share m_numberHeading with
 * eventFilter(), which paints it in the grid's corner, so each changes it before asking for a
 * repaint.
 */
#include "common/grid/searchpanel.h"

#include "common/form/keys/colours.h"
#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "platform/forms/events.h"
#include "platform/forms/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

using colours::Focus;
using colours::White;

QRect pixels(const QRectF& t) { return twips::rect(t.x(), t.y(), t.width(), t.height()); }

} // namespace

SearchPanel::SearchPanel(QWidget* parent, Options options) : QGroupBox(parent), m_options(std::move(options))
{
    setTitle(m_options.caption);
    setGeometry(pixels(m_options.twips));
    // The panel covers what lies under it, its caption strip included.
    setAutoFillBackground(true);

    for (const Box& b : m_options.boxes) {
        controls::label(this, nullptr, b.label, b.labelTwips);
        m_boxes << makeBox(b);
    }
    m_new = controls::button(this, m_options.newName, m_options.newCaption, m_options.newTwips);
    connect(m_new, &QPushButton::clicked, this, [this] {
        if (m_options.onNew)
            m_options.onNew();
    });
    if (parent && !m_options.newBesideTwips.isEmpty()) {
        m_newBeside = controls::button(parent, m_options.newBesideName, m_options.newCaption, m_options.newBesideTwips);
        events::enterClicks(m_newBeside);
        // isHidden tells the panel's own state. isVisible is also false while the form is not yet
        // on screen, and going by it would show this button together with the panel.
        m_newBeside->setVisible(isHidden());
        connect(m_newBeside, &QPushButton::clicked, this, [this] {
            if (m_options.onNew)
                m_options.onNew();
        });
    }

    QList<EntryGrid::Column> columns;
    for (const Column& c : m_options.columns) {
        EntryGrid::Column gc;
        gc.title = c.heading;
        gc.widthTwips = c.widthTwips;
        gc.readOnly = true;
        gc.gridEnter = [this](int row) {
            gridEnter(row);
            return true;
        };
        columns << gc;
    }
    EntryGrid::Options go = EntryGrid::Options::fixedLines(m_options.rows);
    go.lineNumberTwips = m_options.numberTwips;
    m_grid = new EntryGrid(this, columns, go);
    if (m_options.gridName)
        m_grid->setObjectName(QLatin1String(m_options.gridName));
    m_grid->setGeometry(pixels(m_options.gridTwips));
    if (m_options.fixedCells.isValid()) {
        const QString sheet = QStringLiteral("QHeaderView::section { background-color: %1; }")
                                  .arg(m_options.fixedCells.name());
        m_grid->horizontalHeader()->setStyleSheet(sheet);
        m_grid->verticalHeader()->setStyleSheet(sheet);
    }
    // The heading of the numbering column stands in the grid's corner, which the grid
    // otherwise leaves blank (and would use to select everything).
    m_grid->setCornerButtonEnabled(false);
    // Only direct children are searched: the corner button belongs to the table itself, and a
    // button deeper down must not be taken for it.
    m_corner = m_grid->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (m_corner)
        m_corner->installEventFilter(this);
    prepare();
}

QLineEdit* SearchPanel::makeBox(const Box& b)
{
    QLineEdit* box = controls::box(this, b.name, b.twips);
    // A number, a name or a mobile: each a text searched for, stored nowhere.
    cellreader::marksText(box, cellreader::Plain::Text);
    // With the default flags a box takes the Focus colour on entry and turns white at the first
    // change of its text; left unchanged, it keeps the colour.
    if (b.focusColour)
        events::onGotFocus(box, [box] { events::setBackColor(box, Focus); });
    if (b.whiteOnChange)
        connect(box, &QLineEdit::textChanged, box, [box] { events::setBackColor(box, White); });
    if (b.whiteOnLeave)
        events::onLostFocus(box, [box] { events::setBackColor(box, White); });
    // The flag and the action are copied into the handler, so it does not depend on b after this
    // call.
    events::onEnter(box, [box, whiteOnEnter = b.whiteOnEnter, enter = b.enter] {
        if (whiteOnEnter)
            events::setBackColor(box, White);
        if (enter)
            enter(box->text());
        return true;
    });
    return box;
}

void SearchPanel::prepare()
{
    // Removing the rows takes their cells, colours and any blanked numbers with them;
    // rows made afresh show their numbers.
    m_grid->clearRows();
    QStringList headings;
    for (int c = 0; c < m_options.columns.size(); ++c) {
        headings << m_options.columns[c].heading;
        if (m_options.columns[c].widthTwips > 0)
            m_grid->setColumnWidth(c, twips::toPixels(m_options.columns[c].widthTwips));
    }
    m_grid->setHorizontalHeaderLabels(headings);
    m_numberHeading = m_options.numberHeading;
    if (m_corner)
        m_corner->update();
}

void SearchPanel::clearAll()
{
    m_grid->closeEditor();
    m_grid->clearContents();
    m_grid->setHorizontalHeaderLabels(QStringList(m_grid->columnCount(), QString()));
    // One blank label for each row, since a header section without a label of its own falls back
    // to showing its number.
    m_grid->setVerticalHeaderLabels(QStringList(m_grid->rowCount(), QString()));
    m_numberHeading.clear();
    if (m_corner)
        m_corner->update();
}

int SearchPanel::fill(const Rows& rows, int firstRow)
{
    int written = 0;
    for (int r = 0; r < rows.size() && firstRow + r < m_grid->rowCount(); ++r, ++written)
        for (int c = 0; c < rows[r].size() && c < m_grid->columnCount(); ++c)
            m_grid->setText(firstRow + r, c, rows[r][c]);
    return written;
}

int SearchPanel::list(const Rows& rows)
{
    // fill overwrites only the cells it has texts for, so without this a short result would leave
    // the tail of a longer one below it.
    prepare();
    const int written = fill(rows);
    focusFirstCell();
    return written;
}

void SearchPanel::focusFirstCell()
{
    if (m_grid->rowCount() > 0 && m_grid->columnCount() > 0)
        m_grid->setCurrentCell(0, 0);
    m_grid->setFocus(Qt::OtherFocusReason);
}

QStringList SearchPanel::rowTexts(int row) const
{
    QStringList texts;
    for (int c = 0; c < m_grid->columnCount(); ++c)
        texts << m_grid->text(row, c);
    return texts;
}

void SearchPanel::gridEnter(int row)
{
    if (row < 0)
        return;
    // A key column outside the grid, such as -1, leaves the current cell alone. The move comes
    // before the callback, so a cell the callback selects stays current.
    if (m_options.keyColumn >= 0 && m_options.keyColumn < m_grid->columnCount())
        m_grid->setCurrentCell(row, m_options.keyColumn);
    if (m_options.gridEnter)
        m_options.gridEnter(row, rowTexts(row));
}

void SearchPanel::setVisible(bool visible)
{
    QGroupBox::setVisible(visible);
    if (m_newBeside)
        m_newBeside->setVisible(!visible);
}

void SearchPanel::showEvent(QShowEvent* e)
{
    QGroupBox::showEvent(e);
    raise();
}

bool SearchPanel::focusNextPrevChild(bool next)
{
    if (!m_options.keepsTab)
        return QGroupBox::focusNextPrevChild(next);
    QList<QWidget*> stops;
    for (QLineEdit* b : m_boxes)
        stops << b;
    stops << m_new << m_grid;
    QWidget* at = QApplication::focusWidget();
    // The focus may sit in a child of a stop, such as an editor inside the grid, so the walk goes
    // up to the stop holding it. Ending anywhere else gives -1 below and Qt's own order.
    while (at && !stops.contains(at) && at != this)
        at = at->parentWidget();
    const qsizetype from = stops.indexOf(at);
    if (from < 0)
        return QGroupBox::focusNextPrevChild(next);
    // Twice the size keeps the sum positive going back: with 4 stops, Shift+Tab from stop 0 gives
    // (0 - 1 + 8) % 4 = 3, the grid. The last step is the starting stop itself.
    for (qsizetype step = 1; step <= stops.size(); ++step) {
        const qsizetype i = (from + (next ? step : -step) + stops.size() * 2) % stops.size();
        QWidget* w = stops[i];
        if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

bool SearchPanel::eventFilter(QObject* watched, QEvent* e)
{
    // The corner is painted whole here, and returning true keeps the button from painting itself
    // afterwards.
    if (watched == m_corner && e->type() == QEvent::Paint) {
        QPainter p(m_corner);
        const QRect r = m_corner->rect();
        p.fillRect(r, m_options.fixedCells.isValid() ? m_options.fixedCells : palette().button().color());
        p.setPen(palette().mid().color());
        p.drawLine(r.topRight(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.setPen(palette().buttonText().color());
        p.drawText(r, Qt::AlignCenter, m_numberHeading);
        return true;
    }
    return QGroupBox::eventFilter(watched, e);
}
