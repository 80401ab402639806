// The trading bill screen's REPRINT: the bill on the screen as an invoice, its layout
// chosen by the tax class and the report number, previewed without waiting.
#include "trading/gst/tradingbillform.h"

#include "common/appstate.h"
#include "common/printout/namedreportview.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "platform/report/preview.h"
#include "trading/gst/invoice_fill.h"
#include "trading/gst/bill_receipt_print.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using namespace trading;

namespace {

// The working lines as the print reads them, each with what its grid row shows.
// The lines the save stores, and only those: a row that is no line of the bill's rule
// prints nothing, whatever its working line still holds.
std::vector<WorkLine> printedLines(const TradingBill& b, LineRule rule)
{
    std::vector<WorkLine> lines;
    for (const ItemRow& r : b.items) {
        if (!isLine(rule, r))
            continue;
        WorkLine w = r.line;
        w.ITEM = r.cell[Description];
        w.QTY = r.cell[Qty];
        w.AMOUNT = r.cell[Amount];
        if (w.AFD_RATE.isEmpty())
            w.AFD_RATE = r.cell[Rate];
        lines.push_back(w);
    }
    return lines;
}

} // namespace

// The receipt's labels are the bill design's own, set by name as the IPD bill sets them,
// in whichever band holds them.
void TradingBillForm::showReceipt(const InvoiceRun& run)
{
    auto designer = report::Designer::named(run.layout, run.layout);
    if (!designer) {
        MessageBox::show(designer.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    // A point-of-sale receipt prints on the receipt printer's 3-inch roll.
    designer->useRoll(report::Designer::ThreeInchRoll);
    designer->bind(run.rows);
    for (auto it = run.captions.cbegin(); it != run.captions.cend(); ++it)
        for (const int section : {report::Designer::PageHeader, report::Designer::ReportFooter})
            designer->setCaption(section, it.key(), it.value());
    m_receipt = designer->pages();
    report::showPreview(*designer, nullptr);
}

void TradingBillForm::PRT1()
{
    const AppState& a = app();
    const RptSettings& s = a.Rpt;
    recompute();
    const TradingBill b = bill();
    const QString words = rupeesOnly(billWords(db::data(), NETTOT()));
    InvoiceInput in;
    in.layout = invoiceLayout(m_taxType, s.RPT_NO);
    in.billNo = TXTKOT->text();
    in.withPartyBill = m_config.kind->keepsPartyBill;
    in.partyBill = TXTCHQDD->text();
    in.taxType = m_taxType;
    in.payMode = TXTPAYMOD->text();
    in.date = txtdt->date();
    in.party = b.party;
    in.printName = m_config.printsPartyName;
    in.firm = a;
    in.totals = m_items;
    in.itemsTotalText = LBLSBTOT->text();
    in.hasSundry = std::any_of(b.sundries.begin(), b.sundries.end(), [](const SundryRow& r) { return r.named(); });
    in.summary = summaryLines(b.sundries, NETTOT(), TXTPAYMENT->text(), TXTDUES->text(), s.D_RPT_DUE_PT > 0);
    in.gstTitle = m_config.invoiceTitle;
    in.formCTitle = m_config.formCTitle;
    in.noteWord = m_config.noteWord;
    in.asksPartyToPay = m_config.asksPartyToPay;
    in.words = words;
    // Where the priced rows are the lines, a line without a name is stored and printed.
    const LineRule rule = m_config.kind->lineRule;
    PrintStyle style = m_config.printStyle;
    style.unnamedLinesPrint = rule != LineRule::Described;
    in.body = PRINTDATA(printedLines(b, rule), {s.DBDL, s.DTCU, s.DLIPID}, style);
    in.dbDl = s.DBDL;
    in.dftm = s.DFTM;
    in.dHECA = s.DHECA;
    in.logo = s.D_LOGO_P;
    // In point-of-sale mode the bill prints as a receipt of its filled lines.
    const bool pos = a.PosMode == QLatin1String("POS");
    const InvoiceRun run = pos ? posReceipt(in, printedLines(b, rule), style.unnamedLinesPrint) : fillInvoice(in);
    namedreport::Request request{run.layout, run.rows, run.captions, s.DFTM, {}, run.tops};
    if (pos) {
        m_printed = request;
        showReceipt(run);
        return;
    }
    if (run.logo)
        request.pictures << namedreport::Picture{QStringLiteral("image1"), {}, s.CP_LOGO_FL_NAME}; // in the layout's frame
    m_printed = request;
    if (const Status shown = namedreport::showPreview(request, s, this); !shown)
        MessageBox::show(shown.error(), MessageBox::OkOnly, MessageBox::Exclamation);
}
