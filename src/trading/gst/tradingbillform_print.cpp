// The trading bill screen's prints: the bill a save stored, printed from the value the
// save was handed, and REPRINT, the stored bill read back and printed the same way; the
// invoice's layout is chosen by the tax class and the report number, previewed without
// waiting.
#include "trading/gst/tradingbillform.h"

#include "common/firm/appstate.h"
#include "common/document/documentscreen.h"
#include "common/printout/namedreportview.h"
#include "db/database.h"
#include "platform/forms/messagebox.h"
#include "trading/gst/bill_invoice.h"
#include "trading/bill/bill_store.h"

using namespace trading;

void TradingBillForm::printSaved(qint64 number, const BillDocument& doc)
{
    const AppState& a = app();
    const Config& c = m_config;
    const InvoiceLook look{c.printsPartyName, screenKind().printTitle, c.formCTitle, c.noteWord, c.asksPartyToPay, c.printStyle};
    const BillPrint p = billPrint(number, doc, look, a, a.Rpt, db::data());
    m_printed = p.request;
    if (const Status shown = namedreport::showPreview(p.request, a.Rpt, this); !shown)
        MessageBox::show(shown.error(), MessageBox::OkOnly, MessageBox::Exclamation);
}

// The bill is printed as it is stored, whatever the screen holds since it was loaded.
void TradingBillForm::reprint()
{
    const QString nothing = QStringLiteral("NO SAVED %1 IS ON THE SCREEN: NOTHING WAS PRINTED").arg(screenKind().store.what);
    if (!m_document->shown().isLoaded()) {
        MessageBox::show(nothing);
        return;
    }
    const qint64 number = m_document->shown().loaded();
    const auto stored = loadTradingBill(db::data(), screenKind().store, app().YearCode, number);
    if (!stored) {
        MessageBox::show(stored.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    // Deleted at another desk since it was loaded.
    if (!stored->found && !stored->hasTotals) {
        MessageBox::show(nothing);
        return;
    }
    printSaved(number, stored->bill);
}
