// The trading bill screens' shared head: its boxes, the number box, the party pick list
// and F3 to the account master.
#include "trading/bill_head.h"

#include "common/appstate.h"
#include "common/controls.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace billhead {

void numberRow(QWidget* form, const NumberRow& at, const QFont& font, NumberBoxes into)
{
    controls::label(form, "Label1", QStringLiteral("Bill No."), at.numberLabel);
    into.number = controls::box(form, "TXTKOT", at.number, font);
    controls::label(form, "Label2", QStringLiteral("Date"), at.dateLabel);
    into.date = controls::dateBox(form, "txtdt", at.date, font);
    controls::label(form, at.codeLabelName, QStringLiteral("Code"), at.codeLabel);
    into.code = controls::box(form, "TXTCODE", at.code, font);
}

void partyRows(QWidget* form, const PartyRows& at, const QFont& font, PartyMembers into)
{
    controls::label(form, at.nameLabelName, QStringLiteral("NAME"), at.nameLabel);
    into.name = controls::box(form, "txtname", at.name, font);
    controls::label(form, at.addressLabelName, QStringLiteral("ADDRESS"), at.addressLabel);
    into.add1 = controls::box(form, "TXTAD1", at.add1, font);
    into.add2 = controls::box(form, "TXTAD2", at.add2, font);
    into.add3 = controls::box(form, "Txtad3", at.add3, font);
}

namespace {

void unlockAndFocus(QLineEdit* number)
{
    number->setEnabled(true);
    number->setFocus(Qt::BacktabFocusReason);
}

} // namespace

void opensNumberBox(DateBox* date, QLineEdit* number)
{
    events::onKeyPress(date, [number](QKeyEvent* e) {
        if (e->key() != Qt::Key_F11 && e->key() != Qt::Key_F2 && e->key() != Qt::Key_Up)
            return false;
        unlockAndFocus(number);
        return true;
    });
}

void upOpensNumberBox(QLineEdit* code, QLineEdit* number)
{
    events::onKeyPress(code, [number](QKeyEvent* e) {
        if (e->key() != Qt::Key_Up)
            return false;
        unlockAndFocus(number);
        return true;
    });
}

void opensAccountMaster(std::initializer_list<QWidget*> boxes, const QString& callerTag)
{
    const auto f3 = [callerTag](QKeyEvent* e) {
        if (e->key() != Qt::Key_F3)
            return false;
        app().CallerTag = callerTag;
        forms().show(QStringLiteral("FRMACN"));
        return true;
    };
    for (QWidget* box : boxes)
        events::onKeyPress(box, f3);
}

QString currentText(const QListWidget* list) { return list->currentItem() ? list->currentItem()->text() : QString(); }

PickList::Options typeAhead(QString* typed, QString* matched, int16_t* opened, int* lastMatch)
{
    PickList::Options o;
    o.typed = typed;
    o.matched = matched;
    o.opened = opened;
    o.lastMatch = lastMatch;
    return o;
}

PickList* boxPick(QLineEdit* box, QListWidget* list, PickList::Options o)
{
    o.backspaceTrims = true;
    o.emptyEnter = PickList::EmptyEnter::OpensOnce;
    auto* pick = new PickList(box, list, std::move(o));
    events::focusColours(box);
    return pick;
}

PickList* partyPick(const PartyBoxes& boxes, QListWidget* list, PickList::Options o, const QString& callerTag)
{
    o.refusal = PickList::Refusal::CutToTrimmedLength;
    PickList* pick = boxPick(boxes.name, list, std::move(o));
    opensAccountMaster({boxes.name, list}, callerTag);
    return pick;
}

PickList* payPick(QLineEdit* box, QListWidget* list, PickList::Options o, std::function<void(const QString&)> taken)
{
    o.enter = [list, taken] { taken(currentText(list)); };
    o.take = [list, taken] { taken(currentText(list)); };
    return boxPick(box, list, std::move(o));
}

void showParty(const PartyBoxes& boxes, PickList* pick, const trading::Party& party)
{
    if (pick)
        pick->setText(party.name);
    else
        boxes.name->setText(party.name);
    boxes.add1->setText(party.add1);
    boxes.add2->setText(party.add2);
    boxes.add3->setText(party.add3);
}

void readParty(const PartyBoxes& boxes, trading::Party& party)
{
    party.name = boxes.name->text();
    party.add1 = boxes.add1->text();
    party.add2 = boxes.add2->text();
    party.add3 = boxes.add3->text();
}

void listNewAccount(const PartyBoxes& boxes, QListWidget* list, const QString& name)
{
    list->addItem(name);
    list->hide();
    boxes.add1->setFocus(Qt::OtherFocusReason);
}

} // namespace billhead
