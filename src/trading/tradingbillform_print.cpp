// The trading bill screen's REPRINT: the bill on the screen as an invoice, its layout
// chosen by the tax class and the report number, previewed without waiting.
#include "trading/tradingbillform.h"

#include "common/appstate.h"
#include "common/namedreport.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "trading/invoice_fill.h"
#include "trading/receipt_print.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using namespace trading;

namespace {

// The working lines as the print reads them, each with what its grid row shows.
std::vector<WorkLine> printedLines(const TradingBill& b)
{
    std::vector<WorkLine> lines;
    for (const ItemRow& r : b.items) {
        WorkLine w = r.line;
        if (r.described()) {
            w.ITEM = r.cell[Description];
            w.QTY = r.cell[Qty];
            w.AMOUNT = r.cell[Amount];
            if (w.AFD_RATE.isEmpty())
                w.AFD_RATE = r.cell[Rate];
        }
        lines.push_back(w);
    }
    return lines;
}

} // namespace

void TradingBillForm::PRT1()
{
    const AppState& a = app();
    const RptSettings& s = a.Rpt;
    recompute();
    const TradingBill b = bill();
    InvoiceInput in;
    in.layout = invoiceLayout(m_taxType, s.RPT_NO);
    in.billNo = TXTKOT->text();
    in.withPartyBill = m_config.kind->keepsPartyBill;
    in.partyBill = TXTCHQDD->text();
    in.taxType = m_taxType;
    in.payMode = TXTPAYMOD->text();
    in.date = txtdt->date();
    in.party = b.party;
    in.firm = a;
    in.details = a;
    in.totals = m_items;
    in.itemsTotalText = LBLSBTOT->text();
    in.hasSundry = std::any_of(b.sundries.begin(), b.sundries.end(), [](const SundryRow& r) { return r.named(); });
    in.summary = summaryLines(b.sundries, NETTOT(), TXTPAYMENT->text(), TXTDUES->text(), s.D_RPT_DUE_PT > 0);
    in.gstTitle = m_config.invoiceTitle;
    in.words = billWords(db::data(), NETTOT());
    in.body = PRINTDATA(printedLines(b), {s.DBDL, s.DTCU, s.DLIPID}, m_config.printStyle);
    in.dbDl = s.DBDL;
    in.dftm = s.DFTM;
    in.dHECA = s.DHECA;
    in.logo = s.D_LOGO_P;
    // In point-of-sale mode the bill prints as a receipt of its filled lines.
    const InvoiceRun run = a.PosMode == QLatin1String("POS") ? posReceipt(in, printedLines(b)) : fillInvoice(in);
    namedreport::Request request{run.layout, run.rows, run.captions, s.DFTM, {}, run.tops};
    if (run.logo)
        request.pictures << namedreport::Picture{QStringLiteral("image1"), {0, 0, 1200, 900}, s.CP_LOGO_FL_NAME};
    m_printed = request;
    if (const Status shown = namedreport::showPreview(request, s, this); !shown)
        MessageBox::show(shown.error(), MessageBox::OkOnly, MessageBox::Exclamation);
}
