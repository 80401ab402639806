#pragma once

#include "common/form/callertag.h"
#include "trading/bill/trading_kind.h"

#include <QString>

// What every trading bill screen is told by its kind, whatever figures its footer
// works out: the name it is registered and opened by, its caption, where the bill is
// stored and posted, the word the masters are opened with, and the invoice's title. The
// GST and the VAT screens each add what only their own parts use.
namespace trading {

struct ScreenKind
{
    QString form;        // the registered name ("FRMPURN")
    QString caption;     // the window's caption
    TradingKind store;   // the tables, LEDGER column, type word, account and texts
    CallerTag callerTag{}; // the word the item and account masters are opened with
    QString printTitle{};  // the invoice's title; empty: the layout's own
};

} // namespace trading
