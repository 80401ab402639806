// The item master's GROUP: a department picked by type-ahead from the department list.
#include "masters/frmsc.h"

#include "common/grid/picklist.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

const QString NoDepartment = QStringLiteral("THERE IS NO DEPARTMENT YET: AN ITEM'S GROUP IS ONE OF THE DEPARTMENTS, "
                                            "ADDED UNDER Master > DEPARTMENT (DEPT. MASTER)");

} // namespace

void FRMSC::makeGroupPicker()
{
    // With no department to pick, Enter in the group says where departments are made.
    events::onEnterIf(TXTGROUP, [this] { return groupWithoutDepartments(); });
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

void FRMSC::groupEnter()
{
    if (TXTGROUP->text().isEmpty()) {
        takeGroup();
        return;
    }
    // A box with text takes the selected group when it begins with what was typed (a
    // group typed in part); otherwise the text stays as it is, a group loaded with the
    // item among them.
    const QListWidgetItem* current = List1->currentItem();
    QString typed = m_group->typed();
    while (!typed.isEmpty() && typed.back().isSpace())
        typed.chop(1);
    if (!List1->isHidden() && current && current->text().startsWith(typed, Qt::CaseInsensitive)) {
        takeGroup();
        return;
    }
    List1->hide();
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

bool FRMSC::groupWithoutDepartments()
{
    if (List1->count() > 0)
        return false;
    const QString typed = TXTGROUP->text().trimmed();
    // A typed group is refused in words; the group a loaded item holds stays as it is.
    if (!typed.isEmpty() && TXTGROUP->text() != m_loadedGroup) {
        refuseIn(TXTGROUP, QStringLiteral("THE GROUP \"%1\" WAS NOT TAKEN: %2").arg(typed, NoDepartment));
        return true;
    }
    if (typed.isEmpty())
        MessageBox::show(NoDepartment + QStringLiteral("; THE ITEM GOES WITHOUT A GROUP"), MessageBox::OkOnly,
                         MessageBox::Information);
    TXTCODE->setFocus();
    return true;
}
