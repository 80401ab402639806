// The trading bill screen's prints: the bill a save stored, printed from the value the
// save was handed, and REPRINT, the stored bill read back and printed the same way; the
// invoice's layout is chosen by the tax class and the report number, previewed without
// waiting.
#include "trading/gst/tradingbillform.h"

#include "common/firm/appstate.h"
#include "common/form/formworking.h"
#include "common/document/documentscreen.h"
#include "common/printout/namedreportview.h"
#include "db/database.h"
#include "platform/forms/messagebox.h"
#include "trading/gst/bill_invoice.h"
#include "trading/bill/bill_store.h"

using namespace trading;

void TradingBillForm::print(qint64 number, const BillDocument& doc)
{
    const RptSettings& s = app().Rpt;
    const Config& c = m_config;
    const InvoiceLook look{c.printsPartyName, screenKind().printTitle, c.formCTitle, c.noteWord, c.asksPartyToPay, c.printStyle};
    const BillPrint p = billPrint(number, doc, look, working(*this), s, db::data());
    m_printed = p.request;
    if (const Status shown = namedreport::showPreview(p.request, s, this); !shown)
        MessageBox::show(shown.error(), MessageBox::OkOnly, MessageBox::Exclamation);
}
