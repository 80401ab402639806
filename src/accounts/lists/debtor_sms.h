#pragma once

#include "accounts/lists/party_balances.h"
#include "common/firm/sms.h"

#include <QList>
#include <QString>
#include <optional>

// The debtor list's messages: one SMS to each ticked debtor stating what the debtor owes.
namespace debtorsms {

// What goes to the listed debtor of table row `row`: the recipient "91", the mobile
// without outer blanks and ","; the text `message` followed by the amount and "/=".
struct DebtorMessage
{
    QString mobiles;
    QString text;
    bool operator==(const DebtorMessage&) const = default;
};
DebtorMessage messageFor(const partybalances::PartyList& list, int row, const QString& message);

struct Sending
{
    // The messages the gateway took, in the order sent.
    int sent = 0;
    // The answer that ended the run: a refusal or no answer. Nothing when every
    // message went.
    std::optional<sms::Outcome> failure;
};

// Sends to the listed debtors of `rows` (table rows, first to last), each waited for.
// A 2xx answer counts as sent; the first failure ends the run there, the debtors after
// it getting nothing.
Sending sendAll(const partybalances::PartyList& list, const QList<int>& rows, const QString& message);

} // namespace debtorsms
