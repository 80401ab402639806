// Layouts of the fixed tables beyond the shell's own. Where rows are written by
// position the column order is the layout; where the columns are only read by name
// the order here is our own.
#include "db/schema_types.h"
#include "db/schema_fixed.h"

#include <initializer_list>

namespace schema {

// Declared where the year tables are laid out.
QList<Table> declaredYearTables();

namespace {
using namespace types;

QList<Column> named(std::initializer_list<const char*> names, Type type)
{
    QList<Column> out;
    for (const char* n : names)
        out.append({QLatin1String(n), type});
    return out;
}

// prefix + i + suffix for i in [from, to].
QList<Column> numbered(const char* prefix, int from, int to, Type type, const char* suffix = "")
{
    QList<Column> out;
    for (int i = from; i <= to; ++i)
        out.append({QLatin1String(prefix) + QString::number(i) + QLatin1String(suffix), type});
    return out;
}

Table fixed(const char* name, QList<Column> columns, QStringList indexes = {})
{
    return Table{QLatin1String(name), Year::Fixed, std::move(columns), std::move(indexes)};
}

// ---- Small masters ---------------------------------------------------------------

QList<Table> masters()
{
    QList<Table> t;
    // Wards, which double as dining tables. BNR is 1 while a table has an open kitchen
    // order. Nothing keeps TBL_NO unique: a save after a pick adds a second row.
    t << fixed("TBL", {{"TBL_NO", L}, {"TBL_NAME", T}, {"BNR", I}}, {"TBL_NO", "TBL_NAME"});
    // The inherited table list read whole by the receipts form; only TBL_NAME is read,
    // so it keeps the ward table's layout.
    t << fixed("TBL_p", {{"TBL_NO", L}, {"TBL_NAME", T}, {"BNR", I}}, {"TBL_NAME"});
    // Departments: also the waiter list and the report card's exam headings (WT_NAME,
    // DMARKS as the exam's total marks).
    t << fixed("WTM", {{"WT_NO", L}, {"WT_NAME", T}, {"DMARKS", S}, {"PRIM_GP", T}, {"UND_GP", T}},
               {"WT_NO", "WT_NAME"});
    // Doctors; CPER is the visit charge, kept to every digit typed.
    t << fixed("DNMK",
               {{"DR_NAME", T}, {"SN", T}, {"DR_TEXT1", T}, {"DR_TEXT2", T}, {"DR_TEXT3", T}, {"SAVE_TM", T},
                {"CPER", S}, {"DP_CODE", N}, {"DP_NAME", T}},
               {"DR_NAME"});
    // Schedules. REMI_NO is shared by every schedule of one patient, so it is no key;
    // look-ups go by mobile number and by date range.
    t << fixed("REMIN",
               {{"REMI_NO", L}, {"RDATE", Dt}, {"DES", T}, {"CP", T}, {"DTIME", T}, {"ITIME", T}, {"D_MOB", T},
                {"D_REP", T}},
               {"REMI_NO", "RDATE", "D_MOB"});
    // Lab test master, read by name only. TS_CODE holds the code of the test's profile
    // (TNMK.T_CODE) as text; the rate column is chosen by the bill's patient type.
    t << fixed("BNMK",
               {{"TEST_NAME", T}, {"TEST_CODE", T}, {"price", N}, {"price_CGS", N}, {"PRICE_LAB", N},
                {"DSHORT_DES", T}, {"TS_CODE", T}, {"GS_CODE", T}, {"TS_TYPE", T}, {"T_CODE", S}, {"dline", S},
                {"TEST_HEADING", T}, {"TEST_GROUP", T}, {"TEST_GROUP_CODE", T}, {"TEST_PLACE", T}},
               {"TEST_NAME", "TEST_CODE"});
    t << fixed("TMGP", {{"TEST_GROUP", T}}, {"TEST_GROUP"});
    t << fixed("TNMK", {{"TEST_NAME", T}, {"T_CODE", N}}, {"T_CODE"});
    // Clearing a year's transactions sets every BILL_NO to 0; nothing else uses it.
    t << fixed("BILLG", {{"BILL_NO", N}});
    // Four tax rates in percent; only the first row is read.
    t << fixed("tax_mast", named({"dtx1_per", "dtx2_per", "dtx3_per", "DTx4_PER"}, N));
    // Named only among the master-copy tables; no layout or reader anywhere, so a plain
    // code and name.
    t << fixed("KULA", {{"CODE", L}, {"NAME", T}});
    return t;
}

// ---- Payroll ---------------------------------------------------------------------

// The employee row in its one canonical order: identity, pay structure, the month
// saved last, the columns no statement writes, then the columns the monthly pay rows
// use. The employee master carries those last twelve too, so that copying a master row
// into `pay` fills them from the staging row (the PF statement reads its ADM and IR
// rates from them) instead of leaving them empty.
QList<Column> employeeColumns()
{
    QList<Column> c{{"EMP_CODE", L}};
    c += named({"EMP_NAME", "emp_type", "design", "TECHQUALI", "ACCOUNT_NUMBER", "INSURANCE_NUMBER", "SEX"}, T);
    c += named({"DT_BIRTH", "DT_JOIN"}, Dt);
    c += named({"FATHER_HUS", "ADDRESS", "QUALIFICATION"}, T);
    c += named({"BASIC", "DA_amt", "TOTAL", "DAAR", "IN_ARIEAR", "HRA", "MEDICAL", "SPECIAL", "TA", "OTHER_ALOWANCE",
                "atnam", "prv_due", "EPF_CONTRI", "EMP_CONTRI", "LIC", "GIC", "adv_deduct", "loan_deduct",
                "income_tax", "other_adjust", "wt", "fe_ad", "me_ad"},
               N);
    c += named({"days", "absent", "work_day", "daar_amt", "hra_amt", "grand_total", "total_deduct", "net_amount"},
               N);
    c += named({"smonth", "syear"}, T);
    c += named({"el", "cl", "spcl", "medl", "penf"}, N);
    c += named({"current_basic", "da", "pf_employer", "epf_employer", "epf_employe", "ESI_EMPLOYER_SHARE",
                "ESI_DEMPLOYER_SHARE", "ESI_EMPLOYEE_SHARE", "emplrbar", "emplybar", "pf", "epf", "fpf",
                "ESI_EMPLOYER", "ot_rem", "med", "pfr", "esr", "loan_balance", "op_bal"},
               N);
    c += named({"nm", "loan_grant", "OTAMT", "NET_OT", "amount_paid", "closing_balance", "esi_contri", "epf_amt",
                "fpf_amt", "ins_amt", "adm", "ir"},
               N);
    // The ESI insurance number, which the ESI return prints; INSURANCE_NUMBER holds the
    // bank account ("BANK A/C") the bank schedule pays into.
    c << Column{QStringLiteral("ESI_NO"), T};
    return c;
}

// ESI return rows; the staging row passes into `esi` by position.
QList<Column> esiColumns()
{
    QList<Column> c{{"emp_code", N}, {"emp_name", T}, {"insurance_number", T}, {"tin", N}};
    for (const char* p : {"work_days", "total", "monthye", "monthyr"})
        c += numbered(p, 1, 6, N);
    c += named({"work_total", "total_total", "employer_total", "employee_total", "avg_work"}, N);
    return c;
}

// Bonus rows; the staging row passes into BONUS by position.
QList<Column> bonusColumns()
{
    QList<Column> c{{"emp_code", N}, {"emp_name", T}};
    c += named({"mar_net", "ap_net", "my_net", "jun_net", "jul_net", "aug_net", "sep_net", "oct_net", "nov_net",
                "dec_net", "jan_net", "feb_net", "total_net"},
               N);
    c << Column{QStringLiteral("bonus_amt"), L};
    return c;
}

// Column switches of the salary grid: read by position, switch k is field k.
QList<Column> softColumns() { return numbered("SW", 0, 37, T); }

QList<Table> payroll()
{
    QList<Table> t;
    Table master = fixed("EMPMAST", employeeColumns(), {"EMP_NAME"});
    master.unique = {QStringLiteral("EMP_CODE")};
    t << master;
    // The one staging row a new employee is copied from: the same columns, same order.
    t << fixed("EMPMSAT", employeeColumns());
    // One row per employee, year and month, copied from the master.
    t << fixed("pay", employeeColumns(), {"syear, smonth", "EMP_CODE"});
    // A month of `pay` copied whole for the PF statement.
    t << fixed("temp_pay", employeeColumns(), {"syear, smonth"});
    t << fixed("soft", softColumns());
    t << fixed("esi", esiColumns(), {"emp_code"});
    t << fixed("temp_esi", esiColumns());
    t << fixed("BONUS", bonusColumns(), {"emp_code"});
    t << fixed("TEMP_BONUS", bonusColumns());
    // PF and insurance rates in percent (first row). Not the company identity of the
    // separate payroll database.
    t << fixed("company", named({"epf", "ins"}, N));
    return t;
}

// ---- Kitchen orders and counter sale ---------------------------------------------

QList<Table> kitchenAndCounter()
{
    QList<Table> t;
    // Kitchen order lines; BLR 0 open, 1 billed. The year's KOT has these columns and
    // the bill date, but it is another table. The orders of every year share this table,
    // so their numbers run past 32767: KOT_NO is a 32-bit number (the same INTEGER column),
    // and TBL_NO takes every number the table master TBL holds.
    t << fixed("KOT",
               {{"KOT_NO", L}, {"date", Dt}, {"TBL_NO", L}, {"WT_NAME", T}, {"TIME", T}, {"SL_NO", N}, {"ICODE", N},
                {"ITEM", T}, {"QTY", D}, {"PRICE", S}, {"AMOUNT", D}, {"TAX", N}, {"BILL_NO", N}, {"BLR", I}},
               {"KOT_NO", "TBL_NO, BLR"});
    // SALES and DSALE without a year code are the lab bill's. The counter sale wrote
    // its own 12- and 10-column rows under the same names; sharing one table would mix
    // two layouts and two number series, so a lab bill's save (delete by BILL_NO, then
    // insert) would wipe the counter bill of the same number. The counter sale keeps its
    // rows in COUNTER_SALES and COUNTER_DSALE instead. The master copy of the year's
    // SALES and DSALE is these same tables.
    QList<Column> lab{{"BILL_NO", N}, {"BILL_DT", Dt}, {"PAT_NAME", T}, {"SL", L}, {"ITEM", T}, {"QTY", N},
                      {"RATE", N},    {"AMOUNT", N},   {"DR_NAME", T},  {"TS_CODE", T}, {"GS_CODE", T},
                      {"TS_TYPE", T}, {"SPARE1", T},   {"T_CODE", T},   {"D_USER", T},  {"SPARE2", T},
                      {"USER_TYPE", T}, {"TIME", T},   {"PAID", D},     {"DISCP", D},   {"DISC_AMT", N},
                      {"PAT_TYPE", T}, {"DRCP", T},    {"DREF", T},     {"SALUTATION", T}, {"AGE", T},
                      {"AGE_SEX", T}, {"BILL_TOTAL", N}, {"DUE", N},    {"DLINE", N},   {"TEST_HEADING", T},
                      {"TEST_GROUP", T}, {"T_G_CODE", L}, {"TXTINVD", M}, {"DSHORT_DES", T}, {"UHID", T},
                      {"D_MOB", T},   {"COL_CHARGE", N}, {"REFERRER", T}, {"TXTMDT", Dt}, {"TEST_PLACE", T}};
    // The bill total each line repeats is money to the paisa (a whole number before
    // version 19).
    // The next reference number is the highest by the number its text begins with: the
    // third index holds that number (as "0 + CAST", which the planner takes for MAX where
    // it passes over a bare CAST), so the proposal reads one entry (since version 21).
    t << fixed("SALES", lab, {"BILL_NO", "BILL_DT, DREF", "0 + CAST(DREF AS REAL)"});
    // Lab bill totals. DUE keeps the text the bill writes, empty when no line was
    // written; the discount (DISCP) and the amount paid are money to the paisa (both were
    // whole numbers, PAID a text, before version 9).
    t << fixed("DSALE",
               {{"BILL_NO", N}, {"BILL_DT", Dt}, {"TIME", T}, {"PAT_NAME", T}, {"TOTAL", N}, {"DISCP", D},
                {"NET_AMOUNT", N}, {"PAID", D}, {"DUE", T}, {"REFUND", N}, {"DREF", T}, {"TEST_GROUP", T},
                {"T_G_CODE", L}, {"REFERRER", T}, {"TXTMDT", Dt}, {"OUTSIDE_TOTAL", N}},
               {"BILL_NO"});
    t << fixed("COUNTER_SALES",
               {{"BILL_NO", N}, {"BILL_DT", Dt}, {"TIME", T}, {"TBL_NO", N}, {"WT_NAME", T}, {"SL", L},
                {"ICODE", N}, {"ITEM", T}, {"QTY", S}, {"RATE", S}, {"AMOUNT", S}, {"TAX", D}},
               {"BILL_NO"});
    // Table number before time here, the other way round from the lines. After the ten
    // columns, the VAT percent the bill was charged at (vatp), so a reload, a reprint and
    // a re-save give the bill that was charged whatever the default percent is now.
    t << fixed("COUNTER_DSALE",
               {{"BILL_NO", N}, {"BILL_DT", Dt}, {"TBL_NO", N}, {"TIME", T}, {"WT_NAME", T}, {"gross", S},
                {"discp", S}, {"discount", S}, {"sv_amt", S}, {"net_amount", S}, {"vatp", D}},
               {"BILL_NO"});
    // Consolidation of a table's open kitchen-order lines per item.
    t << fixed("temp_kot",
               {{"sl", N}, {"icode", N}, {"item", T}, {"qty", D}, {"price", S}, {"amount", N}, {"tax", N},
                {"wt_name", T}, {"kot_no", L}},
               {"item"});
    t << fixed("TDSALE_SUMERY", {{"DESC", T}, {"NET_AMOUNT", N}});
    return t;
}

// ---- Older return forms ----------------------------------------------------------

} // namespace

// Lines and totals of the older purchase and sales returns: the counter-sale shapes,
// named as the ledger with item lines reads them (gross, discp, discount, sv_amt,
// NET_AMOUNT). Not the year's GST or VAT return tables. Their postings ("PURC RET",
// "SALES RET") go to the year's LEDGER, where the ledgers read them, not to a fixed
// 23-column ledger table.
QList<Table> olderReturns()
{
    const QList<Column> lines{{"BILL_NO", L}, {"BILL_DT", Dt}, {"TIME", T}, {"TBL_NO", L}, {"WT_NAME", T},
                              {"SL", L},      {"ICODE", T},    {"ITEM", T}, {"QTY", S},    {"RATE", S},
                              {"AMOUNT", S},  {"TAX", D}};
    // After the ten columns, the VAT percent the footer took its VAT at (vatp), so a
    // reloaded return works out the same VAT.
    const QList<Column> totals{{"BILL_NO", L}, {"BILL_DT", Dt}, {"TBL_NO", L}, {"TIME", T}, {"WT_NAME", T},
                               {"gross", S},   {"discp", S},    {"discount", S}, {"sv_amt", S},
                               {"NET_AMOUNT", W}, {"vatp", D}};
    QList<Table> t;
    t << fixed("PRR", lines, {"BILL_NO"});
    t << fixed("DPRR", totals, {"BILL_NO"});
    t << fixed("SRR", lines, {"BILL_NO"});
    t << fixed("DSRR", totals, {"BILL_NO"});
    return t;
}

namespace {

// ---- Report card -----------------------------------------------------------------

QList<Table> reportCard()
{
    QList<Column> result{{"ADNO", T}, {"dta", Dt}, {"roll", S}};
    result += named({"clp", "section", "name", "fname", "mname"}, T);
    result << Column{QStringLiteral("SL"), L}; // sorts numerically: 10 after 9
    for (int i = 1; i <= 9; ++i)
        result << Column{QStringLiteral("EXAM%1").arg(i), T} << Column{QStringLiteral("GRADE%1").arg(i), T};
    result += named({"cla", "altadm", "adty"}, T);
    // The date of birth is stored as the box shows it (the registration's AGE box feeds it).
    result << Column{QStringLiteral("bdt"), T};
    result += named({"sex", "hwk", "hatn", "hg1", "hr1", "awk", "aatn", "ag1", "ar1"}, T);

    // Co-scholastic cells, in the card's order: the grade cells of the 15 slots, then
    // their description cells.
    QList<Column> cells{{"ADNO", T}};
    for (const char* kind : {"_G", "_D"})
        for (int i = 1; i <= 15; ++i)
            for (int part = 1; part <= 2; ++part)
                cells << Column{QStringLiteral("W%1%2%3").arg(i).arg(QLatin1String(kind)).arg(part), T};

    // The one row of indicator names and descriptive texts, in the order it is updated.
    QList<Column> names;
    for (int i = 1; i <= 15; ++i)
        names << Column{QStringLiteral("W%1").arg(i), T} << Column{QStringLiteral("W%1_D1").arg(i), T}
              << Column{QStringLiteral("W%1_D2").arg(i), T};
    names += numbered("W", 16, 30, T);

    QList<Table> t;
    t << fixed("RESULT", result, {"ADNO"});
    t << fixed("RESULTA", cells, {"ADNO"});
    t << fixed("RESULTM", names);
    // Grade bands: marks DCN1 to DCN2 inclusive give dgrade, per subject and exam; a
    // subject or exam "*" serves every subject or exam without bands of its own.
    t << fixed("FRMU", {{"SUBJECT", T}, {"EXAM", T}, {"DCN1", N}, {"DCN2", N}, {"dgrade", T}}, {"SUBJECT"});
    return t;
}

} // namespace

QList<Table> fixedCopiesOf(const QList<Table>& yearTables)
{
    // The year masters kept without a year code are copies of the year's tables: same
    // columns, same order. The older return forms post into `ledger`, the year ledger's
    // layout; they give its leading 23 values. The sale register's work tables take a
    // year table's rows whole. Base names with a fixed layout of their own (SALES,
    // DSALE, KOT, PRR, DPRR, SRR, DSRR, SC, PAY, the report card's) keep it.
    static const char* const copies[][2] = {
        {"ACCOUNT", "ACCOUNT"}, {"AGEN", "AGEN"},       {"AGENO", "AGENO"},     {"CONTRA", "CONTRA"},
        {"DPUR", "DPUR"},       {"DREC", "DREC"},       {"FEED", "FEED"},       {"FEEN", "FEEN"},
        {"FEESALE", "FEESALE"}, {"JOURNAL", "JOURNAL"}, {"LEDGER", "ledger"},   {"NFEE", "NFEE"},
        {"PAYMENT", "PAYMENT"}, {"PUR", "PUR"},         {"PURCHASE", "PURCHASE"}, {"RECEIVE", "RECEIVE"},
        {"SCHEEM", "SCHEEM"},   {"SUBM", "SUBM"},       {"CCAT", "CCAT"},       {"FCAT", "FCAT"},
        {"DSALE", "TDSALE"},    {"LEDGER", "TEMP_LEDGER"},
    };
    QList<Table> out;
    for (const auto& c : copies) {
        for (const Table& y : yearTables) {
            if (y.name.compare(QLatin1String(c[0]), Qt::CaseInsensitive) != 0)
                continue;
            Table copy = y;
            copy.name = QLatin1String(c[1]);
            copy.year = Year::Fixed;
            // The year ledger's monthly totals belong to the year's own LEDGER; a copy
            // without a year code keeps no totals.
            copy.triggers.clear();
            copy.triggerTables.clear();
            out << copy;
            break;
        }
    }
    return out;
}

QList<Table> declaredBusinessFixedTables()
{
    QList<Table> t = masters();
    // The numbers deleted documents had, per series (the series' table name and number
    // column): a deleted document's number is never given out again, so its LEDGER rows
    // and the receipts that name it stay its own. Written only by billnumber::retire.
    t << fixed("RETIRED_NO", {{"SERIES", T}, {"NO", L}}, {"SERIES, NO"});
    t += payroll();
    t += kitchenAndCounter();
    t += olderReturns();
    t += reportCard();
    t += fixedCopiesOf(declaredYearTables());
    return t;
}

} // namespace schema
