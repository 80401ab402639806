#include "trading/vat/vat_store.h"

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

QString orBlank(const QString& t) { return t.isEmpty() ? Blank : t; }
QString text(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }
// A stored blank comes back as the empty box it was saved from.
QString shown(const QVariant& v) { return v.toString() == Blank ? QString() : billload::storedText(v); }
// The party's bill number lives in d_pty_bill where the table has it, else in noteS.
QString partyBillColumn(const VatKind& k)
{
    return k.store.keepsPartyBill ? QStringLiteral("d_pty_bill") : QStringLiteral("noteS");
}

db::Values lineValues(qint64 billNo, const VatKind& k, const VatBill& b, const BillFigures& f, const BillLine& l)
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
                 {Mark, f.freightSign},     {"framt", f.freight.rupees()}, {"Dsdisp", f.discPercent},
                 {"DIT_SL", orBlank(vatCell(row, VSerial))}, {k.store.spareColumn, Blank}};
    if (k.store.keepsPartyBill)
        v << qMakePair(QStringLiteral("d_pty_bill"), QVariant(orBlank(b.partyBill)));
    return v;
}

// PAYMENT is all that was paid on the bill (its own payment and what vouchers paid on
// it) and DUES the net less both, as on the GST bill.
db::Values totalsValues(qint64 billNo, const VatKind& k, const VatBill& b, const BillFigures& f, money::Paise byVouchers)
{
    db::Values v{{"BILL_NO", billNo},      {"BILL_DT", b.date},       {"WT_NAME", orBlank(b.party().name)},
                 {"GROSS", f.gross.rupees()}, {"NET_AMOUNT", f.net.rupees()}, {"PAY_MODE", orBlank(b.payAccount)},
                 {"PAYMENT", (f.payment + byVouchers).rupees()},
                 {"DUES", (f.dues - byVouchers).rupees()},  {"BL_REM", Blank},
                 {"TIME", text(b.time)},   {"discp", f.discPercent},  {"discount", f.discount.rupees()},
                 {"sv_amt", f.cst.rupees()}, {"TX_PER", f.cstPercent},      {partyBillColumn(k), orBlank(b.partyBill)},
                 {"DNARR", orBlank(b.narration)}, {"TIN", text(b.party().PartyTin)}, {"DBANK", orBlank(b.bank)},
                 {"DBKDT", orBlank(b.partyBillDate)}, {"framt", f.freight.rupees()}, {"DCLASS", text(b.cls)},
                 {"LST", text(b.party().PartyLst)}};
    for (int i = 0; i < 3; ++i) {
        const TaxSlot& s = f.items.rates[size_t(i)];
        const QString n = QString::number(i + 1);
        v << db::Values{{"DTX" + n + "_ON", s.taxable.rupees()}, {"DTX" + n + "_PER", s.rate},
                        {"DTX" + n + "_AMT", s.tax.rupees()}};
    }
    v << db::Values{{"DTX4_ON", f.items.rates[3].taxable.rupees()}, {"DTX4_PER", f.items.rates[3].rate},
                    {"DTX4_AMT", f.items.rates[3].tax.rupees()}};
    if (k.store.vouchersPay)
        v << db::Values{{"VCH_PAID", byVouchers.rupees()}};
    return v;
}

// The bill's rows as the shared trading save writes and posts them: the bill's account
// takes the net to the paisa, the payment account the payment and the party the dues,
// ROUND OFF what the whole-rupee net added or took off. The payment and party rows name
// the party's bill.
Result<SavedVat> write(db::Tx& tx, int yearCode, const VatKind& k, const VatBill& b, billnumber::LoadedFrom loaded)
{
    BillRows rows;
    rows.date = b.date;
    rows.proposedNo = b.proposedNo;
    rows.payAccount = b.payAccount.trimmed();
    rows.lines = b.lines();
    rows.figures = b.figures();
    rows.line = [&](qint64 billNo, int, const BillLine& l) { return lineValues(billNo, k, b, rows.figures, l); };
    rows.totals = [&](qint64 billNo, money::Paise byVouchers) {
        return totalsValues(billNo, k, b, rows.figures, byVouchers);
    };
    rows.postingNarration = orBlank(b.partyBill);
    const auto number = writeTradingBill(tx, k.store, yearCode, rows, loaded);
    if (!number)
        return number.status();
    return SavedVat{*number, rows.figures, int(rows.lines.size())};
}

} // namespace

void VatBill::setItems(std::vector<ItemRow> rows)
{
    rows.resize(VatRows);
    m_bill.items = std::move(rows);
    m_lines = readVatLines(m_bill.items);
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
    // The contacts come back as stored (the account's blank included), as the save
    // writes them, so an unchanged re-save writes the same row.
    const auto kept = [&head](const char* column) { return billload::storedText(head.value(QLatin1String(column))); };
    b.party() = Party{shown(head.value("WT_NAME")), shown(head.value("DFNAME")), shown(head.value("DAD1")),
                    shown(head.value("DAD3")), kept("TEL"), kept("FAX"), kept("MOBILE"), kept("EMAIL"), kept("LST"),
                    kept("CST"), kept("TIN")};
    b.cls = shown(head.value("DCLASS"));
    BillCharges charges;
    if (const QString sign = shown(head.value(Mark)); !sign.isEmpty())
        charges.freightSign = sign;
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
        // The figures come back as stored, each as the box reads it (none below 0).
        charges.discPercent = std::max(t->value("discp").toDouble(), 0.0);
        charges.cstPercent = std::max(t->value("TX_PER").toDouble(), 0.0);
        charges.freight = std::max(money::Paise::fromRupees(t->value("framt").toDouble()), money::Paise());
        b.paidByVouchers = paidByVouchers(*t, kind.store);
        const money::Paise own = money::Paise::fromRupees(t->value("PAYMENT").toDouble()) - b.paidByVouchers;
        charges.payment = std::max(money::Paise::wholeRupees(qRound64(own.rupees())), money::Paise());
        b.payAccount = shown(t->value("PAY_MODE"));
        b.partyBill = shown(t->value(partyBillColumn(kind)));
        b.partyBillDate = shown(t->value("DBKDT"));
        b.bank = shown(t->value("DBANK"));
        b.narration = shown(t->value("DNARR"));
    }
    b.setCharges(std::move(charges));
    return std::optional<VatBill>(b);
}

} // namespace trading
