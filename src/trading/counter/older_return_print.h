#pragma once

#include "common/printout/namedreport.h"
#include "trading/counter/older_return.h"

// The printed older return (PRT, REPRINT): the layout RPTPRR over the return value's
// lines, its heading, number, date, party, the footer worked out from its lines and
// percents and the net amount in words, printed on the report printer of the settings
// without a dialog.
namespace trading::older {

// The request for the named report; `words` is the net amount in words (NTOWORD).
namedreport::Request printRequest(const ReturnKind& kind, const OlderReturn& ret, const QString& words,
                                  const report::Captions& firm);

// The request with the firm and the number words of the signed-in year.
namedreport::Request printRequest(const ReturnKind& kind, const OlderReturn& ret);
// Prints the request on the report printer of the settings.
Status printReturn(const namedreport::Request& req);
} // namespace trading::older
