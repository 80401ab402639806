#pragma once

#include "common/printout/namedreport.h"
#include "trading/counter/older_return.h"

// The printed older return (PRT, REPRINT): the layout RPTPRR over the return's lines,
// its heading, number, date, party, footer figures and the net amount in words,
// printed on the report printer of the settings without a dialog.
namespace trading::older {

// The request for the named report; `words` is the net amount in words (NTOWORD).
namedreport::Request printRequest(const ReturnKind& kind, const OlderReturn& ret, const QString& words,
                                  const report::Captions& firm);

// Prints the return with the firm and settings of the signed-in year.
Status printReturn(const ReturnKind& kind, const OlderReturn& ret);
} // namespace trading::older
