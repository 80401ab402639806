#include "common/grid/gridpicksearch.h"

#include "common/grid/entrygrid.h"
#include "common/grid/picklist.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

GridPickSearch::GridPickSearch(EntryGrid* grid, QListWidget* list, Options options)
    : QObject(grid), m_grid(grid), m_editor(grid->editor()), m_list(list), m_options(std::move(options))
{
    // Installed after the grid's own filter, so it sees the editor's Enter and Esc first.
    grid->editor()->installEventFilter(this);
    // Down on the grid itself, for the empty line that goes on at Enter.
    grid->installEventFilter(this);
    // A list left in sight with the keyboard gone elsewhere would stand over the screen,
    // taking nothing: it goes with the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!m_list->isVisible() || !now || now == m_list || now == m_grid || m_grid->isAncestorOf(now)
            || m_list->isAncestorOf(now))
            return;
        hide();
    });
    // Esc in the list the clerk moved into closes it alone, the keys back on the cell.
    events::onKeyPress(list, [this](QKeyEvent* e) {
        if (!events::isEscape(e) || !m_list->isVisible())
            return false;
        closeList();
        return true;
    });
}

bool GridPickSearch::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_grid && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down
        && static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier && downOnEmpty())
        return true;
    if (watched != m_editor || e->type() != QEvent::KeyPress || !m_grid->editing())
        return QObject::eventFilter(watched, e);
    const auto* key = static_cast<QKeyEvent*>(e);
    if (events::isEnter(key) && !enterMatches())
        return true;
    // Esc over the open list closes the list alone: the screen's own Esc (its quit
    // question) waits for the next one.
    if (events::isEscape(key) && m_list->isVisible()) {
        closeList();
        return true;
    }
    return QObject::eventFilter(watched, e);
}

// The list closes and the editor with it, the cell keeping what it held; the cursor
// waits on that cell.
void GridPickSearch::closeList()
{
    const int row = m_grid->currentRow();
    const int column = m_grid->currentColumn();
    hide();
    m_grid->closeEditor();
    clear();
    m_grid->setFocus(Qt::OtherFocusReason);
    m_grid->moveTo(row, column);
}

bool GridPickSearch::enterMatches()
{
    // What the editor shows is what the clerk typed.
    QString typed = m_grid->editor()->text();
    while (!typed.isEmpty() && typed.back().isSpace())
        typed.chop(1);
    if (!m_list->isVisible())
        return true;
    // Nothing typed: the list was shown with an entry current, which this Enter takes, as
    // a typed match is. A list with no entry current takes nothing.
    if (typed.trimmed().isEmpty()) {
        if (!m_list->currentItem()) {
            closeList();
            return false;
        }
        return true;
    }
    const auto holds = [&](const QListWidgetItem* entry) {
        return entry && (entry->text().startsWith(typed, Qt::CaseInsensitive)
                         || (m_options.match == PickMatch::Anywhere && entry->text().contains(typed, Qt::CaseInsensitive)));
    };
    if (holds(m_list->currentItem()) && m_list->currentRow() >= m_options.firstSearched)
        return true;
    int i = firstMatch(m_list, typed, m_options.firstSearched, PickMatch::Prefix);
    if (i < 0 && m_options.match == PickMatch::Anywhere)
        i = firstMatch(m_list, typed, m_options.firstSearched, PickMatch::Anywhere);
    if (i >= 0) {
        m_list->setCurrentRow(i);
        m_lastMatch = i;
        return true;
    }
    const int row = m_grid->currentRow();
    const int column = m_grid->currentColumn();
    hide();
    m_grid->closeEditor();
    clear();
    MessageBox::show(notInList(m_options.notFound, typed, m_list, m_options.whereAdded));
    m_grid->setFocus(Qt::OtherFocusReason);
    m_grid->moveTo(row, column);
    return false;
}

bool GridPickSearch::downOnEmpty()
{
    const int row = m_grid->currentRow();
    const int column = m_grid->currentColumn();
    if (m_options.column < 0 || column != m_options.column || row < 0 || m_grid->editing()
        || !emptyLineGoesOn(row) || !m_grid->text(row, column).isEmpty() || m_list->count() == 0)
        return false;
    // Below an empty line no line is begun (the grid's row check says so on typing).
    if (row > 0 && m_grid->text(row - 1, column).isEmpty())
        return false;
    clear();
    showFirst();
    m_grid->openEditor(QString());
    return true;
}

