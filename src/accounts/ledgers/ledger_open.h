#pragma once

#include <QString>

// Opens the document behind a ledger row, as Enter on the row asks: the target form's
// opened-from-list flag is set first (when it has one: "PayOpen", "SaleOpen", ...), the
// document's number is written into the form's number box TXTKOT (touching the form
// loads it), then the form is shown over the ledger. A form not built yet opens
// nothing; false then.
namespace accounts {

bool openLedgerDocument(const QString& form, qint64 number, const QString& flag = {});

} // namespace accounts
