#pragma once

#include "core/record_set.h"
#include "core/result.h"
#include "platform/report/designer.h"

#include <QString>

struct AppState;

// The kitchen order ticket on RPTKOT: the shop's lines and logo from the installation,
// the order's header as the screen shows it, one printed line per line with an amount
// (serial, item, quantity).
namespace trading::kot {

struct TicketHeader
{
    QString waiter, number, table, date, time; // as the screen shows them
};

// KOTPRINT: the lines of the set whose AMOUNT is above 0, TAX left empty.
RecordSet KOTPRINT(const RecordSet& lines);

// The filled ticket; fails when the layout cannot be read.
Result<report::Designer> ticket(const TicketHeader& header, const RecordSet& lines, const AppState& a);

} // namespace trading::kot
