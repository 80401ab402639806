// The item master's GROUP: a department picked by type-ahead from the department list,
// checked by one function wherever the box is left.
#include "masters/trading/frmsc.h"

#include "common/grid/picklist.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

void FRMSC::makeGroupPicker()
{
    // Enter, Tab, a click elsewhere and SAVE refuse by the same check (groupTaken),
    // before the picker sees the key: a text no department begins is never stored.
    events::onEnterIf(TXTGROUP, [this] { return groupRefusedAtEnter(); });
    events::onLostFocusCheck(TXTGROUP, [this] {
        // Into the list, or out by EXIT, FIND or DELETE, which store no group.
        const QWidget* to = QApplication::focusWidget();
        if (to == List1 || to == Command3 || to == Command4 || to == Command5)
            return true;
        const bool taken = groupTaken();
        if (taken)
            List1->hide();
        return taken;
    });
    List1->raise();
    // Typing tries every department, the first included. A character no department
    // continues stays, the first entry selected, and Enter refuses the text naming it.
    PickList::Options o;
    o.refusal = PickList::Refusal::BackToMatch;
    o.backspaceTrims = true;
    o.matchOpens = true;
    o.down = PickList::Down::FirstThenSecond;
    // The list stays where it was placed, beside the boxes, on typing and on Enter.
    o.belowOnTyping = -1;
    o.belowOnEnter = -1;
    o.notFound = QStringLiteral("GROUP NOT FOUND AMONG THE DEPARTMENTS OF Master > DEPARTMENT");
    o.enter = [this] { groupEnter(); };
    o.take = [this] {
        takeGroup();
        TXTCODE->setFocus();
    };
    m_group = new PickList(TXTGROUP, List1, o);
}

bool FRMSC::groupTaken()
{
    const QString text = TXTGROUP->text();
    // The group a loaded item came with stays, even if its department is gone since.
    if (!text.isEmpty() && text == m_loadedGroup)
        return true;
    QStringList departments;
    for (int i = 0; i < List1->count(); ++i)
        departments << List1->item(i)->text();
    const Result<QString> group = masters::groupOf(departments, text);
    if (!group) {
        // The typed text stays as it is, for the clerk to shorten or retype.
        List1->hide();
        MessageBox::show(group.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        TXTGROUP->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (*group != text)
        m_group->setText(*group);
    return true;
}

bool FRMSC::groupRefusedAtEnter()
{
    if (!groupTaken())
        return true;
    if (List1->count() > 0)
        return false;
    // With no department to pick, Enter says where departments are made.
    // The item goes on without a group: the keyboard goes on to its HSN, the next
    // figure the clerk has to type for a new item.
    if (TXTGROUP->text().trimmed().isEmpty()) {
        MessageBox::show(QStringLiteral("THERE IS NO DEPARTMENT YET: AN ITEM'S GROUP IS ONE OF THE DEPARTMENTS, ADDED "
                                        "UNDER Master > DEPARTMENT (DEPT. MASTER); THE ITEM GOES WITHOUT A GROUP"),
                         MessageBox::OkOnly, MessageBox::Information);
        TXTHSN->setFocus();
        return true;
    }
    TXTCODE->setFocus();
    return true;
}

void FRMSC::groupEnter()
{
    // groupTaken has put the department the text names in the box. The list opened on
    // the empty box offers the departments; Enter again, with nothing typed, leaves the
    // item without a group: only a department typed or chosen in the list is taken,
    // never the first one untyped.
    List1->hide();
    m_group->setOpened(0);
    TXTCODE->setFocus();
}

void FRMSC::takeGroup()
{
    const QListWidgetItem* current = List1->currentItem();
    if (!current)
        return;
    const auto found = masters::findDepartment(database(), current->text());
    if (!found) {
        MessageBox::show(found.error());
        return;
    }
    if (!*found)
        return;
    m_group->setText(**found);
    m_group->setOpened(0);
    List1->hide();
    TXTCODE->setFocus();
}
