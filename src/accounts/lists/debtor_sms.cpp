/*
 * Builds each debtor's text from the list's displayed cells and sends the messages one by one
 * until one fails.
 */
#include "accounts/lists/debtor_sms.h"

#include "core/numtext.h"

namespace debtorsms {

DebtorMessage messageFor(const partybalances::PartyList& list, int row, const QString& message)
{
    const reporttable::Table& t = list.table;
    // The message names the figure plainly ("1250.5"), as the list's cell shows it grouped.
    const QString shown = t.text(row, partybalances::AmountColumn);
    const auto figure = numtext::number(shown);
    // With the message "Due " and the cell "1,250.50" the text is "Due 1250.5/="; a cell that is
    // no number goes in as shown.
    return {sms::recipient(t.text(row, partybalances::MobileColumn)) + QLatin1Char(','),
            message + (figure ? numtext::plainNumber(*figure) : shown) + QStringLiteral("/=")};
}

Sending sendAll(const partybalances::PartyList& list, const QList<int>& rows, const QString& message)
{
    Sending out;
    for (const int row : rows) {
        const DebtorMessage m = messageFor(list, row, message);
        const sms::Outcome outcome = sms::send(m.mobiles, m.text);
        // For rows 4, 6, 9 with a failure at 6, sent is 1, which is also the failed debtor's index
        // in rows.
        if (outcome.kind == sms::Outcome::Failed) {
            out.failure = outcome;
            break;
        }
        ++out.sent;
    }
    return out;
}

} // namespace debtorsms
