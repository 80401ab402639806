#include "trading/vat/vat_store.h"

#include "accounts/posting/posting.h"
#include "common/document/billload.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "trading/bill/trading_store.h"

#include <algorithm>

namespace trading {

namespace {

using db::Blank;
const QString& Mark = VatMark;

db::TableRef table(int yearCode, const QString& base) { return db::TableRef::year(yearCode, base); }
QString orBlank(const QString& t) { return t.isEmpty() ? Blank : t; }
QString text(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }
// A stored blank comes back as the empty box it was saved from.
QString shown(const QVariant& v) { return v.toString() == Blank ? QString() : billload::storedText(v); }
// The party's bill number lives in d_pty_bill where the table has it, else in noteS.
QString partyBillColumn(const VatKind& k)
{
    return k.store.keepsPartyBill ? QStringLiteral("d_pty_bill") : QStringLiteral("noteS");
}

db::Values lineValues(qint64 billNo, const VatKind& k, const VatBill& b, const VatFooter& f, const BillLine& l)
{
    const ItemRow& row = b.items()[size_t(l.row - 1)];
    const Party& p = b.party();
    db::Values v{{"BILL_NO", billNo},       {"BILL_DT", b.date},        {"TIME", text(b.time)},
                 {"TBL_NO", "1"},           {"WT_NAME", orBlank(p.name)}, {"SL", l.row},
                 {"ICODE", QStringLiteral("")}, {"ITEM", orBlank(vatCell(row, VDesc))},
                 {"QTY", l.qty},  {"RATE", l.rate.rupees()},
                 {"AMOUNT", l.amount.rupees()}, {"TAX", std::max(l.igstRate, 0.0)},
                 {"DFNAME", orBlank(p.add1)}, {"DAD1", orBlank(p.add2)}, {"DCLASS", text(b.cls)},
                 {"BL_REM", Blank},         {"DAD3", orBlank(p.add3)},  {"TEL", text(p.PartyTel)},
                 {"MOBILE", text(p.PartyMobile)}, {"FAX", text(p.PartyFax)}, {"EMAIL", text(p.PartyEmail)},
                 {"LST", text(p.PartyLst)}, {"CST", text(p.PartyCst)},  {"TIN", text(p.PartyTin)},
                 {Mark, f.frpm},            {"framt", f.framt.rupees()}, {"Dsdisp", f.DISP},
                 {"DIT_SL", orBlank(vatCell(row, VSerial))}, {k.store.spareColumn, Blank}};
    if (k.store.keepsPartyBill)
        v << qMakePair(QStringLiteral("d_pty_bill"), QVariant(orBlank(b.partyBill)));
    return v;
}

// PAYMENT is all that was paid on the bill (its own payment and what vouchers paid on
// it) and DUES the net less both, as on the GST bill.
db::Values totalsValues(qint64 billNo, const VatKind& k, const VatBill& b, const VatFooter& f, money::Paise byVouchers)
{
    db::Values v{{"BILL_NO", billNo},      {"BILL_DT", b.date},       {"WT_NAME", orBlank(b.party().name)},
                 {"GROSS", f.totals.TOT.rupees()}, {"NET_AMOUNT", f.exactNet.rupees()}, {"PAY_MODE", orBlank(b.payAccount)},
                 {"PAYMENT", (money::Paise::wholeRupees(f.payment) + byVouchers).rupees()},
                 {"DUES", (money::Paise::wholeRupees(f.dues) - byVouchers).rupees()},  {"BL_REM", Blank},
                 {"TIME", text(b.time)},   {"discp", f.DISP},         {"discount", f.DISPAM.rupees()},
                 {"sv_amt", f.CstAmt.rupees()}, {"TX_PER", f.CstPct},      {partyBillColumn(k), orBlank(b.partyBill)},
                 {"DNARR", orBlank(b.narration)}, {"TIN", text(b.party().PartyTin)}, {"DBANK", orBlank(b.bank)},
                 {"DBKDT", orBlank(b.partyBillDate)}, {"framt", f.framt.rupees()}, {"DCLASS", text(b.cls)},
                 {"LST", text(b.party().PartyLst)}};
    for (int i = 0; i < 3; ++i) {
        const TaxSlot& s = f.totals.slabs.rates[size_t(i)];
        const QString n = QString::number(i + 1);
        v << db::Values{{"DTX" + n + "_ON", s.taxable.rupees()}, {"DTX" + n + "_PER", s.rate},
                        {"DTX" + n + "_AMT", f.vatAmt[size_t(i)].rupees()}};
    }
    v << db::Values{{"DTX4_ON", f.totals.slabs.rates[3].taxable.rupees()}, {"DTX4_PER", f.totals.slabs.rates[3].rate},
                    {"DTX4_AMT", f.vatAmt[3].rupees()}};
    if (k.store.vouchersPay)
        v << db::Values{{"VCH_PAID", byVouchers.rupees()}};
    return v;
}

// The bill's account takes the net to the paisa, the payment account the payment and
// the party the dues on the other side (an excess payment on the account's side), as
// every trading bill posts; ROUND OFF takes what the whole-rupee net added or took off.
// The payment and party rows name the party's bill.
Status post(db::Tx& tx, int yearCode, const VatKind& k, const VatBill& b, const VatFooter& f, qint64 billNo)
{
    const money::Paise dues = money::Paise::wholeRupees(f.dues);
    const auto money = tradingMoney(tx, k.store, yearCode,
                                    BillMoney{b.date, billNo, orBlank(b.party().name), {},
                                              f.exactNet,
                                              money::Paise::wholeRupees(f.payment), b.payAccount.trimmed(), {}, dues},
                                    dues);
    if (!money)
        return money.status();
    QList<accounts::Posting> rows = tradingPostings(k.store, *money);
    for (int i = 1; i < rows.size(); ++i)
        if (rows[i].account != accounts::RoundOff)
            rows[i].narration = orBlank(b.partyBill);
    if (!accounts::balances(rows))
        return Status::refusal(accounts::Unbalanced);
    return accounts::post(tx, yearCode, rows);
}

Result<SavedVat> write(db::Tx& tx, int yearCode, const VatKind& k, const VatBill& b, billnumber::LoadedFrom loaded)
{
    if (!b.date.isValid())
        return Result<SavedVat>::refusal(DateNotCorrect, RefusedDate);
    SavedVat s;
    s.footer = b.footer();
    if (b.lines().empty())
        return Result<SavedVat>::refusal(NoBillLine);
    if (s.footer.payment > 0 && b.payAccount.trimmed().isEmpty())
        return Result<SavedVat>::refusal(NoPaymentMode);
    if (s.footer.totals.slabs.tooManyRates())
        return Result<SavedVat>::refusal(FifthRateText);
    for (const BillLine& l : b.lines())
        if (const QString refused = lineRefusal(l.row, l.qty, l.rate, l.amount); !refused.isEmpty())
            return Result<SavedVat>::refusal(refused, refusedLine(l.row));
    if (const QString refused = billRefusal({s.footer.totals.TOT, s.footer.exactNet,
                                             money::Paise::wholeRupees(s.footer.payment),
                                             money::Paise::wholeRupees(s.footer.dues), b.party().name});
        !refused.isEmpty())
        return Result<SavedVat>::refusal(refused);
    if (Status c = checkTradingSave(tx, k.store, yearCode, loaded, b.date); !c)
        return c;
    const auto number = tradingNumberAtSave(tx, k.store, yearCode, b.proposedNo, loaded);
    if (!number)
        return number.status();
    s.billNo = *number;
    // What vouchers paid on the stored bill stays paid; the bill posts only its own payment.
    const auto byVouchers = paidByVouchers(tx.db(), k.store, yearCode, s.billNo);
    if (!byVouchers)
        return byVouchers.status();
    if (Status r = removeTradingRows(tx, k.store, yearCode, s.billNo); !r)
        return r;
    for (const BillLine& l : b.lines()) {
        ++s.lines;
        if (Status w = db::insert(tx, table(yearCode, k.store.linesTable), lineValues(s.billNo, k, b, s.footer, l)); !w)
            return w;
    }
    if (Status w = db::insert(tx, table(yearCode, k.store.totalsTable), totalsValues(s.billNo, k, b, s.footer, *byVouchers)); !w)
        return w;
    if (Status p = post(tx, yearCode, k, b, s.footer, s.billNo); !p)
        return p;
    return s;
}

} // namespace

void VatBill::setItems(std::vector<ItemRow> rows)
{
    rows.resize(VatRows);
    m_bill.items = std::move(rows);
    m_lines = readVatLines(m_bill.items);
}

void VatBill::setEntry(VatEntry entry)
{
    m_entry = std::move(entry);
    m_charges = readVatCharges(m_entry);
}

Result<qint64> nextVatNumber(db::Tx& tx, int yearCode, const VatKind& kind)
{
    return nextTradingNumber(tx, kind.store, yearCode);
}

Result<SavedVat> saveVat(db::Tx& tx, int yearCode, const VatKind& kind, const VatBill& bill,
                         billnumber::LoadedFrom loaded)
{
    return db::oneStep(tx, db::StepLeads::failuresOnly(kind.store.notSaved),
                       [&](db::Tx& inner) { return write(inner, yearCode, kind, bill, loaded); });
}

Result<std::optional<VatBill>> loadVat(QSqlDatabase db, int yearCode, const VatKind& kind, qint64 billNo)
{
    const auto stored = billload::readStoredBill(db, yearCode, {kind.store.linesTable, kind.store.totalsTable}, billNo);
    if (!stored)
        return stored.status();
    if (stored->lines.isEmpty() || stored->lines.first().value(Mark).isNull())
        return std::optional<VatBill>();
    VatBill b;
    b.proposedNo = billNo;
    const QSqlRecord& head = stored->lines.first();
    b.date = numtext::fromAnyText(head.value("BILL_DT").toString());
    b.time = head.value("TIME").toString();
    b.party() = Party{shown(head.value("WT_NAME")), shown(head.value("DFNAME")), shown(head.value("DAD1")),
                    shown(head.value("DAD3")), shown(head.value("TEL")), shown(head.value("FAX")),
                    shown(head.value("MOBILE")), shown(head.value("EMAIL")), shown(head.value("LST")),
                    shown(head.value("CST")), shown(head.value("TIN"))};
    b.cls = shown(head.value("DCLASS"));
    VatEntry entry;
    entry.freightSign = shown(head.value(Mark));
    std::vector<ItemRow> rows(VatRows);
    for (const QSqlRecord& r : stored->lines) {
        // A line goes back on the grid row it was stored from.
        ItemRow& row = rows[size_t(std::clamp(r.value("SL").toInt(), 1, VatRows) - 1)];
        const auto money = [&](const char* c) { return r.value(c).isNull() ? QString() : vatMoneyText(r.value(c).toDouble()); };
        row = ItemRow();
        vatCell(row, VDesc) = shown(r.value("ITEM"));
        vatCell(row, VQty) = r.value("QTY").isNull() ? QString() : vatQtyText(r.value("QTY").toDouble());
        vatCell(row, VRate) = money("RATE");
        vatCell(row, VAmount) = money("AMOUNT");
        vatCell(row, VTax) = numtext::plainNumber(r.value("TAX").toDouble());
        vatCell(row, VSerial) = shown(r.value("DIT_SL"));
    }
    b.setItems(std::move(rows));
    if (const auto& t = stored->totals) {
        entry.disc = numtext::plainNumber(t->value("discp").toDouble());
        entry.lastDisc = t->value("discp").toDouble();
        entry.cst = numtext::plainNumber(t->value("TX_PER").toDouble());
        entry.freight = numtext::plainNumber(t->value("framt").toDouble());
        b.paidByVouchers = paidByVouchers(*t, kind.store);
        const money::Paise own = money::Paise::fromRupees(t->value("PAYMENT").toDouble()) - b.paidByVouchers;
        entry.payment = qRound64(own.rupees());
        b.payAccount = shown(t->value("PAY_MODE"));
        b.partyBill = shown(t->value(partyBillColumn(kind)));
        b.partyBillDate = shown(t->value("DBKDT"));
        b.bank = shown(t->value("DBANK"));
        b.narration = shown(t->value("DNARR"));
    }
    b.setEntry(std::move(entry));
    return std::optional<VatBill>(b);
}

} // namespace trading
