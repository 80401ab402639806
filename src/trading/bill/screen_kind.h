#pragma once

#include "common/form/keys/callertag.h"
#include "trading/bill/trading_kind.h"

#include <QString>

// What every trading bill screen is told by its kind, whatever figures its footer
// works out: the name it is registered and opened by, its caption, where the bill is
// stored and posted, the word the masters are opened with, the invoice's title, and the
// words and steps of its save. The GST and the VAT screens each add what only their own
// parts use.
namespace trading {

struct ScreenKind
{
    QString form;        // the registered name ("FRMPURN")
    QString caption;     // the window's caption
    TradingKind store;   // the tables, LEDGER column, type word, account and texts
    CallerTag callerTag{}; // the word the item and account masters are opened with
    QString printTitle{};  // the invoice's title; empty: the layout's own
    QString askSave = QStringLiteral("SAVE INVOICE"); // the save's question
    // The bill as the number box's questions name it; empty: the store's word.
    QString what{};
    // After a save that committed, "PRINT INVOICE": Yes prints the saved bill; else the
    // save is said with the saved bill's net.
    bool asksToPrint = false;
    // REPRINT with no bill saved or loaded; empty: "NO SAVED <what> IS ON THE SCREEN".
    QString nothingToPrint{};
    // Esc, QUIT and the close ask "DO WANT TO QUIT " even over a bill with nothing typed
    // (the GST bills); else only over typed work.
    bool quitAlwaysAsks = false;

    QString documentWord() const { return what.isEmpty() ? store.what : what; }
    QString nothingToPrintText() const
    {
        return nothingToPrint.isEmpty()
                   ? QStringLiteral("NO SAVED %1 IS ON THE SCREEN: NOTHING WAS PRINTED").arg(store.what)
                   : nothingToPrint;
    }
};

} // namespace trading
