#pragma once

#include "common/firm/working.h"
#include "common/firm/rptsettings.h"
#include "common/printout/namedreport.h"
#include "trading/counter/older_return.h"

#include <QSqlDatabase>

// The printed older return (PRT, REPRINT): the layout RPTPRR over the return value's
// lines, its heading, number, date, party, the footer worked out from its lines and
// percents and the net amount in words, printed on the report printer of the settings
// without a dialog.
namespace trading::older {

// The request for the named report; `words` is the net amount in words (NTOWORD).
namedreport::Request printRequest(const ReturnKind& kind, const OlderReturn& ret, const QString& words,
                                  const report::Captions& firm);

// The request headed by the firm's texts, the net in the number words of `db`.
namedreport::Request printRequest(const ReturnKind& kind, const OlderReturn& ret, const FirmTexts& firm,
                                  QSqlDatabase db);
// Prints the request on the report printer of the print settings.
Status printReturn(const namedreport::Request& req, const RptSettings& settings);
} // namespace trading::older
