#pragma once

#include "common/form/keys/callertag.h"

#include <QLatin1String>
#include <QString>
#include <vector>

// Which report form a period dialog's OK shows for the caller tag standing at the
// moment of the click. A tag a dialog does not know takes that dialog's fall-through.
namespace dialogtargets {

// One dialog's table: each known tag with the form it shows, and the form for any
// other tag (empty: nothing is shown).
struct Route
{
    CallerTag tag;
    QLatin1String form;
};
struct Routes
{
    std::vector<Route> known;
    QLatin1String otherwise;
};

// The date-range dialog FRMDT: the registers and the accounting summaries; any other
// tag shows the bill list FRMSLLIST.
const Routes& dateRangeRoutes();
QString dateRange(CallerTag tag);
// The list period dialog FRMLIST: the voucher, receipt and bill lists and the stock
// chooser; any other tag shows FRMSLLIST.
const Routes& listPeriodRoutes();
QString listPeriod(CallerTag tag);
// The report option dialog FRMRPL: the two ledgers and the IPD register; any other tag
// shows nothing (empty).
const Routes& reportOptionRoutes();
QString reportOption(CallerTag tag);

} // namespace dialogtargets