void GridPickSearch::start(const QString& text) { m_typed = text; }

bool GridPickSearch::typedOnGrid(const QString& text)
{
    if (text == QLatin1String("\b")) {
        shorten();
        return false;
    }
    start(text);
    return true;
}

bool GridPickSearch::emptyLineGoesOn(int row) const
{
    return m_options.emptyEnter == PickList::EmptyEnter::GoesOn && !(m_options.firstLineMustHold && row == 0);
}

namespace {

bool hasEntry(const QListWidget* list)
{
    for (int i = 0; i < list->count(); ++i)
        if (!list->item(i)->text().trimmed().isEmpty())
            return true;
    return false;
}

} // namespace

bool GridPickSearch::openOnEmpty(int row, int column)
{
    if (!m_grid->text(row, column).isEmpty())
        return false;
    if (emptyLineGoesOn(row)) {
        hide();
        m_grid->closeEditor();
        clear();
        return m_grid->actOnFunctionKey(Qt::Key_F2);
    }
    if (!m_options.noEntries.isEmpty() && !hasEntry(m_list)) {
        // Nothing to pick: the clerk is told where the first entry is made, the cursor
        // waiting on the cell.
        hide();
        MessageBox::show(m_options.noEntries);
        m_grid->setFocus(Qt::OtherFocusReason);
        return true;
    }
    showFirst();
    m_grid->openEditor(m_typed);
    return true;
}

void GridPickSearch::clear()
{
    m_typed.clear();
    m_kept.clear();
}

void GridPickSearch::reset()
{
    clear();
    m_lastMatch = 0;
}

void GridPickSearch::showFirst()
{
    const QRect cell = m_grid->visualRect(m_grid->model()->index(m_grid->currentRow(), m_grid->currentColumn()));
    QWidget* parent = m_list->parentWidget();
    const QPoint at = m_grid->viewport()->mapTo(parent, cell.topLeft());
    m_list->setGeometry(at.x(), at.y() + twips::toPixels(m_options.belowTwips), cell.width(), m_list->height());
    m_list->show();
    m_list->raise();
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void GridPickSearch::hide() { m_list->hide(); }

void GridPickSearch::shorten()
{
    const qsizetype m = m_typed.trimmed().size();
    if (m == 0) {
        clear();
        return;
    }
    m_typed = m_typed.left(m - 1);
    m_kept = m_typed;
}

void GridPickSearch::showTyped()
{
    QLineEdit* editor = m_grid->editor();
    editor->setText(m_typed);
    editor->end(false);
}

bool GridPickSearch::editorKey(QKeyEvent* e)
{
    if (m_grid->actOnFunctionKey(e->key())) {
        hide();
        return true;
    }
    if (e->key() == Qt::Key_Down) {
        if (m_list->currentRow() == 0)
            m_lastMatch = 0;
        if (m_lastMatch + 1 < m_list->count())
            m_list->setCurrentRow(m_lastMatch + 1);
        if (m_list->isVisible())
            m_list->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (e->key() == Qt::Key_Backspace) {
        showFirst();
        shorten();
        showTyped();
        return true;
    }
    const QString text = e->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    showFirst();
    type(text, m_options.match);
    showTyped();
    return true;
}

void GridPickSearch::searchFirst(const QString& c, PickMatch match)
{
    showFirst();
    type(c, match);
    showTyped();
}

void GridPickSearch::type(const QString& c, PickMatch match)
{
    m_typed += c;
    if (const int i = firstMatch(m_list, m_typed, m_options.firstSearched, match); i >= 0) {
        m_list->setCurrentRow(i);
        QString kept = m_typed;
        while (!kept.isEmpty() && kept.back().isSpace())
            kept.chop(1);
        m_kept = kept;
        m_lastMatch = i;
        return;
    }
    // The character stays, so Enter refuses the text as typed.
    if (m_lastMatch >= 0 && m_lastMatch < m_list->count())
        m_list->setCurrentRow(m_lastMatch);
}
