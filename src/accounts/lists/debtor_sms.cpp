#include "accounts/lists/debtor_sms.h"

namespace debtorsms {

DebtorMessage messageFor(const partybalances::PartyList& list, int row, const QString& message)
{
    const reporttable::Table& t = list.table;
    return {sms::recipient(t.text(row, partybalances::MobileColumn)) + QLatin1Char(','),
            message + t.text(row, partybalances::AmountColumn) + QStringLiteral("/=")};
}

Sending sendAll(const partybalances::PartyList& list, const QList<int>& rows, const QString& message)
{
    Sending out;
    for (const int row : rows) {
        const DebtorMessage m = messageFor(list, row, message);
        const sms::Outcome outcome = sms::send(m.mobiles, m.text);
        if (outcome.kind == sms::Outcome::Failed) {
            out.failure = outcome;
            break;
        }
        ++out.sent;
    }
    return out;
}

} // namespace debtorsms
