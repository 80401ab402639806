#include "hospital/doctorpick.h"

#include "core/runvalue.h"

PickList::Options doctorPickOptions(int* lastMatch, int16_t* listOpen)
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
    o.typed = &heldDoctor().text;
    o.matched = &heldDoctor().matched;
    o.lastMatch = lastMatch;
    o.opened = listOpen;
    o.notFound = QStringLiteral("DOCTOR NOT FOUND");
    return o;
}

HeldDoctor& heldDoctor() { return runValue<HeldDoctor>(); }
