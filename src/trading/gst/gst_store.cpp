#include "trading/gst/gst_store.h"

#include "accounts/posting/posting.h"
#include "common/document/billload.h"
#include "core/money.h"
#include "db/sql.h"
#include "trading/bill/bill_totals.h"
#include "trading/bill/bill_postings.h"
#include "users/rights.h"

#include <algorithm>


namespace trading {

namespace {

using db::Blank;

db::TableRef table(int yearCode, const QString& base) { return db::TableRef::year(yearCode, base); }

QString orBlank(const QString& text) { return text.isEmpty() ? Blank : text; }
// A text stored as it stands; an empty one as empty text, never as no value.
QString text(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

Status cancelledCheck(QSqlDatabase db, const TradingKind& kind, int yearCode, qint64 billNo)
{
    const auto row = db::selectFirst(db, table(yearCode, kind.linesTable),
                                     {{QStringLiteral("BL_REM")}, {db::eq(QStringLiteral("BILL_NO"), billNo)}});
    if (!row)
        return row.status();
    if (row->has_value() && (*row)->value(0).toString().trimmed().compare(QLatin1String("CANCEL"), Qt::CaseInsensitive) == 0)
        return Status::refusal(billload::cancelledRefusal(kind.what, billNo));
    return Status::success();
}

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

// The groups the postings carry, read from ACCOUNT at save; the kind's account and a
// party with dues are added on first use. The postings take the dues the save worked
// out, not a second reckoning of them.
Result<BillMoney> moneyOf(db::Tx& tx, const TradingKind& kind, int yearCode, const SavedGstBill& s,
                         const GstBill& b, money::Paise payment, money::Paise dues)
{
    return tradingMoney(tx, kind, yearCode,
                        BillMoney{b.head.date, s.billNo, orBlank(b.bill().party.name), {}, s.net, payment,
                                  b.head.payAccount, {}, dues},
                        dues);
}

Result<SavedGstBill> write(db::Tx& tx, const TradingKind& kind, int yearCode, const GstBill& b,
                            billnumber::LoadedFrom loaded)
{
    if (!b.head.date.isValid())
        return Result<SavedGstBill>::refusal(DateNotCorrect, RefusedDate);
    // The lines as the bill read them; the totals write each line's taxes and each sundry's
    // worked-out amount into this copy, which the rows then store.
    BillLines lines = b.lines();
    const ItemTotals totals = itemTotals(lines.items, isIgst(b.bill().taxClass));
    if (totals.tooManyRates())
        return Result<SavedGstBill>::refusal(FifthRateText);
    const SundryTotals sums = sundryTotals(lines.sundries, totals);

    SavedGstBill s;
    const money::Paise payment = std::max(b.head.payment, money::Paise());
    s.gross = totals.TOT;
    s.net = sums.NETTOT;
    const money::Paise dues = billDues(s.net, payment);
    s.dues = dues;
    if (lines.items.empty() && lines.sundries.empty())
        return Result<SavedGstBill>::refusal(NoBillLine);
    if (payment > money::Paise() && b.head.payAccount.trimmed().isEmpty())
        return Result<SavedGstBill>::refusal(NoPaymentMode);
    for (const BillLine& l : lines.items)
        if (const QString refused = lineRefusal(l.row, l.qty, l.rate, l.amount); !refused.isEmpty())
            return Result<SavedGstBill>::refusal(refused, refusedLine(l.row));
    if (const QString refused = billRefusal({s.gross, s.net, payment, dues, b.bill().party.name});
        !refused.isEmpty())
        return Result<SavedGstBill>::refusal(refused);
    if (loaded.any())
        if (Status c = cancelledCheck(tx.db(), kind, yearCode, loaded.number()); !c)
            return c;
    if (Status c = checkTradingSave(tx, kind, yearCode, loaded, b.head.date); !c)
        return c;
    const auto number = tradingNumberAtSave(tx, kind, yearCode, b.head.proposedNo, loaded);
    if (!number)
        return number.status();
    s.billNo = *number;
    // What vouchers paid on the stored bill stays paid; the bill posts only its own payment.
    const auto byVouchers = paidByVouchers(tx.db(), kind, yearCode, s.billNo);
    if (!byVouchers)
        return byVouchers.status();
    if (Status r = removeTradingRows(tx, kind, yearCode, s.billNo); !r)
        return r;

    // Every line of the kind's rule and every named sundry is stored, wherever it stands:
    // the totals, the ledger and the print count the same ones.
    const db::Values head = headerValues(kind, s.billNo, b);
    for (const BillLine& l : lines.items) {
        ++s.lines;
        const int sl = kind.slIsGridRow ? l.row : s.lines;
        if (Status w = db::insert(tx, table(yearCode, kind.linesTable),
                                  lineValues(head, sl, b.bill().items[size_t(l.row - 1)], l));
            !w)
            return w;
    }
    for (const BillSundry& n : lines.sundries)
        if (Status w = db::insert(tx, table(yearCode, kind.sundryTable),
                                  sundryValues(s.billNo, b, ++s.sundries, b.bill().sundries[size_t(n.row - 1)], n));
            !w)
            return w;
    if (Status w = db::insert(tx, table(yearCode, kind.totalsTable),
                              totalsValues(kind, s, b, totals, sums.SNDNETTOT, payment, dues, *byVouchers));
        !w)
        return w;
    const auto m = moneyOf(tx, kind, yearCode, s, b, payment, dues);
    if (!m)
        return m.status();
    const QList<accounts::Posting> postings = tradingPostings(kind, *m);
    if (!accounts::balances(postings))
        return Result<SavedGstBill>::refusal(accounts::Unbalanced);
    if (Status p = accounts::post(tx, yearCode, postings); !p)
        return p;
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
