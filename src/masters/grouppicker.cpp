/*
 * Keeps a line edit and a list in step so that a group is chosen by typing, and hands the focus on
 * once it is taken. The text in m_typed is the master copy and the box only mirrors it, so a
 * method changes m_typed first and the box after. Keys reach boxKey or listKey, which pass them to
 * the step methods; take ends the choice through the lookup given to the constructor.
 */
#include "masters/grouppicker.h"

#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Leading blanks stay and count in the match; a blank typed after "LAB" leaves "LAB" to compare.
QString trimmedRight(const QString& s)
{
    int n = s.size();
    while (n > 0 && s[n - 1].isSpace())
        --n;
    return s.left(n);
}

} // namespace

// The box is the parent, so Qt deletes the picker along with it; the list and the next widget are
// only pointed to.
GroupPicker::GroupPicker(QLineEdit* box, QListWidget* list, QWidget* next, Find find)
    : QObject(box), m_box(box), m_list(list), m_next(next), m_find(std::move(find))
{
    events::onKeyPress(box, [this](QKeyEvent* e) { return boxKey(e); });
    events::onKeyPress(list, [this](QKeyEvent* e) { return listKey(e); });
    connect(box, &QLineEdit::textChanged, this, &GroupPicker::boxChanged);
}

void GroupPicker::setText(const QString& text)
{
    m_typed = text;
    m_box->setText(text);
}

// The setText in here calls this slot again, but by then the two texts are equal, so it goes no
// deeper.
void GroupPicker::boxChanged()
{
    events::setBackColor(m_box, Qt::white);
    // Whatever changed the box, it shows the typed text with the caret at its end.
    if (m_box->text() != m_typed)
        m_box->setText(m_typed);
    m_box->setCursorPosition(m_typed.size());
}

bool GroupPicker::boxKey(QKeyEvent* e)
{
    if (events::isEnter(e)) {
        enter();
        return true;
    }
    if (e->key() == Qt::Key_Down) {
        down();
        return true;
    }
    if (e->key() == Qt::Key_Backspace) {
        showList(350);
        backspace();
        return true;
    }
    const QString text = e->text();
    if (text.isEmpty() || !text[0].isPrint())
        return false;
    showList(350);
    type(text);
    return true;
}

bool GroupPicker::listKey(QKeyEvent* e)
{
    if (!events::isEnter(e))
        return false;
    take();
    m_next->setFocus();
    return true;
}

void GroupPicker::showList(int twipsBelow)
{
    m_list->move(m_box->x(), m_box->y() + twips::toPixels(twipsBelow));
    m_list->show();
    m_list->raise();
}

void GroupPicker::type(const QString& text)
{
    m_typed += text;
    const QString wanted = trimmedRight(m_typed);
    const int n = wanted.size();
    // The first entry is not tried: it is reached by Enter on the empty box or the Down arrow.
    for (int i = 1; i < m_list->count(); ++i) {
        m_list->setCurrentRow(i);
        const QString entry = m_list->item(i)->text();
        if (entry.size() >= n && entry.left(n).compare(wanted, Qt::CaseInsensitive) == 0) {
            m_matched = m_typed.left(n);
            m_listReady = -1;
            m_box->setText(m_typed);
            return;
        }
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    // With "LA" matched and X typed, "LAX" fits no entry and the text falls back to "LA".
    m_typed = m_matched;
    m_box->setText(m_typed);
}

void GroupPicker::backspace()
{
    // Blanks at the ends go together with the last letter: "LAB " becomes "LA".
    const QString t = m_typed.trimmed();
    m_typed = t.isEmpty() ? QString() : t.left(t.size() - 1);
    m_matched = m_typed;
    m_box->setText(m_typed);
}

void GroupPicker::enter()
{
    events::setBackColor(m_box, Qt::white);
    if (m_box->text().isEmpty()) {
        // The first Enter finds 0, opens the list and sets -1, so the second one reaches take,
        // which sets 0 again once a group is found.
        if (m_listReady == 0) {
            showList(400);
            m_list->setCurrentRow(0);
            m_listReady = -1;
        } else {
            take();
        }
        return;
    }
    // A box with text takes the selected group when it begins with what was typed (a
    // group typed in part); otherwise the text stays as it is, a group loaded with the
    // item among them.
    const QListWidgetItem* current = m_list->currentItem();
    if (!m_list->isHidden() && current
        && current->text().startsWith(trimmedRight(m_typed), Qt::CaseInsensitive)) {
        take();
        return;
    }
    m_list->hide();
    m_next->setFocus();
}

void GroupPicker::down()
{
    if (m_list->isHidden()) {
        showList(350);
        m_list->setCurrentRow(0);
        return;
    }
    // The first press has already selected the first entry, so the second starts at the one after
    // it; a list of one keeps its row.
    if (m_list->count() > 1)
        m_list->setCurrentRow(1);
    m_list->setFocus();
}

void GroupPicker::take()
{
    const QListWidgetItem* current = m_list->currentItem();
    if (!current)
        return;
    const masters::NameLookup found = m_find(current->text());
    if (!found.outcome.ok) {
        MessageBox::show(found.outcome.error);
        return;
    }
    if (!found.found)
        return;
    setText(found.name);
    m_listReady = 0;
    m_list->hide();
    m_next->setFocus();
}
