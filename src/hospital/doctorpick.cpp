#include "hospital/doctorpick.h"

#include "common/appstate.h"

PickList::Options doctorPickOptions(int* lastMatch, int16_t* listOpen)
{
    AppState& a = app();
    PickList::Options o;
    o.typing = PickList::Typing::Match;
    o.refusal = PickList::Refusal::BackToMatchKeepsSelection;
    o.backspaceTrims = true;
    o.backspaceKeepsLeadingBlanks = true;
    o.down = PickList::Down::AfterLastMatch;
    o.emptyEnter = PickList::EmptyEnter::OpensOnce;
    o.belowOnTyping = 550;
    o.belowOnEnter = 400;
    o.typed = &a.DrText;
    o.matched = &a.DrSeek;
    o.lastMatch = lastMatch;
    o.opened = listOpen;
    return o;
}
