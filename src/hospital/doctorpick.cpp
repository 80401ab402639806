/*
 * Every change in a doctor box copies its typed and matched text into one record kept for the
 * whole run, and showHeldDoctor writes that record back into a box, leaving the box's own
 * list-open flag as it was.
 */
#include "hospital/doctorpick.h"

#include "core/runvalue.h"

PickList::Options doctorPickOptions()
{
    PickList::Options o;
    o.typing = PickList::Typing::Match;
    o.refusal = PickList::Refusal::BackToMatchKeepsSelection;
    o.backspaceTrims = true;
    o.backspaceKeepsLeadingBlanks = true;
    o.down = PickList::Down::AfterLastMatch;
    o.emptyEnter = PickList::EmptyEnter::OpensOnce;
    o.belowOnTyping = 550;
    o.belowOnEnter = 400;
    o.changed = [](const PickList& doctor) { heldDoctor() = {doctor.typed(), doctor.matched()}; };
    o.notFound = QStringLiteral("DOCTOR NOT FOUND");
    return o;
}

HeldDoctor& heldDoctor() { return runValue<HeldDoctor>(); }

void showHeldDoctor(PickList* doctor)
{
    const HeldDoctor& held = heldDoctor();
    doctor->hold({held.text, held.matched, doctor->opened()});
}
