#pragma once

#include "core/result.h"
#include "db/tx.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// Settling one month's payment: the previous month's closing balances are carried into
// the month's opening balances, the payable amount NET_OT = NET_AMOUNT + OTAMT + op_bal
// is worked out, and every positive payable amount is paid in whole multiples of 50
// rupees; what is paid in excess is the month's (negative) closing balance, also written
// into the employee master row that stands at that month, and is taken off the next month.
namespace payroll {

// The payment of one payable amount, in paise: the smallest multiple of 50 rupees above
// it (a whole multiple of 50 is still raised by 50), and minus what was added. Exact for
// every amount. Nothing for an amount of 0 or less.
struct Payment
{
    qint64 paidPaise = 0;
    qint64 closingPaise = 0;
};
std::optional<Payment> payment(double netOt);

// The round-off of the month `month` of year `yearText` (as typed: the chosen month's rows
// are addressed by the texts), in the unit of work handed in. Any failing statement fails
// the whole run.
Status roundOff(db::Tx& tx, const QString& yearText, const QString& month);

} // namespace payroll
