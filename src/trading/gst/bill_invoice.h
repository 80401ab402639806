#pragma once

#include "core/result.h"

#include "common/firm/rptsettings.h"
#include "common/firm/working.h"
#include "common/firm/rptsettings.h"
#include "common/printout/namedreport.h"
#include "trading/gst/invoice_fill.h"
#include "trading/gst/print_rows.h"

#include <QSqlDatabase>
#include <QString>

// The print of a saved GST trading bill, made from the bill value the save was handed
// (or the one read back from its stored rows), never from a screen: its figures are
// worked out from its lines as the save works them out, and every line prints the
// figures its stored row holds, so the print at save and a reprint read alike and
// agree with the rows.
namespace trading {

class BillDocument;

// How a kind's invoice names the bill and lays its rows out.
struct InvoiceLook
{
    // The party is headed with its print name (its account's FAX) when it has one.
    bool printsPartyName = false;
    // The title on a GST class (empty: the layouts' own) and on a "CST" class.
    QString title;
    QString formCTitle = QStringLiteral("SALE AGAINST FORM C");
    // The tax note's first word, whether the firm's clause asks the party to pay, and
    // whether its clause that goods sold are not taken back prints.
    QString noteWord = QStringLiteral("Sale");
    bool asksPartyToPay = true;
    PrintStyle style;
    bool exchangeTerm = true;
};

struct BillPrint
{
    InvoiceRun run;
    namedreport::Request request;
};

// The print of the bill stored under `number`, by its kind. The dues printed are net of
// what payment vouchers paid on it (bill.paidByVouchers), as the stored dues are. The
// firm's name, address, labels and clauses head and close it; the layout, the body's
// lines and the logo are the print settings'.
Result<BillPrint> billPrint(qint64 number, const BillDocument& bill, const InvoiceLook& look, const FirmTexts& firm,
                            const RptSettings& s, QSqlDatabase db);

} // namespace trading
