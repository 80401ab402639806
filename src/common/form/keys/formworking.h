#pragma once

#include "common/firm/working.h"

class QWidget;

// The working year, firm and user the opening of a form (or of the form a control is
// on) handed it: those in force when the registry last created or showed it. Financial Year > Select closes every screen
// before another year is taken, so a screen never goes on with a year no longer in
// force. A form opened while nothing hands them (the forms run time alone) reads the
// values in force now.
const Working& working(const QWidget& screen);

namespace formworking {

// From now on every opening hands its form the working year, firm and user in force
// (the program's start, the test harness).
void handToEveryOpening();
// The working year, firm or user changed under forms that stay open (the main window and
// the desktop across Financial Year > Select, a user change, the company's texts saved):
// each loaded form is handed them anew.
void tellOpenForms();

} // namespace formworking
