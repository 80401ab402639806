/*
 * Rebuilds a saved bill from its stored rows and, for a reprint, turns it back into the document a
 * save takes. The loader reads lines and totals first, then the sundries, and small row readers
 * map each record's columns to the fields the save in gst_store.cpp filled them from. The two
 * sides therefore have to change together: a column renamed or given another meaning there must
 * follow here. A failed read returns its status, while a bill that isn't there comes back as a
 * success with found and hasTotals false.
 */
#include "trading/gst/gst_load.h"

#include "common/billfoot/billfoot.h"
#include "common/document/billload.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "trading/bill/trading_store.h"

#include <QSqlRecord>

namespace trading {

namespace {

QString stored(const QSqlRecord& r, const char* column) { return billload::storedText(r.value(QLatin1String(column))); }

// A stored text the save wrote as one blank for an empty box.
QString unblanked(const QSqlRecord& r, const char* column)
{
    // Just the exact single blank that orBlank writes becomes empty; any other text, spaces
    // included, is kept as stored.
    const QString t = stored(r, column);
    return t == QLatin1String(" ") ? QString() : t;
}

// A stored amount as the grid shows it: Indian grouping, two decimals.
QString amountText(const QSqlRecord& r, const char* column)
{
    // A null or unreadable value converts to 0; plainNumber steps in when the grouping yields no
    // text. 125000 shows as 1,25,000.00.
    const double v = r.value(QLatin1String(column)).toDouble();
    return numtext::indComma(v).value_or(numtext::plainNumber(v));
}

// Works on a line row or the totals row alike, because the save writes all these columns to both
// tables.
void header(const QSqlRecord& r, bool keepsPartyBill, LoadedGstBill& out)
{
    out.cancelled = stored(r, "BL_REM") == QLatin1String("CANCEL");
    out.bill.taxClass = stored(r, "DCLASS");
    Party& p = out.bill.party;
    p.name = unblanked(r, "WT_NAME");
    p.add1 = unblanked(r, "DFNAME");
    p.add2 = unblanked(r, "DAD1");
    p.add3 = unblanked(r, "DAD3");
    p.PartyTel = stored(r, "TEL");
    p.PartyMobile = stored(r, "MOBILE");
    p.PartyFax = stored(r, "FAX");
    p.PartyEmail = stored(r, "EMAIL");
    p.PartyLst = stored(r, "LST");
    p.PartyCst = stored(r, "CST");
    p.PartyTin = stored(r, "TIN");
    out.date = numtext::fromAnyText(r.value(QStringLiteral("BILL_DT")).toString());
    // The save writes this column just for kinds that keep the party's bill, so for other kinds
    // partyBill stays empty.
    if (keepsPartyBill)
        out.partyBill = unblanked(r, "d_pty_bill");
}

// Fills the row twice: the cells hold what the grid shows, the WorkLine the values behind it. Rate
// and Amount are grouped in the cells, but AMOUNT in the WorkLine keeps the stored text without
// that grouping. SL is the grid row passed in, not the stored SL.
ItemRow itemRow(const QSqlRecord& r, int sl)
{
    ItemRow row;
    row.cell[Description] = stored(r, "ITEM");
    row.cell[Qty] = numtext::data_qt(r.value(QStringLiteral("QTY")).toDouble());
    row.cell[Unit] = stored(r, "DIST_unit");
    row.cell[Rate] = amountText(r, "RATE");
    row.cell[Amount] = amountText(r, "AMOUNT");
    row.cell[Igst] = stored(r, "TAX");
    row.cell[Serial] = unblanked(r, "DIT_SL");
    row.cell[Cgst] = stored(r, "D_CGST_P");
    row.cell[Sgst] = stored(r, "D_SGST_P");
    WorkLine& w = row.line;
    w.SL = sl;
    w.ICODE = stored(r, "ICODE");
    w.ITEM = row.cell[Description];
    w.QTY = stored(r, "QTY");
    w.BFD_RATE = stored(r, "Dbfd_rate");
    w.AFD_RATE = stored(r, "DAfd_rate");
    w.AMOUNT = stored(r, "AMOUNT");
    w.IST_UNIT = row.cell[Unit];
    w.UNIT_2ND = stored(r, "D2nd_unit");
    w.SDISP = stored(r, "Dsdisp");
    w.DIS_AMT = stored(r, "DDIS_AMT");
    w.TAXP = row.cell[Igst];
    w.TAX_AMT = stored(r, "DTAX_AMT");
    w.CNVF = stored(r, "DCNVF");
    w.CNVF_TY = stored(r, "DCNV_TY");
    w.PR_EX_TX = stored(r, "dpr_ex_tx");
    w.PR_EX_TX_AMT = stored(r, "DPR_EX_TX_AMT");
    w.QTY_2ND = stored(r, "dQTY_2ND_UN");
    w.RATE_2ND_UN = stored(r, "DRATE_2ND_UN");
    w.RAFD_2ND_UN = stored(r, "RAFD_2ND_UN");
    w.CGST_RATE = row.cell[Cgst];
    w.SGST_RATE = row.cell[Sgst];
    w.CGST_AMOUNT = stored(r, "D_CGST_AMT");
    w.SGST_AMOUNT = stored(r, "D_SGST_AMT");
    w.HSN_CODE = stored(r, "D_HSN_CODE");
    w.P_SL_NO = row.cell[Serial];
    return row;
}

SundryRow sundryRow(const QSqlRecord& r)
{
    SundryRow s;
    s.cell[SundryName] = stored(r, "DES1");
    s.cell[SundryAt] = unblanked(r, "DES2");
    s.cell[SundryPercent] = unblanked(r, "DES3");
    // DES4 was saved as the text the screen showed, already grouped where that applied, so it
    // isn't formatted again.
    s.cell[SundryAmount] = unblanked(r, "DES4");
    s.SUN_NAME = s.cell[SundryName];
    s.SUN_TYPE = stored(r, "DES5");
    s.SUN_EF = stored(r, "DES6");
    s.SUN_PER = s.cell[SundryAt];
    s.SUN_AMT = s.cell[SundryAmount];
    return s;
}

} // namespace

// The GstBill constructor reads the lines afresh from the loaded rows under the kind's line rule,
// so totals worked out from this document rest on those rows, not on the stored totals.
GstBill storedDocument(qint64 billNo, const LoadedGstBill& stored, const TradingKind& kind)
{
    GstBillHead head;
    head.proposedNo = billNo;
    head.date = stored.date;
    head.partyBill = stored.partyBill;
    head.payAccount = stored.payAccount;
    head.payment = money::Paise::wholeRupees(stored.payment);
    return GstBill(std::move(head), stored.bill, kind);
}

QString paymentText(qint64 payment) { return billfoot::PAYGROUP(payment).value_or(QString()); }

Result<LoadedGstBill> loadTradingBill(QSqlDatabase db, const TradingKind& kind, int yearCode, qint64 billNo)
{
    const billload::BillTables tables{kind.linesTable, kind.totalsTable};
    const auto rows = billload::readStoredBill(db, yearCode, tables, billNo);
    if (!rows)
        return rows.status();
    // A VAT bill of the same series (its lines carry a freight sign) is not this screen's.
    if (!rows->lines.isEmpty() && !rows->lines.first().value(QStringLiteral("frpm")).isNull())
        return LoadedGstBill{};
    // The save numbers sundries 1, 2, 3 without gaps, so SL order restores their sequence but not
    // empty rows between them: sundries typed in rows 1 and 3 return in rows 1 and 2.
    const auto sundries = db::select(db, db::TableRef::year(yearCode, kind.sundryTable),
                                     {{}, {db::eq(QStringLiteral("BILL_NO"), billNo)}, {QStringLiteral("SL")}});
    if (!sundries)
        return sundries.status();
    LoadedGstBill out;
    out.found = !rows->lines.isEmpty();
    // A bill of sundries only has no line: its totals row keeps the same header.
    if (out.found)
        header(rows->lines.first(), kind.keepsPartyBill, out);
    else if (rows->totals)
        header(*rows->totals, kind.keepsPartyBill, out);
    // The grid has ItemRows rows, and the bound keeps a longer stored bill from writing past the
    // array.
    for (int i = 0; i < rows->lines.size() && i < ItemRows; ++i) {
        // A kind that stores a line under its grid row puts it back on that row.
        const int sl = rows->lines[i].value(QStringLiteral("SL")).toInt();
        // With slIsGridRow, a second line stored with SL 5 returns to row 5; otherwise it takes
        // row 2. An SL outside 1 to ItemRows falls back to the reading position, which keeps the
        // index below valid.
        const int row = kind.slIsGridRow && sl >= 1 && sl <= ItemRows ? sl : i + 1;
        out.bill.items[size_t(row - 1)] = itemRow(rows->lines[i], row);
    }
    for (int i = 0; i < sundries->size() && i < SundryRows; ++i)
        out.bill.sundries[size_t(i)] = sundryRow((*sundries)[i]);
    if (rows->totals) {
        const QSqlRecord& t = *rows->totals;
        out.hasTotals = true;
        out.payAccount = unblanked(t, "PAY_MODE");
        // The payment box holds what the bill took itself; vouchers posted the rest.
        out.paidByVouchers = paidByVouchers(t, kind);
        // The save stores PAYMENT as own payment plus vouchers, so 800 stored with 300 by vouchers
        // gives 500 here. Without the subtraction, saving the bill again would count the vouchers
        // twice.
        const money::Paise own =
            money::Paise::fromRupees(t.value(QStringLiteral("PAYMENT")).toDouble()) - out.paidByVouchers;
        out.payment = numtext::toInt32(own.rupees()).value_or(0);
    }
    return out;
}

} // namespace trading
