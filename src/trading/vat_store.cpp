/*
 * Turns a VAT bill into stored rows and back: line rows, one totals row and ledger postings, with
 * the VatKind supplying tables, account and posting side. saveVat runs write in its own
 * transaction and commits only when every step succeeded. write checks the bill first, then
 * settles its number, clears whatever stood under that number, and inserts lines, totals and
 * postings. loadVat reverses the column mapping of lineValues and totalsValues, so a column
 * changed on one side must change on the other.
 */
#include "trading/vat_store.h"

#include "accounts/income_account.h"
#include "accounts/posting.h"
#include "common/billload.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "trading/purchase_store.h"

#include <algorithm>

namespace trading {

namespace {

// Stands in for empty text in the columns written through orBlank; shown turns it back into an
// empty string on load.
const QString Blank = QStringLiteral(" ");
// Column of the freight sign on every line row. loadVat also tests it: a first line with null here
// is not taken as a bill.
const QString Mark = QStringLiteral("frpm");

db::TableRef table(int yearCode, const QString& base) { return db::TableRef::year(yearCode, base); }
QString orBlank(const QString& t) { return t.isEmpty() ? Blank : t; }
// Qt tells a null string from an empty one; this makes sure the value handed on is the empty,
// non-null kind.
QString text(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }
// A stored blank comes back as the empty box it was saved from.
QString shown(const QVariant& v) { return v.toString() == Blank ? QString() : billload::storedText(v); }
double positive(const QStringList& row, int column)
{
    // Zero and negative cells are both stored as 0, so a quantity that reads as -5 goes in as 0.
    const QString cell = vatCell(row, column);
    return numtext::val(cell) > 0 ? numtext::cellValue(cell) : 0;
}
// The party's bill number lives in d_pty_bill where the table has it, else in noteS.
QString partyBillColumn(const VatKind& k)
{
    // totalsValues writes and loadVat reads through this one choice, so the two cannot disagree
    // about the column.
    return k.totals == QLatin1String("DPUR") ? QStringLiteral("d_pty_bill") : QStringLiteral("noteS");
}

Result<bool> held(QSqlDatabase db, int yearCode, const QString& base, qint64 n)
{
    // One row is enough to call the number taken. A failed query comes back as a failure, never as
    // "free".
    const auto row = db::selectFirst(db, table(yearCode, base), {{QStringLiteral("BILL_NO")}, {db::eq("BILL_NO", n)}});
    if (!row)
        return row.status();
    return row->has_value();
}

Result<qint64> numberFor(db::Tx& tx, int yearCode, const VatKind& k, qint64 proposed, billnumber::LoadedFrom loaded)
{
    // A loaded bill keeps its number, so saving it again replaces its rows instead of making a
    // second bill.
    if (loaded.any())
        return loaded.number();
    if (proposed > 0) {
        // Both tables must be free of the number, because write deletes everything under the
        // number it is given. If 12 is proposed and only the totals table holds a 12, the bill
        // still moves on to the next number.
        const auto inLines = held(tx.db(), yearCode, k.lines, proposed);
        const auto inTotals = held(tx.db(), yearCode, k.totals, proposed);
        if (!inLines || !inTotals)
            return !inLines ? inLines.status() : inTotals.status();
        if (!*inLines && !*inTotals)
            return proposed;
    }
    return nextVatNumber(tx, yearCode, k);
}

db::Values lineValues(qint64 billNo, const VatKind& k, const VatBill& b, const VatFooter& f, int sl,
                      const QStringList& row)
{
    const Party& p = b.party;
    // Party, date and freight values repeat on every line row; loadVat takes them from the first
    // one. The address sits one column off from what the names suggest: add1 in DFNAME, add2 in
    // DAD1, add3 in DAD3.
    db::Values v{{"BILL_NO", billNo},       {"BILL_DT", b.date},        {"TIME", text(b.time)},
                 {"TBL_NO", "1"},           {"WT_NAME", orBlank(p.name)}, {"SL", sl},
                 {"ICODE", QStringLiteral("")}, {"ITEM", orBlank(vatCell(row, VDesc))},
                 {"QTY", positive(row, VQty)},  {"RATE", positive(row, VRate)},
                 {"AMOUNT", positive(row, VAmount)}, {"TAX", std::max(numtext::val(vatCell(row, VTax)), 0.0)},
                 {"DFNAME", orBlank(p.add1)}, {"DAD1", orBlank(p.add2)}, {"DCLASS", text(b.cls)},
                 {"BL_REM", Blank},         {"DAD3", orBlank(p.add3)},  {"TEL", text(p.PartyTel)},
                 {"MOBILE", text(p.PartyMobile)}, {"FAX", text(p.PartyFax)}, {"EMAIL", text(p.PartyEmail)},
                 {"LST", text(p.PartyLst)}, {"CST", text(p.PartyCst)},  {"TIN", text(p.PartyTin)},
                 {Mark, f.frpm},            {"framt", f.framt},         {"Dsdisp", f.DISP},
                 {"DIT_SL", orBlank(vatCell(row, VSerial))}};
    if (k.lines == QLatin1String("PUR"))
        v << qMakePair(QStringLiteral("d_pty_bill"), QVariant(orBlank(b.partyBill)));
    return v;
}

db::Values totalsValues(qint64 billNo, const VatKind& k, const VatBill& b, const VatFooter& f)
{
    db::Values v{{"BILL_NO", billNo},      {"BILL_DT", b.date},       {"WT_NAME", orBlank(b.party.name)},
                 {"GROSS", f.totals.TOT},  {"NET_AMOUNT", f.NETAMT},  {"PAY_MODE", orBlank(b.payAccount)},
                 {"PAYMENT", f.payment},   {"DUES", f.dues},          {"BL_REM", Blank},
                 {"TIME", text(b.time)},   {"discp", f.DISP},         {"discount", f.DISPAM},
                 {"sv_amt", f.CstAmt},     {"TX_PER", f.CstPct},      {partyBillColumn(k), orBlank(b.partyBill)},
                 {"DNARR", orBlank(b.narration)}, {"TIN", text(b.party.PartyTin)}, {"DBANK", orBlank(b.bank)},
                 {"DBKDT", orBlank(b.partyBillDate)}, {"framt", f.framt}, {"DCLASS", text(b.cls)},
                 {"LST", text(b.party.PartyLst)}};
    // The first three tax slabs store taxable value, rate and tax; the fourth, added after the
    // loop, stores rate and tax only.
    for (int i = 0; i < 3; ++i) {
        const TaxSlot& s = f.totals.slabs.rates[size_t(i)];
        const QString n = QString::number(i + 1);
        v << db::Values{{"DTX" + n + "_ON", s.taxable}, {"DTX" + n + "_PER", s.rate},
                        {"DTX" + n + "_AMT", f.vatAmt[size_t(i)]}};
    }
    v << db::Values{{"DTX4_PER", f.totals.slabs.rates[3].rate}, {"DTX4_AMT", f.vatAmt[3]}};
    return v;
}

Result<QString> groupOf(QSqlDatabase db, int yearCode, const QString& account)
{
    const auto row = db::selectFirst(db, table(yearCode, QStringLiteral("ACCOUNT")),
                                     {{QStringLiteral("AC_GROUP")}, {db::eq(QStringLiteral("NAME"), account)}});
    if (!row)
        return row.status();
    // An account missing from the year's ACCOUNT table is refused with the payment mode text,
    // which saveVat passes on unprefixed.
    if (!row->has_value())
        return Result<QString>::failure(NoPaymentMode);
    return (*row)->value(0).toString();
}

// The bill's own account takes the net, the payment account the payment and the party
// the dues on the other side (an excess payment on the account's side), so the rows
// balance to the rupee.
Result<QList<accounts::Posting>> postings(db::Tx& tx, int yearCode, const VatKind& k, const VatBill& b,
                                          const VatFooter& f, qint64 billNo)
{
    accounts::Posting like;
    like.date = b.date;
    like.docNo = billNo;
    like.numberColumn = k.numberColumn;
    like.typeWord = k.typeWord;
    like.party = orBlank(b.party.name);
    // accountSide means "same side as the bill's own account". When that account is debited, its
    // row is a debit and the payment row a credit; for the other kinds both swap.
    const bool debited = k.side == VatSide::AccountDebited;
    const auto row = [&](const QString& account, const QString& group, double amount, bool accountSide) {
        accounts::Posting p = like;
        p.account = account;
        p.group = group;
        const bool debit = accountSide == debited;
        (debit ? p.debit : p.credit) = amount;
        return p;
    };
    if (Status s = accounts::ensureAccount(tx, yearCode, k.account, k.accountGroup); !s)
        return s;
    // With net 1000, payment 600 and dues 400, the account's 1000 faces 600 and 400. With payment
    // 1200 and dues -200, the party's 200 joins the account's side, and 1200 faces 1200.
    QList<accounts::Posting> rows{row(k.account, k.accountGroup, double(f.NETAMT), true)};
    if (f.payment > 0) {
        const auto g = groupOf(tx.db(), yearCode, b.payAccount.trimmed());
        if (!g)
            return g.status();
        rows << row(b.payAccount.trimmed(), *g, double(f.payment), false);
        rows.last().narration = orBlank(b.partyBill);
    }
    if (f.dues != 0) {
        if (Status s = accounts::ensureAccount(tx, yearCode, like.party, k.partyGroup); !s)
            return s;
        // A group already recorded for the party's account wins over the kind's default party
        // group.
        const auto g = groupOf(tx.db(), yearCode, like.party);
        rows << row(like.party, g ? *g : k.partyGroup, double(std::abs(f.dues)), f.dues < 0);
        rows.last().narration = orBlank(b.partyBill);
    }
    return rows;
}

// Must run before the inserts, or a bill saved again would keep its old lines and postings beside
// the new ones. The postings are found by the same number column and type word that postings()
// puts on them.
Status removeRows(db::Tx& tx, int yearCode, const VatKind& k, qint64 billNo)
{
    for (const QString& base : {k.lines, k.totals})
        if (Status s = db::remove(tx, table(yearCode, base), {db::eq(QStringLiteral("BILL_NO"), billNo)}); !s)
            return s;
    return accounts::unpost(tx, yearCode, accounts::PostedDocument{k.numberColumn, billNo, k.typeWord});
}

Result<SavedVat> write(db::Tx& tx, int yearCode, const VatKind& k, const VatBill& b, billnumber::LoadedFrom loaded)
{
    if (!b.date.isValid())
        return Result<SavedVat>::failure(DateNotCorrect);
    SavedVat s;
    // The footer is worked out here from the rows and entries, so the totals row, line rows and
    // postings all rest on one calculation.
    s.footer = vatSUNCAL(b.rows, b.entry);
    if (std::none_of(b.rows.begin(), b.rows.end(), vatStored))
        return Result<SavedVat>::failure(NoBillLine);
    if (s.footer.payment > 0 && b.payAccount.trimmed().isEmpty())
        return Result<SavedVat>::failure(NoPaymentMode);
    if (s.footer.totals.slabs.tooManyRates())
        return Result<SavedVat>::failure(FifthRateText);
    const auto number = numberFor(tx, yearCode, k, b.proposedNo, loaded);
    if (!number)
        return number.status();
    s.billNo = *number;
    if (Status r = removeRows(tx, yearCode, k, s.billNo); !r)
        return r;
    // SL is the grid position, not a running count: with rows 1 and 3 filled, SL 1 and 3 are
    // stored, s.lines is 2, and loading brings back the empty row 2.
    for (int i = 0; i < b.rows.size(); ++i)
        if (vatStored(b.rows[i])) {
            ++s.lines;
            if (Status w = db::insert(tx, table(yearCode, k.lines), lineValues(s.billNo, k, b, s.footer, i + 1, b.rows[i]));
                !w)
                return w;
        }
    if (Status w = db::insert(tx, table(yearCode, k.totals), totalsValues(s.billNo, k, b, s.footer)); !w)
        return w;
    const auto rows = postings(tx, yearCode, k, b, s.footer, s.billNo);
    if (!rows)
        return rows.status();
    if (Status p = accounts::post(tx, yearCode, *rows); !p)
        return p;
    return s;
}

} // namespace

Result<qint64> nextVatNumber(db::Tx& tx, int yearCode, const VatKind& kind)
{
    const auto lines = db::nextNumber(tx, table(yearCode, kind.lines), QStringLiteral("BILL_NO"));
    const auto totals = db::nextNumber(tx, table(yearCode, kind.totals), QStringLiteral("BILL_NO"));
    if (!lines)
        return lines;
    if (!totals)
        return totals;
    // The higher of the two keeps the number unused in both tables: next numbers 8 and 10 give 10.
    return std::max(*lines, *totals);
}

Result<SavedVat> saveVat(db::Tx& tx, int yearCode, const VatKind& kind, const VatBill& bill,
                         billnumber::LoadedFrom loaded)
{
    // These texts reach the caller word for word; every other failure gets the kind's notSaved
    // text in front. A new refusal in write needs an entry here to stay unprefixed.
    static const QStringList refusals{DateNotCorrect, NoBillLine, NoPaymentMode, FifthRateText, accounts::Unbalanced};
    db::Tx inner(tx.db());
    if (!inner.ok())
        return Result<SavedVat>::failure(kind.notSaved + inner.status().error());
    Result<SavedVat> saved = write(inner, yearCode, kind, bill, loaded);
    if (!saved)
        return refusals.contains(saved.error()) ? saved : Result<SavedVat>::failure(kind.notSaved + saved.error());
    if (Status c = inner.commit(); !c)
        return Result<SavedVat>::failure(kind.notSaved + c.error());
    return saved;
}

Result<std::optional<VatBill>> loadVat(QSqlDatabase db, int yearCode, const VatKind& kind, qint64 billNo)
{
    const auto stored = billload::readStoredBill(db, yearCode, {kind.lines, kind.totals}, billNo);
    if (!stored)
        return stored.status();
    // No such bill is an empty optional inside a successful result; a failure means the read
    // itself went wrong.
    if (stored->lines.isEmpty() || stored->lines.first().value(Mark).isNull())
        return std::optional<VatBill>();
    VatBill b;
    // This alone does not keep the number on a second save, since numberFor finds it taken; the
    // caller has to pass the LoadedFrom too.
    b.proposedNo = billNo;
    const QSqlRecord& head = stored->lines.first();
    b.date = numtext::fromAnyText(head.value("BILL_DT").toString());
    b.time = head.value("TIME").toString();
    b.party = Party{shown(head.value("WT_NAME")), shown(head.value("DFNAME")), shown(head.value("DAD1")),
                    shown(head.value("DAD3")), shown(head.value("TEL")), shown(head.value("FAX")),
                    shown(head.value("MOBILE")), shown(head.value("EMAIL")), shown(head.value("LST")),
                    shown(head.value("CST")), shown(head.value("TIN"))};
    b.cls = shown(head.value("DCLASS"));
    b.entry.freightSign = shown(head.value(Mark));
    for (const QSqlRecord& r : stored->lines) {
        // Keeps the row index inside the grid: a null or 0 SL lands in row 1, one beyond VatRows
        // in the last row.
        const int sl = std::clamp(r.value("SL").toInt(), 1, VatRows);
        while (b.rows.size() < sl)
            b.rows.append(QStringList(VatColumns));
        // A null amount becomes an empty cell, while a stored 0 still goes through vatMoneyText.
        const auto money = [&](const char* c) { return r.value(c).isNull() ? QString() : vatMoneyText(r.value(c).toDouble()); };
        b.rows[sl - 1] = QStringList{shown(r.value("ITEM")),
                                     r.value("QTY").isNull() ? QString() : vatQtyText(r.value("QTY").toDouble()),
                                     money("RATE"), money("AMOUNT"), numtext::plainNumber(r.value("TAX").toDouble()),
                                     shown(r.value("DIT_SL"))};
    }
    // A bill whose totals row is absent still loads, with party and lines filled and the footer
    // entries left at their defaults.
    if (const auto& t = stored->totals) {
        b.entry.disc = numtext::plainNumber(t->value("discp").toDouble());
        b.entry.lastDisc = t->value("discp").toDouble();
        b.entry.cst = numtext::plainNumber(t->value("TX_PER").toDouble());
        b.entry.freight = numtext::plainNumber(t->value("framt").toDouble());
        b.entry.payment = qint64(t->value("PAYMENT").toDouble());
        b.payAccount = shown(t->value("PAY_MODE"));
        b.partyBill = shown(t->value(partyBillColumn(kind)));
        b.partyBillDate = shown(t->value("DBKDT"));
        b.bank = shown(t->value("DBANK"));
        b.narration = shown(t->value("DNARR"));
    }
    return std::optional<VatBill>(b);
}

} // namespace trading
