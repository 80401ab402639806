#pragma once

#include "common/grid/picklist.h"

#include <cstdint>

// The doctor box of the OPD screens (the bill and the register): typed ahead over the
// doctor list, letter case ignored, a refused character taking the box back to the
// last match; Backspace cuts the text without its outer blanks; Down highlights the
// doctor after the last match; Enter in the empty box opens the list once. What the box
// holds (its text and its last matched text) goes to the held doctor after every change,
// which the doctor register's box shows; a bill's box starts afresh on each bill. The
// caller adds what Enter does.
PickList::Options doctorPickOptions();
// The held doctor back in a doctor box (its own list-open flag kept), as the box takes
// the focus.
void showHeldDoctor(PickList* doctor);

// The doctor text every doctor box shares while the program runs: the text typed or
// chosen, and the longest typed text that still matched a doctor.
struct HeldDoctor
{
    QString text, matched;
};
HeldDoctor& heldDoctor();
