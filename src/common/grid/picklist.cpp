#include "common/grid/picklist.h"

#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <algorithm>

namespace {

QString withoutTrailingBlanks(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

} // namespace

int firstStartingWith(const QListWidget* list, const QString& typed, int from)
{
    const QString wanted = withoutTrailingBlanks(typed);
    for (int i = std::max(from, 0); i < list->count(); ++i)
        if (list->item(i)->text().startsWith(wanted, Qt::CaseInsensitive))
            return i;
    return -1;
}

int firstContaining(const QListWidget* list, const QString& typed, int from)
{
    const QString wanted = withoutTrailingBlanks(typed);
    for (int i = std::max(from, 0); i < list->count(); ++i) {
        const QString entry = list->item(i)->text();
        if (wanted.isEmpty() ? !entry.isEmpty() : entry.contains(wanted, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

int firstMatch(const QListWidget* list, const QString& typed, int from, PickMatch how)
{
    return how == PickMatch::Anywhere ? firstContaining(list, typed, from) : firstStartingWith(list, typed, from);
}

QString notInList(const QString& notFound, const QString& typed)
{
    return QStringLiteral("%1: \"%2\" IS NOT IN THE LIST").arg(notFound, typed.trimmed());
}

QString notInList(const QString& notFound, const QString& typed, const QListWidget* list, const QString& whereAdded)
{
    const QString refusal = notInList(notFound, typed);
    if (whereAdded.isEmpty() || !list)
        return refusal;
    for (int i = 0; i < list->count(); ++i)
        if (!list->item(i)->text().trimmed().isEmpty())
            return refusal;
    return refusal + QLatin1Char('\n') + whereAdded;
}

PickList::PickList(QLineEdit* box, QListWidget* list, Options options)
    : QObject(box), m_box(box), m_list(list), m_options(std::move(options))
{
    events::onKeyPress(box, [this](QKeyEvent* e) {
        if (escapeClosesList(e))
            return true;
        // A key that closes the form (Esc's question, a save) takes the pick with it.
        QPointer<PickList> self = this;
        const bool handled = boxKey(e);
        if (self)
            changed();
        return handled;
    });
    events::onKeyPress(list, [this](QKeyEvent* e) { return escapeClosesList(e); });
    // A list this pick showed goes with the keyboard: once the focus is neither in the box
    // nor in the list, no list stands drawn over the screen taking nothing.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!m_listShown || !now || now == m_box || now == m_list || m_list->isAncestorOf(now))
            return;
        if (m_list->isVisible())
            m_list->hide();
        m_listShown = false;
    });
    events::onEnter(list, [this] {
        if (m_options.take) {
            m_takenFromList = true;
            m_options.take();
        }
    });
    if (m_options.typing == Typing::Match) {
        // Whatever changed the box (a paste, a deletion, the program), it goes back to
        // the typed text, caret at its end, white.
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (freely()) {
                m_typed = m_box->text();
                changed();
            } else
                showTyped();
        });
    }
}

void PickList::changed()
{
    if (m_options.changed)
        m_options.changed(*this);
}

bool PickList::freely() const { return m_options.typesFreely && m_options.typesFreely(); }

void PickList::setText(const QString& text)
{
    m_typed = text;
    showTyped();
    changed();
}

void PickList::reset()
{
    m_typed.clear();
    m_matched.clear();
    m_keyed.clear();
    m_opened = 0;
    m_lastMatch = 0;
    m_takenFromList = false;
    if (m_options.typing == Typing::Match && !freely())
        showTyped();
    changed();
}

void PickList::clearMatch()
{
    m_matched.clear();
    changed();
}

void PickList::markMatched(int row)
{
    m_matched = m_typed;
    m_lastMatch = row;
    changed();
}

void PickList::setOpened(int16_t opened)
{
    m_opened = opened;
    changed();
}

void PickList::hold(const Held& h)
{
    m_matched = h.matched;
    m_opened = h.opened;
    setText(h.typed);
}

void PickList::showTyped()
{
    if (m_box->text() != m_typed)
        m_box->setText(m_typed);
    m_box->end(false);
    if (m_options.typedWhitens)
        events::setBackColor(m_box, Qt::white);
}

void PickList::showList(int below)
{
    if (below >= 0)
        m_list->move(m_box->x(), m_box->y() + twips::toPixels(below));
    m_list->show();
    m_list->raise();
    m_listShown = true;
}

void PickList::hideList()
{
    m_list->hide();
    m_listShown = false;
}

bool PickList::escapeClosesList(QKeyEvent* e)
{
    // Esc over the list this pick showed closes the list alone, and the keys go on in its
    // box: the window behind is never closed or asked about by it, and the box's own Esc
    // (a leave question) waits for the next Esc, with no list in sight.
    if (!events::isEscape(e) || !m_options.escapeClosesList || !m_listShown || !m_list->isVisible())
        return false;
    hideList();
    // The list is out of sight: the next Enter on the empty box shows it again rather
    // than take an entry the clerk no longer sees.
    m_opened = 0;
    changed();
    m_box->setFocus(Qt::OtherFocusReason);
    return true;
}

void PickList::open(int below)
{
    showList(below);
    // A blank entry (a list's "none") is never the one an Enter takes unseen: the list
    // opens on its first entry that names something.
    int row = 0;
    while (row + 1 < m_list->count() && m_list->item(row)->text().trimmed().isEmpty())
        ++row;
    if (m_list->count() > 0)
        m_list->setCurrentRow(row);
    if (m_options.openMovesIn && m_list->count() > 0)
        m_list->setFocus(Qt::OtherFocusReason);
}

bool PickList::boxKey(QKeyEvent* e)
{
    const QString text = e->text();
    // A key with Ctrl is a command of the box (Ctrl+A selects), never a typed letter.
    const bool command = (e->modifiers() & Qt::ControlModifier) && !(e->modifiers() & Qt::AltModifier);
    const bool character = !command && !text.isEmpty() && text.at(0).isPrint();
    switch (m_options.typing) {
    case Typing::OpensListWhenEmpty:
        // Esc and Alt's keys (Alt+F4) are the window's, never a first key that opens the list.
        if (events::isEscape(e) || (e->modifiers() & Qt::AltModifier))
            return false;
        // An empty list leaves the focus in the box.
        if (m_box->text().isEmpty() && m_list->count() > 0)
            open();
        if (events::isEnter(e)) {
            enter();
            return true;
        }
        return m_box->text().isEmpty() && m_list->count() > 0;
    case Typing::OpensList:
        if (events::isEnter(e)) {
            enter();
            return true;
        }
        if (character || e->key() == Qt::Key_Backspace) {
            open();
            return true;
        }
        return false;
    case Typing::Match:
        if (freely() && !events::isEnter(e) && !events::isEscape(e))
            return false;
        break;
    }
    if (events::isEnter(e)) {
        enter();
        return true;
    }
    if (e->key() == Qt::Key_Down && m_options.down != Down::None) {
        down();
        return true;
    }
    // Selected text goes first, as in any box: Backspace or a character over it replaces it.
    const bool cutsSelection = m_box->hasSelectedText() && (character || e->key() == Qt::Key_Backspace);
    if (cutsSelection) {
        const QString shown = m_box->text();
        m_typed = shown.left(m_box->selectionStart()) + shown.mid(m_box->selectionEnd());
        m_keyed = m_typed;
    }
    if (e->key() == Qt::Key_Backspace) {
        showList(m_options.belowOnTyping);
        if (cutsSelection) {
            m_matched = m_typed;
            showTyped();
        } else
            backspace();
        m_keyed = m_typed;
        return true;
    }
    if (events::isEscape(e) && m_options.escape) {
        // A form that is gone after the question takes its boxes with it.
        QPointer<QLineEdit> box = m_box;
        if (!m_options.escape() || !box || !box->isVisible())
            return true;
        // Esc begins no entry, so it is refused as such a character is, but adds
        // nothing: the text typed stays whole, the clerk's work after a No.
        showList(m_options.belowOnTyping);
        showRefused();
        m_keyed = m_typed;
        return true;
    }
    if (character) {
        if (m_typed != m_keyed) {
            m_typed.clear();
            m_matched.clear();
        }
        showList(m_options.belowOnTyping);
        type(text);
        m_keyed = m_typed;
        return true;
    }
    // Other keys edit as usual; the box then goes back to the typed text.
    return false;
}

bool PickList::selectMatch()
{
    const QString typed = withoutTrailingBlanks(m_typed);
    // An empty list leaves the text to the screen, which says where entries are added.
    if (m_options.typing != Typing::Match || freely() || m_typed != m_keyed || typed.trimmed().isEmpty()
        || m_list->count() == 0)
        return true;
    const auto holds = [&](const QListWidgetItem* entry) {
        return entry && (m_options.match == PickMatch::Anywhere ? entry->text().contains(typed, Qt::CaseInsensitive)
                                                                 : entry->text().startsWith(typed, Qt::CaseInsensitive));
    };
    // The entry the clerk moved to stays chosen while the text matches it.
    if (holds(m_list->currentItem()) && m_list->currentRow() >= m_options.firstMatchRow)
        return true;
    if (const int i = firstMatch(m_list, typed, m_options.firstMatchRow, m_options.match); i >= 0) {
        m_list->setCurrentRow(i);
        m_lastMatch = i;
        return true;
    }
    if (m_options.takesAsTyped && m_options.takesAsTyped(typed)) {
        m_list->setCurrentRow(-1);
        return true;
    }
    m_list->hide();
    const QString own = m_options.notListed ? m_options.notListed(typed) : QString();
    MessageBox::show(own.isEmpty() ? notInList(m_options.notFound, typed, m_list, m_options.whereAdded) : own);
    if (m_box->isVisible())
        m_box->setFocus(Qt::OtherFocusReason);
    return false;
}

void PickList::selectShown()
{
    // Only a text the program put there: what the clerk typed is matched as typed.
    if (m_options.typing != Typing::Match || freely() || m_typed == m_keyed || m_typed.trimmed().isEmpty())
        return;
    const QString shown = m_typed.trimmed();
    int row = -1;
    for (int i = std::max(m_options.firstMatchRow, 0); i < m_list->count() && row < 0; ++i)
        if (m_list->item(i)->text().trimmed().compare(shown, Qt::CaseInsensitive) == 0)
            row = i;
    m_list->setCurrentRow(row);
    if (row >= 0)
        m_lastMatch = row;
}

void PickList::enter()
{
    if (m_options.enterWhitens)
        events::setBackColor(m_box, Qt::white);
    selectShown();
    if (!selectMatch())
        return;
    if (m_box->text().isEmpty()) {
        if (m_options.emptyEnter == EmptyEnter::Opens) {
            open(m_options.belowOnEnter);
            return;
        }
        if (m_options.emptyEnter == EmptyEnter::GoesOn) {
            m_list->hide();
            if (m_options.enter)
                m_options.enter();
            return;
        }
        if (m_options.emptyEnter == EmptyEnter::TakesFirst) {
            showList(m_options.belowOnEnter);
            selectRow(0);
            if (m_options.enter)
                m_options.enter();
            return;
        }
        if (m_opened == 0) {
            open(m_options.belowOnEnter);
            m_opened = -1;
            return;
        }
    }
    if (m_options.enter)
        m_options.enter();
}

void PickList::type(const QString& c)
{
    if (m_options.typingClearsOpened)
        m_opened = 0;
    m_typed += c;
    const QString wanted = withoutTrailingBlanks(m_typed);
    if (const int i = firstMatch(m_list, m_typed, m_options.firstMatchRow, m_options.match); i >= 0) {
        m_list->setCurrentRow(i);
        m_lastMatch = i;
        m_matched = wanted;
        if (m_options.matchOpens)
            m_opened = -1;
        showTyped();
        return;
    }
    // The character stays: Enter refuses the text as typed.
    showRefused();
}

void PickList::showRefused()
{
    // The list's starting point is the entry the refusal names.
    const bool onFirst = m_options.refusal == Refusal::BackToMatch
                         || m_options.refusal == Refusal::CutToTrimmedLengthOnFirst;
    selectRow(onFirst ? 0 : m_lastMatch);
    showTyped();
}

void PickList::selectRow(int row)
{
    if (row >= 0 && row < m_list->count())
        m_list->setCurrentRow(row);
}

void PickList::backspace()
{
    QString& typed = m_typed;
    if (m_options.backspaceTrims) {
        const QString t = typed.trimmed();
        typed = m_options.backspaceKeepsLeadingBlanks ? typed.left(std::max<qsizetype>(t.size() - 1, 0))
                                                      : t.left(t.size() - 1);
    } else {
        typed.chop(1);
        if (typed.trimmed().isEmpty())
            typed.clear();
    }
    m_matched = typed;
    showTyped();
}

void PickList::down()
{
    if (m_options.down == Down::Second) {
        showList(m_options.belowOnTyping);
        selectRow(1);
        m_list->setFocus();
        return;
    }
    if (m_options.down == Down::FirstThenSecond) {
        if (m_list->isHidden()) {
            showList(m_options.belowOnTyping);
            m_list->setCurrentRow(0);
            return;
        }
        if (m_list->count() > 1)
            m_list->setCurrentRow(1);
        m_list->setFocus();
        return;
    }
    if (m_options.down == Down::AfterLastMatchOrShowFirst && m_list->isHidden()) {
        showList();
        selectRow(0);
        return;
    }
    if (m_lastMatch + 1 < m_list->count())
        m_list->setCurrentRow(m_lastMatch + 1);
    if (m_list->isVisible())
        m_list->setFocus();
}
