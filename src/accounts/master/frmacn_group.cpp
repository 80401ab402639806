// The account master's group box: the type-ahead over the group list, Enter and the
// leaving of the box, and the lookup that fills the group and its side.
#include "accounts/master/frmacn.h"

#include "accounts/master/account_store.h"
#include "common/grid/picklist.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QString GroupBlank = QStringLiteral("GROUP NAME IS BLANK");

} // namespace

void FRMACN::wireGroupBox()
{
    PickList::Options o;
    o.refusal = PickList::Refusal::BackToMatchKeepsSelection;
    o.backspaceTrims = true;
    o.backspaceKeepsLeadingBlanks = true;
    o.matchOpens = true;
    o.down = PickList::Down::AfterLastMatchOrShowFirst;
    o.belowOnTyping = 350;
    o.belowOnEnter = 350;
    o.escape = [this] { return !ES_CALL2(); };
    // A text no group begins with is refused naming the box, never left to another group.
    o.notFound = QStringLiteral("GROUP NOT FOUND");
    o.enter = [this] { groupEnter(); };
    o.take = [this] {
        QString error;
        if (!takeGroup(selectedGroup(), &error))
            MessageBox::show(error);
    };
    m_group = new PickList(TXTGROUP, List1, o);

    events::onGotFocus(TXTGROUP, [this] {
        if (TXTCNAME->text().isEmpty()) {
            MessageBox::show(NameBlank, MessageBox::OkOnly, MessageBox::Critical);
            TXTCNAME->setFocus(Qt::OtherFocusReason);
            return;
        }
        m_group->setText(m_group->typed());
    });
    events::onLostFocus(TXTGROUP, [this] { groupLeft(); });
}

QString FRMACN::selectedGroup() const
{
    const auto selected = List1->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void FRMACN::groupEnter()
{
    // An account opened for editing keeps its group: Enter goes straight on, unless a
    // group was typed (the list shows it), which Enter then takes.
    if (!TXTGROUP->text().isEmpty() && !m_opened.isEmpty() && List1->isHidden()) {
        TXTOPBAL->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_group->opened() == -1) {
        takeGroup(selectedGroup());
        return;
    }
    if (!TXTGROUP->text().isEmpty()) {
        m_group->setText(selectedGroup());
        List1->hide();
        TXTOPBAL->setFocus(Qt::OtherFocusReason);
    }
}

void FRMACN::groupLeft()
{
    if (m_leaving || TXTCNAME->text().isEmpty())
        return;
    events::setBackColor(TXTGROUP, Qt::white);
    QWidget* going = QApplication::focusWidget();
    if (TXTGROUP->text().isEmpty() && List1->isHidden()) {
        MessageBox::show(GroupBlank, MessageBox::OkOnly, MessageBox::Critical);
        TXTGROUP->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Leaving a shown list moves into it on the entry the typing selected, so Enter
    // there takes what the clerk saw selected.
    if (List1->isVisible()) {
        List1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Forward, the chain goes on at the opening balance; back up, and onto the
    // buttons, the focus goes where it was going.
    auto* box = qobject_cast<QLineEdit*>(going);
    if (box && box != TXTCNAME && box != TXTCODE && box != TXTOPBAL)
        TXTOPBAL->setFocus(Qt::OtherFocusReason);
}

bool FRMACN::takeGroup(const QString& entry, QString* error)
{
    const auto found = accounts::findGroup(db::data(), entry);
    if (!found) {
        if (error)
            *error = found.error();
        return false;
    }
    if (!found->has_value())
        return true;
    m_group->setText((*found)->NAME);
    m_sideLetter = (*found)->A_GROUP;
    TXTDC->setText(m_sideLetter);
    List1->hide();
    m_group->setOpened(0);
    TXTOPBAL->setFocus(Qt::OtherFocusReason);
    return true;
}
