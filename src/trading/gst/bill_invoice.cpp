#include "trading/gst/bill_invoice.h"

#include "core/money.h"
#include "core/numtext.h"
#include "trading/bill/bill_postings.h"
#include "trading/bill/bill_totals.h"
#include "trading/gst/bill_receipt_print.h"
#include "trading/bill/bill_document.h"
#include "trading/gst/invoice_print.h"

#include <algorithm>

namespace trading {

namespace {

// A rate as its stored row keeps it: one below 0 is 0.
QString rateText(double rate) { return numtext::plainNumber(std::max(rate, 0.0)); }

// A line as the invoice prints it: the serial number it is stored under, and every
// figure from the number the save stores rather than from the text it was typed as, so
// that "1" typed and "1.00" read back print alike. The taxes and the taxable amount are
// those the bill's figures worked out for the line (IGST alone on an IGST bill).
WorkLine printedLine(const ItemRow& r, const BillLine& l, int sl, bool igst)
{
    WorkLine w = r.line;
    w.SL = sl;
    w.P_SL_NO = r.cell[Serial];
    w.PR_EX_TX_AMT = grouped(l.amount.rupees());
    const QString zero = QStringLiteral("0");
    w.IGST_AMOUNT = igst ? grouped(l.igstTax.rupees()) : zero;
    w.CGST_AMOUNT = igst ? zero : grouped(l.cgstTax.rupees());
    w.SGST_AMOUNT = igst ? zero : grouped(l.sgstTax.rupees());
    w.ITEM = r.cell[Description].trimmed().isEmpty() ? QString() : r.cell[Description];
    w.QTY = numtext::data_qt(l.qty);
    w.AMOUNT = grouped(l.amount.rupees());
    // A line the price pop-up did not price prints its RATE.
    w.AFD_RATE = grouped((l.afterDiscount.isZero() ? l.rate : l.afterDiscount).rupees());
    w.BFD_RATE = grouped(l.beforeDiscount);
    w.PR_EX_TX = grouped(l.priceExTax.rupees());
    w.SDISP = numtext::plainNumber(l.discountPercent);
    w.IGST_RATE = w.TAXP = rateText(l.igstRate);
    w.CGST_RATE = rateText(l.cgstRate);
    w.SGST_RATE = rateText(l.sgstRate);
    return w;
}

// The request with only `kept` of the run's blank rows.
namedreport::Request withPadding(const BillPrint& p, int kept)
{
    namedreport::Request r = p.request;
    r.rows = RecordSet(p.run.rows.fields());
    const int rows = p.run.rows.rowCount() - p.run.padding + kept;
    for (int i = 0; i < rows; ++i) {
        QVariantList values;
        for (int f = 0; f < p.run.rows.fieldCount(); ++f)
            values << p.run.rows.value(i, f);
        r.rows.addRow(values);
    }
    return r;
}

// The blank rows fill the body's last page, never past it: padding that would carry
// the totals onto a page of their own (a one-line bill with many body lines set) is cut
// back to the most rows that keep the pages the lines need. A bill whose pages cannot
// be laid out keeps its padding; the print says why.
void fitPadding(BillPrint& p, const RptSettings& s)
{
    if (p.run.padding == 0)
        return;
    const auto pages = [&](int kept) {
        const auto laid = namedreport::pages(withPadding(p, kept), s);
        return laid ? int(laid->pages.size()) : -1;
    };
    const int needed = pages(0);
    if (needed < 0 || pages(p.run.padding) == needed)
        return;
    int fits = 0, past = p.run.padding;
    while (past - fits > 1) {
        const int mid = (fits + past) / 2;
        (pages(mid) == needed ? fits : past) = mid;
    }
    p.request = withPadding(p, fits);
    p.run.rows = p.request.rows;
    p.run.padding = fits;
}

} // namespace

Result<BillPrint> billPrint(qint64 number, const BillDocument& bill, const InvoiceLook& look, const FirmTexts& firm,
                            const RptSettings& s, QSqlDatabase db)
{
    const TradingKind& kind = bill.kind();
    const TradingBill& b = bill.bill();
    // The bill's figures as its save works them out: the lines they return carry each
    // line's taxes and each sundry's amount, which the invoice prints.
    BillLines worked;
    const BillFigures f = bill.figures(&worked);
    const ItemTotals& totals = f.items;

    std::vector<WorkLine> lines;
    int stored = 0;
    for (const BillLine& l : worked.items) {
        ++stored;
        lines.push_back(printedLine(b.items[size_t(l.row - 1)], l, lineSl(kind, l.row, stored), totals.igst));
    }
    // A sundry's amount prints as the save stores it: grouped when it was worked out or
    // typed as a number, else as typed.
    std::vector<SundryRow> sundries = b.sundries;
    for (const BillSundry& n : worked.sundries)
        if (n.shownGrouped())
            sundries[size_t(n.row - 1)].cell[SundryAmount] = grouped(n.amount.rupees());

    const money::Paise payment = f.payment;
    const money::Paise dues = f.dues;

    InvoiceInput in;
    in.layout = invoiceLayout(b.taxClass, s.RPT_NO);
    in.billNo = QString::number(number);
    in.withPartyBill = kind.keepsPartyBill;
    in.partyBill = bill.partyBill;
    in.taxType = b.taxClass;
    in.payMode = bill.payAccount;
    in.date = bill.date;
    in.party = b.party;
    in.printName = look.printsPartyName;
    in.firm = firm;
    in.totals = totals;
    in.itemsTotalText = summaryTexts(totals).itemsTotal;
    in.hasSundry = std::any_of(b.sundries.begin(), b.sundries.end(), [](const SundryRow& r) { return r.named(); });
    in.summary = summaryLines(sundries, f.net, payment, dues - bill.paidByVouchers, s.D_RPT_DUE_PT > 0);
    in.gstTitle = look.title;
    in.formCTitle = look.formCTitle;
    in.noteWord = look.noteWord;
    in.asksPartyToPay = look.asksPartyToPay;
    in.exchangeTerm = look.exchangeTerm;
    in.words = rupeesOnly(billWords(db, f.net));
    // Where the priced rows are the lines, a line without a name is stored and printed.
    PrintStyle style = look.style;
    style.unnamedLinesPrint = kind.lineRule != LineRule::Described;
    Result<PrintLines> body = PRINTDATA(lines, {s.DBDL, s.DTCU, s.DLIPID}, style);
    if (!body)
        return body.status();
    in.body = std::move(*body);
    in.dbDl = s.DBDL;
    in.dftm = s.DFTM;
    in.dHECA = s.DHECA;
    in.logo = s.D_LOGO_P;

    BillPrint out;
    out.run = fillInvoice(in);
    out.request = {out.run.layout, out.run.rows, out.run.captions, s.DFTM, {}, out.run.tops};
    if (out.run.logo)
        out.request.pictures << namedreport::Picture{QStringLiteral("image1"), {}, s.CP_LOGO_FL_NAME}; // in the layout's frame
    fitPadding(out, s);
    return out;
}

} // namespace trading
