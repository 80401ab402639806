#include "trading/bill/bill_store.h"

#include "common/document/billload.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "trading/bill/bill_postings.h"
#include "trading/bill/bill_totals.h"
#include "trading/bill/trading_store.h"
#include "users/rights.h"

#include <QSqlRecord>
#include <algorithm>

namespace trading {

namespace {

using db::Blank;

QString orBlank(const QString& text) { return text.isEmpty() ? Blank : text; }
// A text stored as it stands; an empty one as empty text, never as no value.
QString text(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }
// A rate as stored: one below 0 is kept as 0.
double storedRate(double rate) { return qMax(rate, 0.0); }

// The GST layout: every line keeps its working line's figures, its units and its three
// rates; the sundries have rows of their own; the totals keep the four tax slots with
// their state and central halves.
namespace gst {

// The values every line of the bill repeats.
db::Values headerValues(qint64 billNo, const BillDocument& b)
{
    const TradingKind& kind = b.kind();
    const Party& p = b.party();
    db::Values v{{"BILL_NO", billNo},          {"BILL_DT", b.date},        {"TIME", text(b.time)},
                 {"TBL_NO", "1"},              {"WT_NAME", orBlank(p.name)}, {"ICODE", QStringLiteral("")},
                 {"DFNAME", orBlank(p.add1)},  {"DAD1", orBlank(p.add2)},  {"DCLASS", text(b.taxClass())},
                 {"BL_REM", Blank},            {"DAD3", orBlank(p.add3)},  {"TEL", text(p.PartyTel)},
                 {"MOBILE", text(p.PartyMobile)},    {"FAX", text(p.PartyFax)},        {"EMAIL", text(p.PartyEmail)},
                 {"LST", text(p.PartyLst)},          {"CST", text(p.PartyCst)},        {"TIN", text(p.PartyTin)},
                 {kind.spareColumn, Blank}};
    if (kind.keepsPartyBill)
        v << db::Values{{"d_pty_bill", orBlank(b.partyBill)}};
    return v;
}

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
db::Values sundryValues(qint64 billNo, const BillDocument& b, int sl, const SundryRow& s, const BillSundry& n)
{
    return {{"BILL_NO", billNo},
            {"BILL_DT", b.date},
            {"WT_NAME", orBlank(b.party().name)},
            {"SL", sl},
            {"DES1", text(s.cell[SundryName])},
            {"DES2", orBlank(s.cell[SundryAt])},
            {"DES3", orBlank(sundryMark(s.SUN_EF))},
            {"DES4", orBlank(n.shownGrouped() ? grouped(n.amount.rupees()) : s.cell[SundryAmount])},
            {"DES5", text(s.SUN_TYPE)},
            {"DES6", text(s.SUN_EF)}};
}

// The totals row. PAYMENT is all that was paid on the bill, the bill's own payment and
// what vouchers paid on it, and DUES the net less both; the party's address and values
// stand here too, for a bill of sundries only has no line to keep them.
db::Values totalsValues(qint64 billNo, const BillDocument& b, const BillFigures& f, money::Paise byVouchers)
{
    const TradingKind& kind = b.kind();
    const Party& p = b.party();
    db::Values v{{"BILL_NO", billNo},         {"BILL_DT", b.date},    {"WT_NAME", orBlank(p.name)},
                 {"GROSS", f.gross.rupees()},   {"NET_AMOUNT", f.net.rupees()}, {"PAY_MODE", orBlank(b.payAccount)},
                 {"PAYMENT", (f.payment + byVouchers).rupees()},
                 {"DUES", (f.dues - byVouchers).rupees()},    {"BL_REM", Blank},
                 {"DCLASS", text(b.taxClass())},
                 {"LST", text(p.PartyLst)}, {"SUN_TOT", f.sundryTotal.rupees()},
                 {"DFNAME", orBlank(p.add1)},  {"DAD1", orBlank(p.add2)},  {"DAD3", orBlank(p.add3)},
                 {"TEL", text(p.PartyTel)},    {"MOBILE", text(p.PartyMobile)}, {"FAX", text(p.PartyFax)},
                 {"EMAIL", text(p.PartyEmail)}, {"CST", text(p.PartyCst)}, {"TIN", text(p.PartyTin)}};
    if (kind.keepsPartyBill)
        v << db::Values{{"d_pty_bill", orBlank(b.partyBill)}};
    if (kind.vouchersPay)
        v << db::Values{{"VCH_PAID", byVouchers.rupees()}};
    for (int k = 0; k < TaxSlots; ++k) {
        const TaxSlot& slot = f.items.rates[size_t(k)];
        const QString n = QString::number(k + 1);
        v << db::Values{{"DTX" + n + "_ON", slot.taxable.rupees()},
                        {"DTX" + n + "_PER", slot.rate},
                        {"DTX" + n + "_AMT", slot.tax.rupees()},
                        {"DTX" + n + "_PER2", slot.sgstRate},
                        {"DTX" + n + "_AMT2", slot.sgstTax.rupees()}};
    }
    return v;
}

// The rows as the shared trading save writes them; `lines` are the bill's lines with
// the taxes and the sundries' amounts the figures wrote in, which the rows store.
void layOut(BillRows& rows, const BillDocument& b, const BillLines& lines)
{
    rows.sundryCount = int(lines.sundries.size());
    // What every line repeats is worked out once for the number the bill is stored under.
    rows.line = [&b, head = db::Values(), headNo = qint64(-1)](qint64 billNo, int sl, const BillLine& l) mutable {
        if (headNo != billNo) {
            head = headerValues(billNo, b);
            headNo = billNo;
        }
        return lineValues(head, sl, b.items()[size_t(l.row - 1)], l);
    };
    rows.sundries = [&b, &lines](qint64 billNo) {
        std::vector<db::Values> out;
        int sl = 0;
        for (const BillSundry& n : lines.sundries)
            out.push_back(sundryValues(billNo, b, ++sl, b.bill().sundries[size_t(n.row - 1)], n));
        return out;
    };
    rows.totals = [&b, &rows](qint64 billNo, money::Paise byVouchers) {
        return totalsValues(billNo, b, rows.figures, byVouchers);
    };
}

} // namespace gst

// The VAT layout: a line keeps its description, quantity, rate, amount and VAT rate,
// and the bill's freight sign (VatMark), freight and discount percent; the totals keep
// the discount, the CST, the freight, the party bill's date, the bank and narration,
// and the slabs; there are no sundries.
namespace vat {

// The party's bill number lives in d_pty_bill where the table has it, else in noteS.
QString partyBillColumn(const TradingKind& k)
{
    return k.keepsPartyBill ? QStringLiteral("d_pty_bill") : QStringLiteral("noteS");
}

db::Values lineValues(qint64 billNo, int sl, const BillDocument& b, const BillFigures& f, const BillLine& l)
{
    const TradingKind& k = b.kind();
    const ItemRow& row = b.items()[size_t(l.row - 1)];
    const Party& p = b.party();
    db::Values v{{"BILL_NO", billNo},       {"BILL_DT", b.date},        {"TIME", text(b.time)},
                 {"TBL_NO", "1"},           {"WT_NAME", orBlank(p.name)}, {"SL", sl},
                 {"ICODE", QStringLiteral("")}, {"ITEM", orBlank(row.cell[Description])},
                 {"QTY", l.qty},  {"RATE", l.rate.rupees()},
                 {"AMOUNT", l.amount.rupees()}, {"TAX", storedRate(l.igstRate)},
                 {"DFNAME", orBlank(p.add1)}, {"DAD1", orBlank(p.add2)}, {"DCLASS", text(b.taxClass())},
                 {"BL_REM", Blank},         {"DAD3", orBlank(p.add3)},  {"TEL", text(p.PartyTel)},
                 {"MOBILE", text(p.PartyMobile)}, {"FAX", text(p.PartyFax)}, {"EMAIL", text(p.PartyEmail)},
                 {"LST", text(p.PartyLst)}, {"CST", text(p.PartyCst)},  {"TIN", text(p.PartyTin)},
                 {VatMark, f.freightSign},  {"framt", f.freight.rupees()}, {"Dsdisp", f.discPercent},
                 {"DIT_SL", orBlank(row.cell[Serial])}, {k.spareColumn, Blank}};
    if (k.keepsPartyBill)
        v << qMakePair(QStringLiteral("d_pty_bill"), QVariant(orBlank(b.partyBill)));
    return v;
}

// PAYMENT is all that was paid on the bill (its own payment and what vouchers paid on
// it) and DUES the net less both, as on the GST layout.
db::Values totalsValues(qint64 billNo, const BillDocument& b, const BillFigures& f, money::Paise byVouchers)
{
    const TradingKind& k = b.kind();
    db::Values v{{"BILL_NO", billNo},      {"BILL_DT", b.date},       {"WT_NAME", orBlank(b.party().name)},
                 {"GROSS", f.gross.rupees()}, {"NET_AMOUNT", f.net.rupees()}, {"PAY_MODE", orBlank(b.payAccount)},
                 {"PAYMENT", (f.payment + byVouchers).rupees()},
                 {"DUES", (f.dues - byVouchers).rupees()},  {"BL_REM", Blank},
                 {"TIME", text(b.time)},   {"discp", f.discPercent},  {"discount", f.discount.rupees()},
                 {"sv_amt", f.cst.rupees()}, {"TX_PER", f.cstPercent},      {partyBillColumn(k), orBlank(b.partyBill)},
                 {"DNARR", orBlank(b.narration)}, {"TIN", text(b.party().PartyTin)}, {"DBANK", orBlank(b.bank)},
                 {"DBKDT", orBlank(b.partyBillDate)}, {"framt", f.freight.rupees()}, {"DCLASS", text(b.taxClass())},
                 {"LST", text(b.party().PartyLst)}};
    for (int i = 0; i < TaxSlots; ++i) {
        const TaxSlot& s = f.items.rates[size_t(i)];
        const QString n = QString::number(i + 1);
        v << db::Values{{"DTX" + n + "_ON", s.taxable.rupees()}, {"DTX" + n + "_PER", s.rate},
                        {"DTX" + n + "_AMT", s.tax.rupees()}};
    }
    if (k.vouchersPay)
        v << db::Values{{"VCH_PAID", byVouchers.rupees()}};
    return v;
}

// The bill's account takes the net to the paisa, the payment account the payment and
// the party the dues, ROUND OFF what the whole-rupee net added or took off; the payment
// and party rows name the party's bill.
void layOut(BillRows& rows, const BillDocument& b)
{
    rows.payAccount = b.payAccount.trimmed();
    rows.line = [&b, &rows](qint64 billNo, int sl, const BillLine& l) {
        return lineValues(billNo, sl, b, rows.figures, l);
    };
    rows.totals = [&b, &rows](qint64 billNo, money::Paise byVouchers) {
        return totalsValues(billNo, b, rows.figures, byVouchers);
    };
    rows.postingNarration = orBlank(b.partyBill);
}

} // namespace vat

// The time a stored bill was first saved at, from its first line; empty for none.
Result<QString> storedTime(db::Tx& tx, const TradingKind& kind, int yearCode, qint64 billNo)
{
    const auto row = db::selectFirst(tx.db(), db::TableRef::year(yearCode, kind.linesTable),
                                     {{"TIME"}, {db::eq(QStringLiteral("BILL_NO"), billNo)}});
    if (!row)
        return row.status();
    return row->has_value() ? billload::storedText((**row).value(0)) : QString();
}

// The rows of the bill in its kind's layout. `lines` are the lines as the bill read them;
// the figures write each line's taxes and each sundry's worked-out amount into them,
// which the rows then store.
void layOut(BillRows& rows, const BillDocument& b, BillLines& lines)
{
    rows.date = b.date;
    rows.proposedNo = b.proposedNo;
    rows.payAccount = b.payAccount;
    rows.figures = b.figures(&lines);
    rows.lines = lines.items;
    if (b.kind().layout == BillLayout::Vat)
        vat::layOut(rows, b);
    else
        gst::layOut(rows, b, lines);
}

Result<SavedBill> write(db::Tx& tx, int yearCode, const BillDocument& typed, billnumber::LoadedFrom loaded)
{
    // A bill saved again keeps the time it was made at, as it keeps its date: a re-save
    // on any day writes the same rows.
    BillDocument b = typed;
    if (loaded.any()) {
        const auto time = storedTime(tx, b.kind(), yearCode, loaded.number());
        if (!time)
            return time.status();
        if (!time->isEmpty())
            b.time = *time;
    }
    BillLines lines;
    BillRows rows;
    layOut(rows, b, lines);
    const auto number = writeTradingBill(tx, b.kind(), yearCode, rows, loaded);
    if (!number)
        return number.status();
    return SavedBill{*number, rows.figures, int(rows.lines.size()), rows.sundryCount};
}

// A stored figure as the number the column holds; an empty column holds 0.
double storedNumber(const QSqlRecord& r, const char* column) { return r.value(QLatin1String(column)).toDouble(); }
money::Paise storedMoney(const QSqlRecord& r, const char* column) { return money::Paise::fromRupees(storedNumber(r, column)); }

// A stored text as the box that shows it takes it.
QString columnText(const QSqlRecord& r, const char* column) { return billload::storedText(r.value(QLatin1String(column))); }
// A stored text the save wrote as one blank for an empty box.
QString unblanked(const QSqlRecord& r, const char* column)
{
    const QString t = columnText(r, column);
    return t == Blank ? QString() : t;
}

namespace gst {

// An amount as the grid shows it: Indian grouping, two decimals.
QString amountText(money::Paise amount)
{
    const double v = amount.rupees();
    return numtext::indComma(v).value_or(numtext::plainNumber(v));
}

// The header into the rows and the bill's boxes; true for a bill marked cancelled.
bool header(const QSqlRecord& r, const TradingKind& kind, TradingBill& rows, BillDocument& boxes)
{
    rows.taxClass = columnText(r, "DCLASS");
    Party& p = rows.party;
    p.name = unblanked(r, "WT_NAME");
    p.add1 = unblanked(r, "DFNAME");
    p.add2 = unblanked(r, "DAD1");
    p.add3 = unblanked(r, "DAD3");
    p.PartyTel = columnText(r, "TEL");
    p.PartyMobile = columnText(r, "MOBILE");
    p.PartyFax = columnText(r, "FAX");
    p.PartyEmail = columnText(r, "EMAIL");
    p.PartyLst = columnText(r, "LST");
    p.PartyCst = columnText(r, "CST");
    p.PartyTin = columnText(r, "TIN");
    boxes.date = numtext::fromAnyText(r.value(QStringLiteral("BILL_DT")).toString());
    if (kind.keepsPartyBill)
        boxes.partyBill = unblanked(r, "d_pty_bill");
    return columnText(r, "BL_REM") == QLatin1String("CANCEL");
}

// A stored line's figures, as the save was handed them.
BillLine storedLine(const QSqlRecord& r, int row)
{
    BillLine l;
    l.row = row;
    l.qty = storedNumber(r, "QTY");
    l.rate = storedMoney(r, "RATE");
    l.amount = storedMoney(r, "AMOUNT");
    l.igstRate = storedNumber(r, "TAX");
    l.cgstRate = storedNumber(r, "D_CGST_P");
    l.sgstRate = storedNumber(r, "D_SGST_P");
    l.beforeDiscount = storedNumber(r, "Dbfd_rate");
    l.afterDiscount = storedMoney(r, "DAfd_rate");
    l.discountPercent = storedNumber(r, "Dsdisp");
    l.discountAmount = storedMoney(r, "DDIS_AMT");
    l.taxAmount = storedMoney(r, "DTAX_AMT");
    l.conversion = storedNumber(r, "DCNVF");
    l.priceExTax = storedMoney(r, "dpr_ex_tx");
    l.qty2nd = storedNumber(r, "dQTY_2ND_UN");
    l.rate2nd = storedNumber(r, "DRATE_2ND_UN");
    l.afterDiscount2nd = storedMoney(r, "RAFD_2ND_UN");
    return l;
}

// A stored line's row as the grid shows it, its figure cells from the line's figures.
ItemRow itemRow(const QSqlRecord& r, const BillLine& l, int sl)
{
    ItemRow row;
    row.cell[Description] = columnText(r, "ITEM");
    row.cell[Qty] = numtext::data_qt(l.qty);
    row.cell[Unit] = columnText(r, "DIST_unit");
    row.cell[Rate] = amountText(l.rate);
    row.cell[Amount] = amountText(l.amount);
    row.cell[Igst] = columnText(r, "TAX");
    row.cell[Serial] = unblanked(r, "DIT_SL");
    row.cell[Cgst] = columnText(r, "D_CGST_P");
    row.cell[Sgst] = columnText(r, "D_SGST_P");
    WorkLine& w = row.line;
    w.SL = sl;
    w.ICODE = columnText(r, "ICODE");
    w.ITEM = row.cell[Description];
    w.QTY = columnText(r, "QTY");
    w.BFD_RATE = columnText(r, "Dbfd_rate");
    w.AFD_RATE = columnText(r, "DAfd_rate");
    w.AMOUNT = columnText(r, "AMOUNT");
    w.IST_UNIT = row.cell[Unit];
    w.UNIT_2ND = columnText(r, "D2nd_unit");
    w.SDISP = columnText(r, "Dsdisp");
    w.DIS_AMT = columnText(r, "DDIS_AMT");
    w.TAXP = row.cell[Igst];
    w.TAX_AMT = columnText(r, "DTAX_AMT");
    w.CNVF = columnText(r, "DCNVF");
    w.CNVF_TY = columnText(r, "DCNV_TY");
    w.PR_EX_TX = columnText(r, "dpr_ex_tx");
    w.PR_EX_TX_AMT = columnText(r, "DPR_EX_TX_AMT");
    w.QTY_2ND = columnText(r, "dQTY_2ND_UN");
    w.RATE_2ND_UN = columnText(r, "DRATE_2ND_UN");
    w.RAFD_2ND_UN = columnText(r, "RAFD_2ND_UN");
    w.CGST_RATE = row.cell[Cgst];
    w.SGST_RATE = row.cell[Sgst];
    w.CGST_AMOUNT = columnText(r, "D_CGST_AMT");
    w.SGST_AMOUNT = columnText(r, "D_SGST_AMT");
    w.HSN_CODE = columnText(r, "D_HSN_CODE");
    w.P_SL_NO = row.cell[Serial];
    return row;
}

SundryRow sundryRow(const QSqlRecord& r)
{
    SundryRow s;
    s.cell[SundryName] = columnText(r, "DES1");
    s.cell[SundryAt] = unblanked(r, "DES2");
    s.cell[SundryAmount] = unblanked(r, "DES4");
    s.SUN_NAME = s.cell[SundryName];
    s.SUN_TYPE = columnText(r, "DES5");
    s.SUN_EF = columnText(r, "DES6");
    // The mark beside "@" is the effect's, whatever text an older row kept there.
    s.cell[SundryPercent] = sundryMark(s.SUN_EF);
    s.SUN_PER = s.cell[SundryAt];
    s.SUN_AMT = s.cell[SundryAmount];
    return s;
}

Result<LoadedTradingBill> load(QSqlDatabase db, const TradingKind& kind, int yearCode, qint64 billNo,
                               const billload::StoredBill& rows)
{
    const auto sundries = db::select(db, db::TableRef::year(yearCode, kind.sundryTable),
                                     {{}, {db::eq(QStringLiteral("BILL_NO"), billNo)}, {QStringLiteral("SL")}});
    if (!sundries)
        return sundries.status();
    LoadedTradingBill out;
    out.bill = BillDocument(kind);
    BillDocument& doc = out.bill;
    doc.proposedNo = billNo;
    TradingBill bill;
    out.found = !rows.lines.isEmpty();
    // A bill of sundries only has no line: its totals row keeps the same header.
    if (out.found)
        out.cancelled = header(rows.lines.first(), kind, bill, doc);
    else if (rows.totals)
        out.cancelled = header(*rows.totals, kind, bill, doc);
    // Each stored line's figures by the grid row it goes back on.
    std::vector<std::optional<BillLine>> stood(ItemRows);
    for (int i = 0; i < rows.lines.size() && i < ItemRows; ++i) {
        // A kind that stores a line under its grid row puts it back on that row.
        const int sl = rows.lines[i].value(QStringLiteral("SL")).toInt();
        const int row = kind.slIsGridRow && sl >= 1 && sl <= ItemRows ? sl : i + 1;
        const BillLine& l = stood[size_t(row - 1)].emplace(storedLine(rows.lines[i], row));
        bill.items[size_t(row - 1)] = itemRow(rows.lines[i], l, row);
    }
    for (int i = 0; i < sundries->size() && i < SundryRows; ++i)
        bill.sundries[size_t(i)] = sundryRow((*sundries)[i]);
    // The lines are the rows the kind's rule counts, as the screen hands them; a sundry's
    // figures are the texts its row keeps, read as its cells read them.
    BillLines lines;
    for (int row : lineRows(kind.lineRule, bill.items)) {
        BillLine l = stood[size_t(row - 1)].value_or(BillLine{});
        l.row = row;
        lines.items.push_back(l);
    }
    lines.sundries = readSundries(bill.sundries, &lines.refusal);
    BillDocument loaded(kind, std::move(bill), std::move(lines));
    loaded.proposedNo = doc.proposedNo;
    loaded.date = doc.date;
    loaded.partyBill = doc.partyBill;
    doc = std::move(loaded);
    if (rows.totals) {
        const QSqlRecord& t = *rows.totals;
        out.hasTotals = true;
        doc.payAccount = unblanked(t, "PAY_MODE");
        // The payment box holds what the bill took itself; vouchers posted the rest.
        doc.paidByVouchers = paidByVouchers(t, kind);
        const money::Paise own =
            money::Paise::fromRupees(t.value(QStringLiteral("PAYMENT")).toDouble()) - doc.paidByVouchers;
        doc.setCharges({.payment = money::Paise::wholeRupees(numtext::toInt32(own.rupees()).value_or(0))});
    }
    return out;
}

} // namespace gst

namespace vat {

// A stored blank comes back as the empty box it was saved from.
QString shown(const QVariant& v) { return v.toString() == Blank ? QString() : billload::storedText(v); }

LoadedTradingBill load(const TradingKind& kind, qint64 billNo, const billload::StoredBill& rows)
{
    LoadedTradingBill out;
    out.found = true;
    out.bill = BillDocument(kind);
    BillDocument& doc = out.bill;
    doc.proposedNo = billNo;
    const QSqlRecord& head = rows.lines.first();
    out.cancelled = shown(head.value("BL_REM")) == QLatin1String("CANCEL");
    doc.date = numtext::fromAnyText(head.value("BILL_DT").toString());
    doc.time = head.value("TIME").toString();
    TradingBill bill;
    // The contacts come back as stored (the account's blank included), as the save
    // writes them, so an unchanged re-save writes the same row.
    const auto kept = [&head](const char* column) { return columnText(head, column); };
    bill.party = Party{shown(head.value("WT_NAME")), shown(head.value("DFNAME")), shown(head.value("DAD1")),
                       shown(head.value("DAD3")), kept("TEL"), kept("FAX"), kept("MOBILE"), kept("EMAIL"),
                       kept("LST"), kept("CST"), kept("TIN")};
    bill.taxClass = shown(head.value("DCLASS"));
    BillCharges charges;
    if (const QString sign = shown(head.value(VatMark)); !sign.isEmpty())
        charges.freightSign = sign;
    std::vector<std::optional<BillLine>> stood(ItemRows);
    for (const QSqlRecord& r : rows.lines) {
        // A line goes back on the grid row it was stored from.
        const int at = std::clamp(r.value("SL").toInt(), 1, ItemRows);
        ItemRow& row = bill.items[size_t(at - 1)];
        BillLine& l = stood[size_t(at - 1)].emplace();
        l.row = at;
        l.qty = storedNumber(r, "QTY");
        l.rate = storedMoney(r, "RATE");
        l.amount = storedMoney(r, "AMOUNT");
        l.igstRate = storedNumber(r, "TAX");
        // The grid shows the line's figures; a column the row left empty stays an empty cell.
        const auto figure = [&r](const char* c, double v, bool money) {
            return r.value(c).isNull() ? QString() : numtext::gridCellText(v, money);
        };
        row = ItemRow();
        row.cell[Description] = shown(r.value("ITEM"));
        row.cell[Qty] = figure("QTY", l.qty, false);
        row.cell[Rate] = figure("RATE", l.rate.rupees(), true);
        row.cell[Amount] = figure("AMOUNT", l.amount.rupees(), true);
        row.cell[Igst] = numtext::percentText(l.igstRate);
        row.cell[Serial] = shown(r.value("DIT_SL"));
    }
    // The lines are the rows the kind's rule counts, each with its stored figures.
    BillLines lines;
    for (int at : lineRows(kind.lineRule, bill.items)) {
        BillLine l = stood[size_t(at - 1)].value_or(BillLine{});
        l.row = at;
        lines.items.push_back(l);
    }
    BillDocument loaded(kind, std::move(bill), std::move(lines));
    loaded.proposedNo = doc.proposedNo;
    loaded.date = doc.date;
    loaded.time = doc.time;
    doc = std::move(loaded);
    if (const auto& t = rows.totals) {
        out.hasTotals = true;
        // The figures come back as stored, each as the box reads it (none below 0).
        charges.discPercent = std::max(t->value("discp").toDouble(), 0.0);
        charges.cstPercent = std::max(t->value("TX_PER").toDouble(), 0.0);
        charges.freight = std::max(money::Paise::fromRupees(t->value("framt").toDouble()), money::Paise());
        doc.paidByVouchers = paidByVouchers(*t, kind);
        const money::Paise own = money::Paise::fromRupees(t->value("PAYMENT").toDouble()) - doc.paidByVouchers;
        charges.payment = std::max(money::Paise::wholeRupees(qRound64(own.rupees())), money::Paise());
        doc.payAccount = shown(t->value("PAY_MODE"));
        doc.partyBill = shown(t->value(partyBillColumn(kind)));
        doc.partyBillDate = shown(t->value("DBKDT"));
        doc.bank = shown(t->value("DBANK"));
        doc.narration = shown(t->value("DNARR"));
    }
    doc.setCharges(std::move(charges));
    return out;
}

} // namespace vat

} // namespace

Result<SavedBill> saveTradingBill(db::Tx& tx, int yearCode, const BillDocument& bill, billnumber::LoadedFrom loaded)
{
    if (!bill.hasKind())
        return Result<SavedBill>::refusal(NoBillLine);
    // A cell or box that is no number is refused before anything is written.
    if (const CellRefusal r = bill.refusal(); r.refused())
        return Result<SavedBill>::refusal(r.text, r.row > 0 ? refusedLine(r.row) : r.box);
    // Each line and sundry stands on a row of its own grid, whoever handed them in.
    for (const BillLine& l : bill.lines().items)
        if (l.row < 1 || l.row > ItemRows)
            return Result<SavedBill>::refusal(QStringLiteral("LINE %1 IS NO ROW OF THE BILL").arg(l.row));
    for (const BillSundry& n : bill.lines().sundries)
        if (n.row < 1 || n.row > SundryRows)
            return Result<SavedBill>::refusal(QStringLiteral("BILL SUNDRY %1 IS NO ROW OF THE BILL").arg(n.row));
    // A line's second-unit figures are what its quantity and prices give, whatever path
    // wrote them; a line with no quantity is told so first, for its second-unit figures
    // follow from the quantity the clerk has yet to type.
    if (bill.kind().layout == BillLayout::Gst)
        for (const BillLine& l : bill.lines().items)
            if (const QString r = !(l.qty > 0) ? lineRefusal(l)
                                                : secondUnitRefusal(l, bill.items()[size_t(l.row - 1)].line); !r.isEmpty())
                return Result<SavedBill>::refusal(r, refusedLine(l.row));
    return db::oneStep(tx, db::StepLeads::failuresOnly(bill.kind().notSaved),
                       [&](db::Tx& inner) { return write(inner, yearCode, bill, loaded); });
}

std::vector<db::Values> tradingLineRows(const BillDocument& bill, qint64 billNo)
{
    BillLines lines;
    BillRows rows;
    layOut(rows, bill, lines);
    std::vector<db::Values> out;
    int sl = 0;
    for (const BillLine& l : rows.lines)
        out.push_back(rows.line(billNo, ++sl, l));
    return out;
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

Result<LoadedTradingBill> loadTradingBill(QSqlDatabase db, const TradingKind& kind, int yearCode, qint64 billNo)
{
    const auto rows = billload::readStoredBill(db, yearCode, {kind.linesTable, kind.totalsTable}, billNo);
    if (!rows)
        return rows.status();
    // The layout its lines were stored by: a VAT bill's carry the freight sign.
    const bool vatRows = !rows->lines.isEmpty() && isVatLine(rows->lines.first().value(VatMark));
    if (kind.layout == BillLayout::Vat) {
        if (!vatRows)
            return LoadedTradingBill{};
        return vat::load(kind, billNo, *rows);
    }
    if (vatRows)
        return LoadedTradingBill{};
    return gst::load(db, kind, yearCode, billNo, *rows);
}

Result<deletewords::Named> tradingBillNamed(QSqlDatabase db, const TradingKind& kind, int yearCode, qint64 billNo)
{
    const auto loaded = loadTradingBill(db, kind, yearCode, billNo);
    if (!loaded)
        return loaded.status();
    if (!loaded->found)
        return deletewords::Named{QStringLiteral("%1 NO. %2").arg(kind.what).arg(billNo)};
    const BillDocument& bill = loaded->bill;
    const BillFigures figures = bill.figures();
    deletewords::Named named = deletewords::document(kind.what, billNo, bill.party().name, figures.roundedNet);
    named.paid = figures.payment;
    named.paidBy = bill.payAccount;
    if (bill.paidByVouchers.isPositive())
        named.note = QStringLiteral("\nPAYMENT VOUCHERS ALSO PAID %1 ON IT").arg(numtext::moneyText(bill.paidByVouchers));
    return named;
}

} // namespace trading
