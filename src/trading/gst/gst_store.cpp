#include "trading/gst/gst_store.h"

#include "core/money.h"
#include "db/sql.h"
#include "trading/bill/bill_figures.h"
#include "trading/bill/bill_totals.h"
#include "users/rights.h"


namespace trading {

namespace {

using db::Blank;


QString orBlank(const QString& text) { return text.isEmpty() ? Blank : text; }
// A text stored as it stands; an empty one as empty text, never as no value.
QString text(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

// The values every line of the bill repeats.
db::Values headerValues(const TradingKind& kind, qint64 billNo, const GstBill& b)
{
    const Party& p = b.bill().party;
    db::Values v{{"BILL_NO", billNo},          {"BILL_DT", b.head.date},        {"TIME", text(b.head.time)},
                 {"TBL_NO", "1"},              {"WT_NAME", orBlank(p.name)}, {"ICODE", QStringLiteral("")},
                 {"DFNAME", orBlank(p.add1)},  {"DAD1", orBlank(p.add2)},  {"DCLASS", text(b.bill().taxClass)},
                 {"BL_REM", Blank},            {"DAD3", orBlank(p.add3)},  {"TEL", text(p.PartyTel)},
                 {"MOBILE", text(p.PartyMobile)},    {"FAX", text(p.PartyFax)},        {"EMAIL", text(p.PartyEmail)},
                 {"LST", text(p.PartyLst)},          {"CST", text(p.PartyCst)},        {"TIN", text(p.PartyTin)},
                 {kind.spareColumn, Blank}};
    if (kind.keepsPartyBill)
        v << db::Values{{"d_pty_bill", orBlank(b.head.partyBill)}};
    return v;
}

// A rate as stored: one below 0 is kept as 0.
double storedRate(double rate) { return qMax(rate, 0.0); }

db::Values lineValues(const db::Values& head, int sl, const ItemRow& r, const BillLine& l)
{
    const WorkLine& w = r.line;
    db::Values v = head;
    v << db::Values{{"SL", sl},
                    {"ITEM", orBlank(r.cell[Description])},
                    {"QTY", l.qty},
                    {"RATE", l.rate.rupees()},
                    {"AMOUNT", l.amount.rupees()},
                    {"TAX", storedRate(l.igstRate)},
                    {"DIT_SL", orBlank(r.cell[Serial])},
                    {"Dbfd_rate", l.beforeDiscount},
                    {"DAfd_rate", l.afterDiscount.rupees()},
                    {"DIST_unit", text(w.IST_UNIT)},
                    {"D2nd_unit", text(w.UNIT_2ND)},
                    {"Dsdisp", l.discountPercent},
                    {"DDIS_AMT", l.discountAmount.rupees()},
                    {"DTAX_AMT", l.taxAmount.rupees()},
                    {"DCNVF", l.conversion},
                    {"DCNV_TY", text(w.CNVF_TY)},
                    {"dpr_ex_tx", l.priceExTax.rupees()},
                    {"DPR_EX_TX_AMT", l.amount.rupees()},
                    {"dQTY_2ND_UN", l.qty2nd},
                    {"DRATE_2ND_UN", l.rate2nd},
                    {"RAFD_2ND_UN", l.afterDiscount2nd.rupees()},
                    {"D_SGST_P", storedRate(l.sgstRate)},
                    {"D_CGST_P", storedRate(l.cgstRate)},
                    {"D_SGST_AMT", l.sgstTax.rupees()},
                    {"D_CGST_AMT", l.cgstTax.rupees()},
                    {"D_HSN_CODE", text(w.HSN_CODE)}};
    return v;
}

// A sundry's amount is stored as the text the screen shows: grouped when it was worked
// out or typed as a number, else as typed.
db::Values sundryValues(qint64 billNo, const GstBill& b, int sl, const SundryRow& s, const BillSundry& n)
{
    return {{"BILL_NO", billNo},
            {"BILL_DT", b.head.date},
            {"WT_NAME", orBlank(b.bill().party.name)},
            {"SL", sl},
            {"DES1", text(s.cell[SundryName])},
            {"DES2", orBlank(s.cell[SundryAt])},
            {"DES3", orBlank(s.cell[SundryPercent])},
            {"DES4", orBlank(n.shownGrouped() ? grouped(n.amount.rupees()) : s.cell[SundryAmount])},
            {"DES5", text(s.SUN_TYPE)},
            {"DES6", text(s.SUN_EF)}};
}

// The totals row. PAYMENT is all that was paid on the bill, the bill's own payment and
// what vouchers paid on it, and DUES the net less both; the party's address and values
// stand here too, for a bill of sundries only has no line to keep them.
db::Values totalsValues(const TradingKind& kind, const SavedGstBill& s, const GstBill& b, const ItemTotals& t,
                        money::Paise sundryTotal, money::Paise payment, money::Paise dues, money::Paise byVouchers)
{
    const Party& p = b.bill().party;
    db::Values v{{"BILL_NO", s.billNo},         {"BILL_DT", b.head.date},    {"WT_NAME", orBlank(p.name)},
                 {"GROSS", s.gross.rupees()},   {"NET_AMOUNT", s.net.rupees()}, {"PAY_MODE", orBlank(b.head.payAccount)},
                 {"PAYMENT", (payment + byVouchers).rupees()},
                 {"DUES", (dues - byVouchers).rupees()},    {"BL_REM", Blank},
                 {"DCLASS", text(b.bill().taxClass)},
                 {"LST", text(p.PartyLst)}, {"SUN_TOT", sundryTotal.rupees()},
                 {"DFNAME", orBlank(p.add1)},  {"DAD1", orBlank(p.add2)},  {"DAD3", orBlank(p.add3)},
                 {"TEL", text(p.PartyTel)},    {"MOBILE", text(p.PartyMobile)}, {"FAX", text(p.PartyFax)},
                 {"EMAIL", text(p.PartyEmail)}, {"CST", text(p.PartyCst)}, {"TIN", text(p.PartyTin)}};
    if (kind.keepsPartyBill)
        v << db::Values{{"d_pty_bill", orBlank(b.head.partyBill)}};
    if (kind.vouchersPay)
        v << db::Values{{"VCH_PAID", byVouchers.rupees()}};
    for (int k = 0; k < TaxSlots; ++k) {
        const TaxSlot& slot = t.rates[size_t(k)];
        const QString n = QString::number(k + 1);
        v << db::Values{{"DTX" + n + "_ON", slot.taxable.rupees()},
                        {"DTX" + n + "_PER", slot.rate},
                        {"DTX" + n + "_AMT", slot.tax.rupees()},
                        {"DTX" + n + "_PER2", slot.sgstRate},
                        {"DTX" + n + "_AMT2", slot.sgstTax.rupees()}};
    }
    return v;
}

Result<SavedGstBill> write(db::Tx& tx, const TradingKind& kind, int yearCode, const GstBill& b,
                           billnumber::LoadedFrom loaded)
{
    // The lines as the bill read them; the figures write each line's taxes and each
    // sundry's worked-out amount into this copy, which the rows then store.
    BillLines lines = b.lines();
    BillRows rows;
    rows.date = b.head.date;
    rows.proposedNo = b.head.proposedNo;
    rows.payAccount = b.head.payAccount;
    rows.figures = billFigures(lines, isIgst(b.bill().taxClass) ? TaxRule::Igst : TaxRule::Gst,
                               BillCharges{.payment = b.head.payment}, b.bill().party.name);
    rows.lines = lines.items;
    rows.sundryCount = int(lines.sundries.size());
    SavedGstBill s;
    s.gross = rows.figures.gross;
    s.net = rows.figures.net;
    s.dues = rows.figures.dues;
    // What every line repeats is worked out once for the number the bill is stored under.
    rows.line = [&, head = db::Values(), headNo = qint64(-1)](qint64 billNo, int sl, const BillLine& l) mutable {
        if (headNo != billNo) {
            head = headerValues(kind, billNo, b);
            headNo = billNo;
        }
        return lineValues(head, sl, b.bill().items[size_t(l.row - 1)], l);
    };
    rows.sundries = [&](qint64 billNo) {
        std::vector<db::Values> out;
        int sl = 0;
        for (const BillSundry& n : lines.sundries)
            out.push_back(sundryValues(billNo, b, ++sl, b.bill().sundries[size_t(n.row - 1)], n));
        return out;
    };
    rows.totals = [&](qint64 billNo, money::Paise byVouchers) {
        SavedGstBill numbered = s;
        numbered.billNo = billNo;
        return totalsValues(kind, numbered, b, rows.figures.items, rows.figures.sundryTotal, rows.figures.payment,
                            rows.figures.dues, byVouchers);
    };
    const auto number = writeTradingBill(tx, kind, yearCode, rows, loaded);
    if (!number)
        return number.status();
    s.billNo = *number;
    s.lines = int(rows.lines.size());
    s.sundries = rows.sundryCount;
    return s;
}

} // namespace

GstBill::GstBill(GstBillHead head, TradingBill bill, const TradingKind& kind)
    : head(std::move(head)), m_bill(std::move(bill)), m_lines(readLines(m_bill, kind.lineRule))
{
}

Result<SavedGstBill> saveTradingBill(db::Tx& tx, const TradingKind& kind, int yearCode, const GstBill& bill,
                                      billnumber::LoadedFrom loaded)
{
    return db::oneStep(tx, db::StepLeads::failuresOnly(kind.notSaved),
                       [&](db::Tx& inner) { return write(inner, kind, yearCode, bill, loaded); });
}

Status deleteTradingBill(db::Tx& tx, const TradingKind& kind, int yearCode, qint64 billNo, const QString& userName)
{
    if (const Status may = rights::check(userName, rights::Step::DeleteTradingBill); !may)
        return may;
    return db::oneStep(tx, kind.notDeleted, [&](db::Tx& inner) {
        int found = 0;
        if (Status r = deleteTradingRows(inner, kind, yearCode, billNo, &found); !r)
            return r;
        if (found == 0)
            return inner.inOwnWords(Status::failure(kind.notFound));
        return Status::success(found);
    });
}

} // namespace trading
