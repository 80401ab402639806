// The layouts of the per-year tables, in the order year creation makes them, then the
// year tables it does not make. Each table is created as YearCode + base name.
//
// Rules that hold for every layout here:
// - Columns are in the order a row's values are given; each writer names them to
//   db::insert in that order, and a column it does not name is left empty.
// - Where two writers use one table name with different layouts, the first writer's
//   layout holds. The other writes by column name, putting each value into the column
//   that means the same; values that have no such column get trailing columns of
//   their own, after the shared layout, so the shared columns keep their order.
// - Columns that readers name but no writer fills come last, so those reads work.
#include "db/schema_types.h"
#include "db/schema.h"
#include "db/schema_fixed.h"
#include "db/ledger_months.h"

namespace schema {

namespace {
using namespace types;

Table kept(const char* name, QList<Column> columns, QStringList indexes = {})
{
    return Table{QString::fromLatin1(name), Year::Kept, std::move(columns), std::move(indexes)};
}

Table emptied(const char* name, QList<Column> columns, QStringList indexes = {})
{
    return Table{QString::fromLatin1(name), Year::Emptied, std::move(columns), std::move(indexes)};
}

// Totals columns of the VAT purchase, purchase-return and sales-return bills that the
// GST layout has no place for (time, discount, extra amount, remark, narration, party
// TIN, bank, cheque date, tax percent, freight), and the fourth tax slot the GST
// register reads. After them the rest of the fourth slot (its taxable amount, SGST
// rate and SGST tax, as the first three slots keep theirs) and the party's address and
// contact values that the lines repeat, so that a bill of sundries only, which has no
// line, comes back with its party as saved.
QList<Column> vatTotalsTail()
{
    return {{"TIME", T},   {"discp", S}, {"discount", D}, {"sv_amt", D},   {"noteS", T},
            {"DNARR", T},  {"TIN", T},   {"DBANK", T},    {"DBKDT", T},    {"TX_PER", N},
            {"framt", D},  {"DTX4_PER", N}, {"DTX4_AMT", D}, {"DTX4_ON", D}, {"DTX4_PER2", D},
            {"DTX4_AMT2", D}, {"DFNAME", T}, {"DAD1", T},  {"DAD3", T},     {"TEL", T},
            {"MOBILE", T}, {"FAX", T},   {"EMAIL", T},    {"CST", T}};
}

// The three tax slots of a trading bill's totals: taxable amount, rate, tax, then the
// second rate and tax of each slot (SGST on a CGST bill).
QList<Column> taxSlots()
{
    return {{"DTX1_ON", D},   {"DTX1_PER", D},  {"DTX1_AMT", D},  {"DTX2_ON", D},   {"DTX2_PER", D},
            {"DTX2_AMT", D},  {"DTX3_ON", D},   {"DTX3_PER", D},  {"DTX3_AMT", D},  {"DTX1_PER2", D},
            {"DTX1_AMT2", D}, {"DTX2_PER2", D}, {"DTX2_AMT2", D}, {"DTX3_PER2", D}, {"DTX3_AMT2", D}};
}

// GST trading bill totals, positions 1-9; the names are shared by the purchase,
// purchase-return and sales-return totals so the registers read them alike. PAYMENT and
// DUES hold paise: payment vouchers pay a purchase bill to the paisa.
QList<Column> tradingTotalsHead()
{
    return {{"BILL_NO", N},    {"BILL_DT", Dt},  {"WT_NAME", T}, {"GROSS", S}, {"NET_AMOUNT", S},
            {"PAY_MODE", T},   {"PAYMENT", D},   {"DUES", D},    {"BL_REM", T}};
}

// GST trading bill lines, positions 1-26 (party and address repeated on every line).
QList<Column> tradingLinesHead(Type numbers)
{
    return {{"BILL_NO", N}, {"BILL_DT", Dt}, {"TIME", T},    {"TBL_NO", T}, {"WT_NAME", T},
            {"SL", N},      {"ICODE", T},    {"ITEM", T},    {"QTY", N},    {"RATE", numbers},
            {"AMOUNT", D},  {"TAX", N},      {"DFNAME", T},  {"DAD1", T},   {"DCLASS", T},
            {"BL_REM", T},  {"DAD3", T},     {"TEL", T},     {"MOBILE", T}, {"FAX", T},
            {"EMAIL", T},   {"LST", T},      {"CST", T},     {"TIN", T},    {"DREM", T},
            {"DIT_SL", T}};
}

// GST trading bill lines, positions 27-45: units, discounts and the GST split.
QList<Column> tradingLinesTail(Type numbers)
{
    return {{"Dbfd_rate", numbers},   {"DAfd_rate", numbers},    {"DIST_unit", T},
            {"D2nd_unit", T},         {"Dsdisp", numbers},       {"DDIS_AMT", numbers},
            {"DTAX_AMT", numbers},    {"DCNVF", numbers},        {"DCNV_TY", T},
            {"dpr_ex_tx", numbers},   {"DPR_EX_TX_AMT", numbers}, {"dQTY_2ND_UN", numbers},
            {"DRATE_2ND_UN", numbers}, {"RAFD_2ND_UN", numbers}, {"D_SGST_P", N},
            {"D_CGST_P", numbers},    {"D_SGST_AMT", numbers},   {"D_CGST_AMT", numbers},
            {"D_HSN_CODE", T}};
}

// Freight sign and amount of a VAT bill line; the VAT discount percent goes to Dsdisp,
// address line 1 to DFNAME and address line 2 to DAD1, whatever position the VAT
// writer gives them. `frpm` is also the mark of a VAT bill: every VAT line carries its
// freight sign ("-" when none was typed), no GST line writes it, so a number whose
// lines hold a sign is a VAT bill and each form loads and replaces only its own.
QList<Column> vatLinesTail() { return {{"frpm", T}, {"framt", D}}; }

const QStringList billIndexes{"BILL_NO", "BILL_DT"};
// The trading lines' stock sums read item, date, quantity and amount alone, grouped by
// item: one index holding them all serves them without the table.
const QStringList itemIndex{"ITEM, BILL_DT, QTY, AMOUNT"};

// A bill's sundries: name, percent, "%" mark, amount as shown, type and effect.
QList<Column> sundries(Type sl)
{
    return {{"BILL_NO", N}, {"BILL_DT", Dt}, {"WT_NAME", T}, {"SL", sl},   {"DES1", T},
            {"DES2", T},    {"DES3", T},     {"DES4", T},    {"DES5", T},  {"DES6", T}};
}

// Voucher lines (journal, contra, payment): account, amounts, side, narration, cancel
// mark, reference, grid row and the clearing-date cell. The clearing date stays text:
// the cell may hold a blank, or the account's group after a pick from the list.
QList<Column> voucherLines(Type billNo, Type mVoucher, Type dsl, bool clearingDate)
{
    QList<Column> c{{"BILL_NO", billNo}, {"BILL_DT", Dt}, {"ac_NAME", T}, {"DEBIT", D},
                    {"CREDIT", D},       {"rem", T},      {"sh_nar", T},  {"BL_REM", T},
                    {"M_VOUCHER", mVoucher}, {"dsl", dsl}};
    if (clearingDate)
        c.append(Column{"DCL_DT", T});
    return c;
}

Table account()
{
    return emptied("ACCOUNT",
                   {{"NAME", T},   {"CODE", T},  {"AC_GROUP", T}, {"OP_BAL", S},   {"ADC", T},
                    {"ADD1", T},   {"ADD2", T},  {"ADD3", T},     {"ADD4", T},     {"TEL", T},
                    {"FAX", T},    {"MOBILE", T}, {"EMAIL", T},   {"CP", T},       {"IT_PAN", T},
                    {"LST", T},    {"CST", T},   {"TIN", T},      {"ENTRY_TY", T}},
                   {"NAME", "AC_GROUP"});
}

// Column 15 holds the discharge date as typed (free text, not always a date), so it
// stays text. The load's "Stopage" value dspcat is column 25, which the save writes
// as a blank; column 27 holds the reason.
Table agen()
{
    return emptied("AGEN",
                   {{"ADNO", T},     {"ADATE", Dt},   {"ROLL", S},      {"CLASS", T},     {"SECTION", T},
                    {"NAME", T},     {"FNAME", T},    {"ADD1", T},      {"ADD2", T},      {"DCAST_CATEG", T},
                    {"DBIRTH", T},   {"MNAME", T},    {"DTC", T},       {"DTCN", T},      {"DIS_DATE", T},
                    {"TRUNCK", T},   {"TRUNCKDT", T}, {"CLASSP", T},    {"HFD", T},       {"DFCATEG", T},
                    {"DSPARE1", T},  {"DSPARE2", T},  {"DAD_TY", T},    {"Dbrem", T},     {"dspcat", T},
                    {"DSPARE_N", N}, {"DREASON", T},  {"DSEX", T},      {"DAL_ADNO", T},  {"DMBN", T},
                    {"Dhouners", T}, {"Dhounper", D}, {"Dpg", T},       {"Dpgper", D},    {"SUB_TAKEN", T},
                    {"D_TM", T},     {"DR_NAME", T}},
                   {"ADNO", "ADATE", "NAME"});
}

Table ageno()
{
    return emptied("AGENO",
                   {{"ADNO", T},  {"ADD3", T},  {"ADD4", T},  {"DTEL", T}, {"DFAX", T},  {"DEMAIL", T},
                    {"DCP", T},   {"DFOCU", T}, {"DMOCU", T}, {"DBRS", T}, {"DREM", T},  {"DPTH", T}},
                   {"ADNO"});
}

// The older contra form gives the first eight values and the grid row (so its lines
// come back as typed); reference and clearing date stay empty on its rows, except on
// the lines of a voucher the newer form stored, which keep theirs when re-saved.
Table contra() { return emptied("CONTRA", voucherLines(N, T, N, true), billIndexes); }

// Purchase-return totals. The VAT return bill writes its totals here too, by name:
// bill no, date, party (WT_NAME), gross (GROSS), net (NET_AMOUNT), payment mode,
// payment, dues, the DTX slots; its other values go to the trailing VAT columns, its
// narration to DNARR and its party TIN to TIN (its bank, when it has one, to DBANK).
Table dprr()
{
    QList<Column> c = tradingTotalsHead() + taxSlots();
    c.append(QList<Column>{{"DCLASS", T}, {"LST", T}, {"SUN_TOT", D}});
    return emptied("DPRR", c + vatTotalsTail(), billIndexes);
}

// Purchase totals. The VAT purchase bill writes its totals here by name as the VAT
// purchase return does; its party bill number (noteS) goes to d_pty_bill. PAYMENT is
// all that was paid on the bill and DUES the net less it; VCH_PAID is the part of
// PAYMENT that payment vouchers paid against the bill, so the bill itself posts and
// shows only the rest, what it took itself.
Table dpur()
{
    QList<Column> c = tradingTotalsHead() + taxSlots();
    c.append(QList<Column>{{"d_pty_bill", T}, {"DCLASS", T}, {"LST", T}, {"SUN_TOT", D}});
    return emptied("DPUR", c + vatTotalsTail() + QList<Column>{{"VCH_PAID", D}}, billIndexes);
}

// The receipt's net, payment and dues hold paise: the payment is the money the receipt
// posts, the net what its lines come to, and the IPD bill counts the payment as paid.
Table drec()
{
    return emptied("DREC",
                   {{"BILL_NO", N},  {"BILL_DT", Dt},  {"TBL_NO", T},  {"TIME", T},     {"WT_NAME", T},
                    {"gross", S},    {"discp", S},     {"discount", D}, {"sv_amt", D},  {"net_amount", D},
                    {"noteS", T},    {"PAY_MODE", T},  {"payment", D}, {"dues", D},     {"BREMARK", T},
                    {"DBANK", T},    {"DBKDT", T},     {"ADNO", T}},
                   {"BILL_NO", "BILL_DT", "ADNO"});
}

// OPD bill totals, then the columns that the cancel, the reloads, the sale register and
// the GST register name (cancel mark, bank, cheque date, tax, freight, user, pay type,
// tax slots); the OPD save writes the first 20. A year's OPD bills run past 32,767, so
// their number is a 32-bit whole number here and in SALES. The payment and dues hold
// paise: a receipt against the bill raises its payment by the amount it posts.
Table dsale()
{
    return emptied("DSALE",
                   {{"BILL_NO", L},    {"BILL_DT", Dt},   {"TBL_NO", T},    {"TIME", T},       {"WT_NAME", T},
                    {"gross", S},      {"discp", S},      {"discount", S},  {"sv_amt", S},     {"net_amount", W},
                    {"noteS", T},      {"PAY_MODE", T},   {"payment", D},   {"dues", D},       {"DBLANK", T},
                    {"DR_NAME", T},    {"D_MOB", T},      {"DADD1", T},     {"D_AGE_SEX", T},  {"D_WEIGHT", T},
                    {"BREMARK", T},    {"DBANK", T},      {"DBKDT", T},     {"TX_PER", N},     {"DFREIGHT", D},
                    {"dfrpm", T},      {"D_USER", T},     {"D_PAY_TY", T},  {"DTX1_PER", D},   {"DTX1_AMT", D},
                    {"DTX2_PER", D},   {"DTX2_AMT", D},   {"DTX3_PER", D},  {"DTX3_AMT", D},   {"DTX4_PER", D},
                    {"DTX4_AMT", D}},
                   billIndexes);
}

// Sales-return totals. The VAT sales return writes here by name as the VAT purchase
// return does.
Table dsrr()
{
    QList<Column> c = tradingTotalsHead() + taxSlots();
    c.append(QList<Column>{{"DCLASS", T}, {"LST", T}, {"SUN_TOT", D}});
    return emptied("DSRR", c + vatTotalsTail(), billIndexes);
}

// Charge names. Column 4 is the IPD register's mark RPT_V; column 6 is unused (0).
Table feen()
{
    return kept("FEEN",
                {{"FEENAME", T}, {"DFTY", T},  {"DPNAME", T}, {"RPT_V", N},
                 {"FN_CODE", I}, {"DSPARE", N}, {"PRICE", D}, {"DP_CODE", N}},
                {"FEENAME"});
}

// IPD bill totals. The other-charges form's rows give only the first 14 values. The
// payment (the stay's receipts, an advance among them, and what the bill took itself)
// and the dues hold paise. BILL_PAID is the part of the payment that the bill itself
// took (posted to its payment account); a bill stored before it was kept leaves it empty.
Table feesale()
{
    return emptied("FEESALE",
                   {{"BILL_NO", L},  {"BILL_DT", Dt},  {"TBL_NO", T},   {"TIME", T},     {"PAT_NAME", T},
                    {"gross", D},    {"discp", D},     {"discount", D}, {"sv_amt", D},   {"net_amount", D},
                    {"noteS", T},    {"PAY_MODE", T},  {"payment", D},  {"dues", D},     {"BREMARK", T},
                    {"DBANK", T},    {"DBKDT", T},     {"ADNO", T},     {"BILL_PAID", D}},
                   {"BILL_NO", "BILL_DT", "ADNO"});
}

// The orders themselves are taken in the fixed KOT; the year's table keeps the same
// columns so the master copy between them is one layout, plus the bill date by which
// the sale register clears the year's orders.
Table kot()
{
    return emptied("KOT",
                   {{"KOT_NO", I},  {"date", Dt},   {"TBL_NO", I}, {"WT_NAME", T},  {"TIME", T},
                    {"SL_NO", N},   {"ICODE", N},   {"ITEM", T},   {"QTY", D},      {"PRICE", S},
                    {"AMOUNT", D},  {"TAX", N},     {"BILL_NO", N}, {"BLR", I},     {"BILL_DT", Dt}},
                   {"KOT_NO", "BILL_NO", "BILL_DT"});
}

// The posting journal. LRDATE is a date whichever text a writer gives ("dd-mm-yyyy" or
// the short date). Of the four blank columns, 24 (after ac_name1) is the cancel mark
// VCH_rem; 18-20 are spares. The older journal and contra forms give 25 values and
// leave the clearing date empty. LCL_DT stays text: it is a grid cell's text, a blank
// or 0 on bill rows.
Table ledger()
{
    Table t = emptied("LEDGER",
                      {{"BILL_NO", N},   {"PBILL_NO", N},   {"PRBILL_NO", N},  {"SRBILL_NO", N},  {"pv_no", N},
                       {"Rv_no", N},     {"Jv_no", N},      {"CRv_no", N},     {"SPARE_NO", N},   {"LRDATE", Dt},
                       {"NAME", T},      {"DESCRIPTION", T}, {"DEBIT", D},     {"CREDIT", D},     {"SPARE_AMT", D},
                       {"LREF", T},      {"m_group", T},    {"SPARE1", T},     {"SPARE2", T},     {"SPARE3", T},
                       {"etype", T},     {"VOUCHER", N},    {"ac_name1", T},   {"VCH_rem", T},    {"FEE_BILL", N},
                       {"LCL_DT", T}},
                      {"NAME, LRDATE", "LRDATE", "ac_name1", "m_group, LRDATE", "BILL_NO", "PBILL_NO", "PRBILL_NO",
                       "SRBILL_NO", "pv_no", "Rv_no", "Jv_no", "CRv_no", "FEE_BILL", "VOUCHER"});
    // An account's (or a group's) rows between two dates are read by name (group) and
    // date, so those two indexes carry the date too.
    // Every write keeps the year's LEDGER_MONTHS (below) exact.
    t.triggers = ledgermonths::ledgerTriggers();
    t.triggerTables = {ledgermonths::Base};
    return t;
}

// The ledger's totals kept ahead: per account name, group (m_group) and month of LRDATE,
// the debits and credits in whole paise. The trial balances and statements run over a
// whole year of rows; a scan of the ledger for each would grow with the year, so they
// read whole months here and only a period's partial month from LEDGER. Only LEDGER's
// triggers write it (db/ledger_months.h); names and groups compare without regard to
// letter case, as LEDGER's do. YM is the month ("2025-04") as binary text, so it orders
// exactly as the ISO dates it comes from. The rows are stored by that key: the trial
// balances read the whole table in name order, and a table beside a key index would
// cost them a look-up of the row for every key.
Table ledgerMonths()
{
    Table t = emptied("LEDGER_MONTHS", {{"NAME", T}, {"MGROUP", T}, {"YM", Dt}, {"DEBIT_P", W}, {"CREDIT_P", W}});
    t.primaryKey = QStringLiteral("NAME, MGROUP, YM");
    return t;
}

// IPD bill lines. Column 19 is the cancel mark BREMARK, 20-21 are spares, 22 the "C"
// mark. The edit form and the other-charges form give 31 and 22 values; the rest stay
// empty.
Table nfee()
{
    return emptied("NFEE",
                   {{"BILL_NO", L},    {"BLDate", Dt},   {"ADNO", T},      {"ROLL", T},      {"CLASS", T},
                    {"SECTION", T},    {"NAME", T},      {"FNAME", T},     {"ADD1", T},      {"ADD2", T},
                    {"FEENAME", T},    {"FEEF", Dt},     {"FEETO", T},     {"FEEMOD", T},    {"FEEPM", D},
                    {"MONTHNO", N},    {"AMOUNT", S},    {"CATEGR", T},    {"BREMARK", T},   {"DSPARE1", T},
                    {"DSPARE2", T},    {"DMARK", T},     {"adate", Dt},    {"dad_ty", T},    {"D_TM", T},
                    {"SLNO", I},       {"D_DT", Dt},     {"D_DTM", T},     {"d_AGE_sex", T}, {"D_MOBILE", T},
                    {"D_DR", T},       {"DP_CODE", T},   {"DP_NAME", T}},
                   {"BILL_NO", "BLDate", "ADNO", "FEENAME"});
}

// No form uses the year's PAY; the payroll keeps its monthly rows in the fixed pay.
// It keeps the key of a salary row (employee, month, year) and its two totals.
Table pay()
{
    return emptied("PAY",
                   {{"EMP_CODE", N}, {"EMP_NAME", T}, {"smonth", T}, {"syear", T},
                    {"net_amount", D}, {"amount_paid", D}},
                   {"EMP_CODE"});
}

// Purchase-return lines. The VAT return bill writes here by name: address 1 to DFNAME,
// address 2 to DAD1, discount percent to Dsdisp, freight to frpm/framt.
Table prr() { return emptied("PRR", tradingLinesHead(D) + tradingLinesTail(N) + vatLinesTail(), billIndexes + itemIndex); }

// Purchase lines. The rate and the unit, discount and GST amounts are numbers, as the
// return lines hold them, so the registers add them. The VAT purchase bill writes here
// by name as the VAT purchase return does.
Table pur()
{
    QList<Column> c = tradingLinesHead(D) + tradingLinesTail(N);
    c.append(Column{"d_pty_bill", T});
    return emptied("PUR", c + vatLinesTail(), billIndexes + itemIndex);
}

// No form adds rows. The ledger reads it as bill lines, and the account master's rename
// rewrites its party columns by name, so it has both.
Table purchase()
{
    return emptied("PURCHASE",
                   {{"BILL_NO", N},   {"BILL_DT", Dt},  {"TIME", T},     {"TBL_NO", T},   {"WT_NAME", T},
                    {"SL", N},        {"ICODE", T},     {"ITEM", T},     {"QTY", N},      {"RATE", D},
                    {"AMOUNT", D},    {"TAX", N},       {"ADD1", T},     {"ADD2", T},     {"ADD3", T},
                    {"ADD4", T},      {"PH", T},        {"FAX", T},      {"MOB", T},      {"EMAIL", T},
                    {"LST", T},       {"CST", T},       {"TIN", T},      {"SITE_LOCATION", T}, {"VECH_NO", T}},
                   billIndexes);
}

// Receipt lines against bills. The receipt voucher shares the table and its number
// series; it writes by name: number, date, its two address lines to DFNAME/DAD1, its
// cancel mark to BREMARK, and its account, amounts, side, narration, bank and cheque
// date to the trailing voucher columns (M_VOUCHER, which the voucher list reads, too).
// A receipt line names the OPD bill it pays in D_SALE_BILL: a bill saved again, and
// the bill's own lookups, find what receipts paid on it by that index, not by reading
// every receipt of the year.
Table receive()
{
    return emptied("RECEIVE",
                   {{"BILL_NO", N},   {"BILL_DT", Dt},  {"TIME", T},     {"TBL_NO", T},   {"WT_NAME", T},
                    {"SL", N},        {"ICODE", T},     {"ITEM", T},     {"QTY", N},      {"RATE", D},
                    {"AMOUNT", D},    {"TAX", N},       {"DFNAME", T},   {"DAD1", T},     {"DCLASS", T},
                    {"BREMARK", T},   {"DAD3", T},      {"D_SALE_BILL", N}, {"ADNO", T},  {"ac_NAME", T},
                    {"DEBIT", D},     {"CREDIT", D},    {"rem", T},      {"sh_nar", T},   {"DBANK", T},
                    {"DBKDT", T},     {"M_VOUCHER", T}},
                   {"BILL_NO", "BILL_DT", "ADNO", "ac_NAME", "D_SALE_BILL"});
}

// OPD bill lines: the 18 the OPD save writes (quantity, rate and amount are stored as
// the numbers their grid texts show), then the columns that the cancel, the search
// grid, the ledger, the sale register and the GST register name.
Table sales()
{
    return emptied("SALES",
                   {{"BILL_NO", L},      {"BILL_DT", Dt},    {"TIME", T},        {"TBL_NO", T},     {"WT_NAME", T},
                    {"SL", I},           {"ICODE", T},       {"ITEM", T},        {"QTY", N},        {"RATE", D},
                    {"AMOUNT", D},       {"TAX", N},         {"DFNAME", T},      {"DAD1", T},       {"DCLASS", T},
                    {"DBLANK", T},       {"DAD3", T},        {"D_MOB", T},       {"BREMARK", T},    {"BL_REM", T},
                    {"dist_unit", T},    {"SITE_LOCATION", T}, {"VECH_NO", T},   {"D_USER", T},     {"LST", T},
                    {"D_SGST_P", N},     {"D_CGST_P", N},    {"D_SGST_AMT", D},  {"D_CGST_AMT", D}, {"DPR_EX_TX_AMT", D},
                    {"D_HSN_CODE", T},   {"D_NAME", T}},
                   QStringList{"BILL_NO", "BILL_DT", "ITEM"} + itemIndex);
}

// No form uses the year's SC; the master copy makes the fixed screen-size SC from it,
// so it has that table's columns.
Table sc()
{
    return kept("SC", {{"s_height", I}, {"s_WIDTH", I}, {"s_top", I}, {"s_left", I}});
}

// Item and other-charge master. The master form writes the first seven; the seventh is
// the OPD register's mark RPT_V (0 when saved). The further columns follow in the
// order the master lists them.
QList<Column> scheemColumns()
{
    return {{"SG_CODE", T},     {"SG_NAME", T},  {"GR_NAME", T},  {"PRICE", D},   {"TAX", N},
            {"OP_BAL", N},      {"RPT_V", N},    {"SDISP", N},    {"DUN", T},     {"DAUN", T},
            {"DCNVF", N},       {"DCNV_TY", T},  {"DALT_OP_BAL", I}, {"DCGSTP", N}, {"DSGSTP", N},
            {"DIGSTP", N},      {"DHSN", T},     {"DBRAND", T},   {"DRD1", N},    {"DOP_AMT", D},
            {"D_PD_TY", T}};
}

Table scheem() { return kept("SCHEEM", scheemColumns(), {"SG_NAME", "GR_NAME"}); }

// Sales-return lines. The VAT sales return writes here by name as the VAT purchase
// return does. Position 25 is D_SPARE here, DREM in the other line tables.
Table srr()
{
    QList<Column> c = tradingLinesHead(D) + tradingLinesTail(N) + vatLinesTail();
    c[24].name = QStringLiteral("D_SPARE");
    return emptied("SRR", c, billIndexes + itemIndex);
}

// No form uses the year's SUND; it has the shape of the other bill-sundry tables.
Table sund() { return emptied("SUND", sundries(N), billIndexes); }

Table perhDt()
{
    return emptied("PERH_DT",
                   {{"REF_NO", N},     {"REC_DT", Dt},   {"P_NAME", T},    {"FNAME", T},     {"ADD1", T},
                    {"ADD2", T},       {"D_MOB", T},     {"t_code", I},    {"test_v", M},    {"WARD", T},
                    {"SECTION", T},    {"BED_NO", T},    {"age", T},       {"USER_NAME", T}, {"DBLANK", T},
                    {"USER_TYPE", T},  {"TIME_A", T},    {"dch_DT", Dt},   {"dch_time", T},  {"bill_no", N},
                    {"amount", D},     {"due", D},       {"D_DR", T}},
                   {"REF_NO"});
}

// Year tables that year creation does not make.

// Discharge medicines; the unnamed columns carry the names of the discharge-summary
// columns that hold the same values.
Table perhMd()
{
    return Table{QStringLiteral("PERH_MD"), Year::NotCopied,
                 {{"REF_NO", N},    {"REC_DT", Dt},    {"P_NAME", T},    {"FNAME", T},     {"ADD1", T},
                  {"ADD2", T},      {"D_MOB", T},      {"t_code", I},    {"PRODUCT", T},   {"D_DOZE", T},
                  {"D_DAYS", T},    {"USER_NAME", T},  {"DBLANK", T},    {"USER_TYPE", T}, {"dch_DT", Dt},
                  {"dch_time", T}},
                 {"REF_NO"}};
}

// The price copy of the item master has the master's layout, so a copy of the master
// fills it and the registers find every column they read (price, tax, GST split, HSN).
// No document writes it: each time the sale register opens it adds every item of the
// year's SCHEEM that the copy lacks (matched by SG_NAME), whole, so the register's price
// and tax updates and the GST register's rates work on a filled copy; items already in
// the copy keep their raised prices.
Table scheemF()
{
    return Table{QStringLiteral("SCHEEM_F"), Year::NotCopied, scheemColumns(), {"SG_NAME"}};
}

// Cancelled bill lines; the order follows the bill lines: bill, times, reason, waiter,
// party, then the line. An OPD bill's cancel or delete keeps its lines here with the
// act's mark ("CANCELLED", "DELETED") and day and the line's doctor, by which the OPD
// register counts the bill on its own day and the act on the act's; the counter
// sale's deleted bills, and OPD bills cancelled before the act was kept, have no mark.
Table salesCan()
{
    return Table{QStringLiteral("SALES_CAN"), Year::NotCopied,
                 {{"BILL_NO", L},  {"BILL_DT", Dt}, {"TIME", T},   {"CAN_TM", T}, {"CAN_DES", T},
                  {"D_WAITER", T}, {"WT_NAME", T},  {"ITEM", T},   {"QTY", N},    {"RATE", D},
                  {"AMOUNT", D},   {"CAN_DT", Dt},  {"CAN_ACT", T}, {"DCLASS", T}},
                 {"BILL_NO", "BILL_DT", "ITEM"}};
}

// Item lines a trading bill's later act took out of its lines table (LINES: PUR, PRR or
// SRR), as they stood, with the day of the act (GONE_DT): a delete's lines, a later
// day's change's lines before it, and the change's new lines with quantity and amount
// negated (they count from the change's day only). Stock to a date counts such a line on
// its bill's day and takes it off on GONE_DT, so a stock report to an earlier day reads
// as it did that day.
Table linesGone()
{
    return emptied("LINES_GONE",
                   {{"LINES", T}, {"BILL_NO", N}, {"BILL_DT", Dt}, {"ITEM", T}, {"QTY", N}, {"AMOUNT", D},
                    {"GONE_DT", Dt}},
                   {"LINES, ITEM"});
}

// Each document's story as its registers read it: one row per act (a save, a later
// day's change, a cancel, a delete) with the act's day and mark (none for the document's
// first act, else "CHANGED", "CANCELLED", "DELETED"). KIND is the base name of the
// document's lines table; PREV_ID the rowid of the document's act before (none on its
// first), which a register nets each act against. What the document held after the act
// is in its kind's story tables (below), under the act's rowid.
Table docStory()
{
    return emptied("DOC_STORY", {{"KIND", T}, {"DOC_NO", L}, {"ACT_DT", Dt}, {"ACT", T}, {"PREV_ID", L}},
                   {"KIND, DOC_NO", "ACT_DT"});
}

// The columns a snapshot leaves out: the time of day a save stamps, and what receipts
// and vouchers paid on the document since, which they write on its row in place. No
// register reads them from a snapshot, and they would make an unchanged re-save look
// like a change.
bool keptInStory(const Column& c)
{
    for (const char* n : {"TIME", "payment", "dues", "VCH_PAID", "BILL_PAID"})
        if (c.name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

// A story table: the act (DOC_STORY's rowid), the row's place among the act's rows, then
// the document table's columns as a snapshot keeps them, so that a register reads a
// snapshot's figures as it reads the table's own. Stored in act order: a register
// reads an act's rows together.
Table storyOf(const Table& document, bool fixed)
{
    QList<Column> columns{{"ACT_ID", L}, {"SEQ", L}};
    for (const Column& c : document.columns)
        if (keptInStory(c))
            columns << c;
    Table t = emptied("", columns);
    t.name = storyTableName(document.name, fixed);
    t.primaryKey = QStringLiteral("ACT_ID, SEQ");
    return t;
}

} // namespace

QList<Table> declaredYearTables()
{
    QList<Table> t;
    t << account() << agen() << ageno() << contra() << dprr() << dpur() << drec() << dsale() << dsrr();
    t << kept("FCAT", {{"FC_no", I}, {"FC_NAME", T}}, {"FC_NAME"});
    t << feen();
    t << kept("FEED",
              {{"FEENAME", T}, {"CCODE", T}, {"FP", T}, {"AMOUNT", D}, {"FEEREM", T}, {"FEECATEG", T}},
              {"FEENAME", "CCODE"});
    t << feesale();
    // The older journal form gives the first eight values and the grid row; the
    // reference stays empty on its rows, except on a re-saved voucher of the newer form.
    t << emptied("JOURNAL", voucherLines(I, T, I, true), billIndexes);
    t << kot() << ledger() << ledgerMonths() << nfee() << pay();
    t << emptied("PAYMENT", voucherLines(N, N, N, true), billIndexes);
    t << prr() << emptied("PRSUND", sundries(N), billIndexes) << emptied("PSUND", sundries(I), billIndexes);
    t << pur() << purchase() << receive() << sales() << sc() << scheem() << srr() << sund();
    t << emptied("SRSUND", sundries(N), billIndexes);
    t << kept("SAMPS", {{"UN_NO", I}, {"UN_NAME", T}}, {"UN_NAME"});
    t << kept("SUBM", {{"SU_NO", I}, {"SU_NAME", T}, {"SU_TYPE", T}, {"SU_EF", T}, {"SU_AMT", D}}, {"SU_NAME"});
    t << kept("CCAT", {{"CC_NO", I}, {"CC_NAME", T}}, {"CC_NAME"});
    // No form uses it: a note per bill.
    t << emptied("BILL_INFO", {{"BILL_NO", L}, {"BILL_DT", Dt}, {"BILL_TY", T}, {"INFO", M}}, billIndexes);
    t << perhDt() << linesGone() << docStory();
    const QList<Table> years = t, fixed = olderReturns();
    for (const StoryKind& k : storyKinds())
        for (const QString& base : {k.lines, k.totals})
            for (const Table& document : k.fixed ? fixed : years)
                if (document.name == base)
                    t << storyOf(document, k.fixed);
    t << perhMd() << scheemF() << salesCan();
    return t;
}

QList<StoryKind> storyKinds()
{
    return {{QStringLiteral("SALES"), QStringLiteral("DSALE")}, {QStringLiteral("NFEE"), QStringLiteral("FEESALE")},
            {QStringLiteral("PUR"), QStringLiteral("DPUR")},    {QStringLiteral("PRR"), QStringLiteral("DPRR")},
            {QStringLiteral("SRR"), QStringLiteral("DSRR")},
            // The older purchase and sales returns.
            {QStringLiteral("PRR"), QStringLiteral("DPRR"), true},
            {QStringLiteral("SRR"), QStringLiteral("DSRR"), true}};
}

QString storyTableName(const QString& base, bool fixed)
{
    return (fixed ? QStringLiteral("STORY_FIXED_") : QStringLiteral("STORY_")) + base;
}

} // namespace schema
