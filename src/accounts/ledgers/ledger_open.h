#pragma once

#include <QString>

// Opens the document behind a ledger row or a list's line, as Enter on the row asks:
// the form is touched (loaded, when it is not, with what it is handed), the document's
// number is written into its number box TXTKOT, then the form is shown over the list,
// handed the number and, for a form that opens stored documents from a list
// (fromList), that it is opened for that stored document. A form not built yet opens
// nothing; false then.
namespace accounts {

bool openLedgerDocument(const QString& form, qint64 number, bool fromList = false);

} // namespace accounts
