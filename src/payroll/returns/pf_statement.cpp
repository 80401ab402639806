/*
 * Turns a month's salary rows into the figures of its PF statement, to the paisa, for the screen,
 * the print and the challan. pfRates reads the company's rates, copyPfMonth refills the work table
 * inside the caller's transaction, and pfMonthRows reads it back in code order. pfStatement then
 * goes over the rows once for the sums, derives the charges from them, and hands both results to
 * the functions that fill the totals row, boxes, captions, printed texts and challan, so that all
 * of these agree. pfPrintRows builds the print's rows apart, from the same insurance split and
 * employer's EPF. A figure that cannot be worked out is a null QVariant, and it stays null through
 * later additions and shows as blank, not as 0.00.
 */
#include "payroll/returns/pf_statement.h"

#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "payroll/headings.h"
#include "payroll/months.h"
#include "payroll/percent.h"
#include "payroll/salary/salary_month.h"

#include <algorithm>
#include <numeric>
#include <cmath>

namespace payroll {

namespace {

constexpr auto Num = QMetaType::Double;
constexpr auto Text = QMetaType::QString;

// The order of the list is the order of the fields. Rows are added by position, so a field moved
// here must be moved in the matching addRow too.
RecordSet fields(std::initializer_list<std::pair<const char*, QMetaType::Type>> list)
{
    RecordSet s;
    for (const auto& [name, type] : list)
        s.addField(QLatin1String(name), QMetaType(type));
    return s;
}

// A sum that one empty value empties from then on.
struct NullableSum
{
    // Starts at 0, so a month without rows sums to 0 and not to empty. Values 100.50, null, 20.00
    // give empty: the null resets the sum and the later 20.00 is passed over.
    std::optional<qint64> paise = 0;
    void add(const QVariant& v)
    {
        if (!paise)
            return;
        if (v.isNull())
            paise.reset();
        else
            *paise += money::paise(v.toDouble());
    }
    QVariant value() const { return paise ? QVariant(double(*paise) / 100.0) : QVariant(); }
};

// A sum that passes empty values over.
struct Sum
{
    // Whole paise are added, not rupees as doubles, so no binary fraction builds up over many
    // rows: 0.10 and 0.20 are 10 + 20 = 30 paise, 0.30.
    qint64 paise = 0;
    void add(const QVariant& v)
    {
        if (!v.isNull())
            paise += money::paise(v.toDouble());
    }
    double value() const { return double(paise) / 100.0; }
};

// What one pass over the rows collects. A NullableSum is used where a missing value must leave the
// total blank, a Sum where it may count as nothing. `adm`, `ir` and `fpf` are percentages, not
// sums: each row overwrites them, so the last row's stand for the month, and they stay 0 when
// there are no rows.
struct MonthSums
{
    Sum total, grand;
    NullableSum penf, employe, fpfAmt, employer, employerEpf, insurance;
    int persons = 0;
    int contract = 0;
    double adm = 0, ir = 0, fpf = 0;
};

// A row's own figure beside its stored ones: the employer's EPF is what the employer's
// share leaves above the member's pension (so that the fund's EPF and pension add up to
// the employer's share, row by row and in total).
QVariant employerEpf(const QSqlRecord& r);

// Each row's insurance, in the order of `rows`: the month's insurance, the company's rate
// of the month's PF wages to the paisa, shared out over the rows by the rate of each
// one's wages, so that the members' shares add up to the figure the caption works out
// (none without a rate).
QList<QVariant> insuranceShares(const QList<QSqlRecord>& rows, const PfRates& rates)
{
    QList<money::Paise> wages;
    for (const QSqlRecord& r : rows)
        wages << money::Paise::fromRupees(r.value(QStringLiteral("total")).toDouble());
    QList<QVariant> out;
    // Without a rate the list still has one entry per row, each an invalid QVariant, because the
    // callers index it by row number. Those entries then empty the month's insurance sum.
    if (!rates.ins) {
        out.resize(rows.size());
        return out;
    }
    for (const money::Paise share : sharedPaise(*rates.ins, wages))
        out << QVariant(share.rupees());
    return out;
}

// Fills `statement` and the sums from the same values in one pass, so the totals row is the sum of
// the rows above it. `statement` must come from pfRowsSet, whose eleven fields the values below
// follow by position.
MonthSums monthSums(const QList<QSqlRecord>& rows, const PfRates& rates, RecordSet& statement)
{
    MonthSums m;
    const QList<QVariant> insurance = insuranceShares(rows, rates);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QSqlRecord& r = rows[i];
        auto v = [&r](const char* c) { return r.value(QLatin1String(c)); };
        m.adm = v("ADM").toDouble();
        m.ir = v("IR").toDouble();
        m.fpf = v("FPF").toDouble();
        // Worked out once and used both for the row and for the sum. It is null when the
        // employer's share or the pension is null, and one such row leaves the month's employer
        // EPF blank.
        const QVariant epf = employerEpf(r);
        // The names differ between source and target: the row's `FPF_AMT` goes into `fpf_amt`, the
        // computed EPF into `epf_amt` and `grand_total` into `total_total`.
        statement.addRow({v("emp_code"), v("emp_name"), v("account_number"), v("total"), v("penf"),
                          v("epf_employe"), epf, v("FPF_AMT"), v("epf_employer"), insurance[i],
                          v("grand_total")});
        m.grand.add(v("grand_total"));
        m.total.add(v("total"));
        m.penf.add(v("penf"));
        m.employe.add(v("epf_employe"));
        m.fpfAmt.add(v("FPF_AMT"));
        m.employer.add(v("epf_employer"));
        m.employerEpf.add(epf);
        m.insurance.add(insurance[i]);
        ++m.persons;
        // The match is exact, case and slash included; a row of another type counts under the
        // challan's `rest`.
        if (v("emp_type").toString() == QLatin1String("Temp/Casual"))
            ++m.contract;
    }
    return m;
}

// Up to 15 significant digits without trailing zeros, for rates and for the wages inside a
// caption's formula: 12.0 gives "12", 0.5 gives "0.5". Money in its printed form goes through
// numtext::moneyText instead.
QString general(double v) { return QString::number(v, 'g', 15); }
// A box's money, blank when there is none.
QString shownMoney(const QVariant& v) { return v.isNull() ? QString() : numtext::moneyText(v.toDouble()); }

// Adds values that may be missing; missing when one is.
QVariant plus(std::initializer_list<QVariant> values)
{
    // Each value is turned into paise before adding: 550.00 and 1800.00 are 55000 + 180000 =
    // 235000 paise, 2350.00.
    qint64 paise = 0;
    for (const QVariant& v : values) {
        if (v.isNull() || !v.isValid())
            return QVariant();
        paise += money::paise(v.toDouble());
    }
    return double(paise) / 100.0;
}

// Null when either side is missing, so that an unknown figure is not taken for 0. The result may
// be negative.
QVariant minus(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return QVariant();
    return double(money::paise(a.toDouble()) - money::paise(b.toDouble())) / 100.0;
}

// The month's derived amounts in rupees. `wages` is a plain double because its sum passes empty
// values over; the others are QVariants so that they can be missing.
struct Figures
{
    double wages = 0;
    QVariant employerShare, insurance, pension, admc, eadmc, ac1, grand;
};

// The one place where the charges and account totals are derived. Screen, print and challan read
// them from here, so a change to a charge belongs here and not in one of the functions that show
// it.
Figures figures(const MonthSums& m, const PfRates& rates)
{
    Figures f;
    f.wages = m.total.value();
    // The fund's pension is the members' pension, and its EPF what the employers'
    // shares leave above it: the screen, the print and the challan all take these.
    f.employerShare = m.employerEpf.value();
    f.pension = m.fpfAmt.value();
    // The test is needed for a month without rows: its insurance sum is 0, not empty, and without
    // a rate the figure has to stay missing.
    if (rates.ins)
        f.insurance = m.insurance.value();
    // The charges are owed to the paisa, as the ESI shares are: no figure of a return
    // is rounded below what it owes, and every total is the sum of the figures printed.
    f.admc = percentPaise(m.adm, f.wages);
    f.eadmc = percentPaise(m.ir, f.wages);
    // Account 1 takes the employer's EPF and the employees' share, not the pension: 550.00 and
    // 1800.00 give 2350.00. It is missing when either sum is.
    f.ac1 = plus({f.employerShare, m.employe.value()});
    // Six parts, and one missing part leaves the whole blank. A company with no insurance rate
    // therefore has no grand total, and so no amount in words.
    f.grand = plus({f.admc, f.eadmc, f.employerShare, m.employe.value(), f.insurance, f.pension});
    return f;
}

void fillTotals(RecordSet& totals, const MonthSums& m, const Figures& f)
{
    // Creates the row that setValue writes to as row 0 below, so `totals` must come in empty. The
    // three leading label fields are left unset.
    totals.addRow({});
    const QList<QPair<const char*, QVariant>> values{
        {"total", f.wages},          {"penf_total", m.penf.value()},   {"epf_totye", m.employe.value()},
        {"epf_total", f.employerShare}, {"fpf_total", m.fpfAmt.value()}, {"pf_total", m.employer.value()},
        {"ins_total", f.insurance},  {"total_total", m.grand.value()}};
    for (const auto& [field, value] : values)
        totals.setValue(0, QLatin1String(field), value);
}

QList<QPair<QString, QString>> captions(const MonthSums& m, const Figures& f, const PfRates& rates)
{
    const QString w = general(f.wages);
    const QString ins = rates.ins ? general(*rates.ins) : QString();
    const QString adm = general(m.adm), ir = general(m.ir);
    return {{"labelad", "Adminstrative Charges( " + adm + " % ) " + w + " * " + adm + "/100=    "},
            {"LBLINS", "Insurance ( " + ins + " % ) " + w + " * " + ins + "/100 =   "},
            {"lBLEAD", "Extra Administrative Charges(" + ir + " % ) " + w + "*" + ir + "/100 = "},
            {"lbac1", "A/C No. 1"},
            {"Lbec", "Employers Contribution           Rs.  " + shownMoney(f.employerShare)},
            {"Lbes", "Employees Contribution           Rs.  " + shownMoney(m.employe.value())},
            {"Lbac10", "A/C No. 10"},
            {"Lbac10n", "penf ( " + general(m.fpf) + " % )     Rs.     "},
            {"lbac2", "A/C No. 2"},
            {"Lbac2n", "Adminstrative Charges ( " + adm + " % )      Rs.   "},
            {"Lbac21", "A/C No. 21"},
            {"Lbac21n", "Insurance ( " + ins + " % )     Rs.  "},
            {"Lbac22", "A/C No. 22"},
            {"Lbac22n", "Extra Administrative Charges ( " + ir + " % )     Rs.  "},
            {"lblgd", "Grand Total          Rs.  "}};
}

// The printed statement's figures as worked out, to the paisa, in the one money form of
// every payroll print ("1,05,655.00"), so that its totals are the sums printed beside them.
QString printedFigure(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return QString();
    return numtext::moneyText(v.toDouble());
}

// The printed statement's captions with the rates in use and its charges and totals,
// by the control names of its layout: pfrpt, or PFRPTES (the one with ESI), whose
// footer adds the month's ESI to the grand total.
QList<PfPrinted> printedTexts(const MonthSums& m, const Figures& f, const PfRates& rates, const QList<QSqlRecord>& rows,
                              bool withEsi)
{
    // The rates have two sources: `epf` and `ins` come from the company's record, while `fpf`,
    // `adm` and `ir` come from the month's rows by way of the sums.
    const QString epf = general(rates.epf), fpf = general(m.fpf), adm = general(m.adm), ir = general(m.ir);
    const QString ins = rates.ins ? general(*rates.ins) : QString();
    // The member's rate is the employer's EPF rate and the pension rate together, rounded to four
    // decimals so that adding doubles leaves no stray digits: 3.67 and 8.33 show as "12".
    const QString member = general(std::round((rates.epf + m.fpf) * 10000.0) / 10000.0);
    const QString admin = printedFigure(f.admc), extra = printedFigure(f.eadmc);
    // Rows without an ESI contribution count as nothing here, so they do not blank the total that
    // includes ESI.
    Sum esi;
    for (const QSqlRecord& r : rows)
        esi.add(r.value(QStringLiteral("esi_contri")));
    // The control names of one layout by the part they play. Both lists below are filled by
    // position, so each needs all eighteen names in this order; a name left out would shift every
    // later text to the wrong control.
    struct Names
    {
        const char *member, *employer, *pension, *insurance;                   // page header
        const char *adminCaption, *admin, *insCaption, *extraCaption, *extra;  // report footer
        const char *ac1, *employers, *employees; // A/C No. 1 and its two shares, each on its caption's line
        const char *penfCaption, *ac2Caption, *ac2, *ac21Caption, *ac22, *grand;
    };
    const Names plain{"Label21", "Label27", "Label33", "Label45", "Label59", "Sum61", "Label62", "Label65",
                      "Sum67",   "Sum72",   "Sum69",   "Sum70",   "Label74", "Label78", "Sum80", "Label82",
                      "Sum88",   "Sum91"};
    const Names esiNames{"Label126", "Label132", "Label138", "Label150", "Label182", "Sum184",
                         "Label185", "Label188", "Sum190",   "Sum195",   "Sum192",   "Sum193",
                         "Label197", "Label201", "Sum203",   "Label205", "Sum211",   "Sum214"};
    const Names& n = withEsi ? esiNames : plain;
    // The leading flag tells the page header (true) from the report footer (false). The
    // administrative and the extra charge are each placed twice, once beside their formula and
    // once beside their account.
    QList<PfPrinted> out{
        {true, n.member, "Member's share EPF " + member + " %"},
        {true, n.employer, "Employers EPF " + epf + " %"},
        {true, n.pension, "Contribution penf " + fpf + " %"},
        {true, n.insurance, "Insurance (" + ins + " %)"},
        {false, n.adminCaption, "Administrative Charges ( " + adm + " %)  of (Basic+DA) = "},
        {false, n.admin, admin},
        {false, n.insCaption, "Insurance(" + ins + " %) of (Basic+DA) "},
        {false, n.extraCaption, "Extra Administrative Charges(" + ir + " %) of (Basic + DA) "},
        {false, n.extra, extra},
        {false, n.ac1, printedFigure(f.ac1)},
        {false, n.employers, printedFigure(f.employerShare)},
        {false, n.employees, printedFigure(m.employe.value())},
        {false, n.penfCaption, "Penf(" + fpf + " %)"},
        {false, n.ac2Caption, "Administrative Charges(" + adm + " %)   Rs."},
        {false, n.ac2, admin},
        {false, n.ac21Caption, "Insurance Charges ( " + ins + " %)      Rs."},
        {false, n.ac22, extra},
        {false, n.grand, printedFigure(f.grand)}};
    // Only the layout with ESI has this control. It stays blank while the PF grand total is
    // missing, even if there is ESI to add.
    if (withEsi)
        out << PfPrinted{false, QStringLiteral("Sum226"), printedFigure(plus({f.grand, esi.value()}))};
    return out;
}

// The challan's grand total in words, "Rupees ... only"; none while a figure is missing.
QString challanWords(const QVariant& grand, const words::NumberWords& wordOf)
{
    // An empty word function also gives no words, so a caller without one still gets the rest of
    // the challan.
    if (grand.isNull() || !grand.isValid() || !wordOf)
        return {};
    return words::rupeesOnly(words::withPaise(money::paise(grand.toDouble()), wordOf));
}

// Writes by field name into row 0, which pfChallanSet has already added. `pay_date` and `Bank` are
// not set here and stay empty.
void fillChallan(RecordSet& challan, const MonthSums& m, const Figures& f, const PfInput& in)
{
    const qint64 year = yearNumber(in.year);
    // The employer's side without the administrative charges, which have their own total. It is
    // missing when there is no insurance rate.
    const QVariant employerTotal = plus({f.employerShare, f.pension, f.insurance});
    // The ESI fields come from `in.esi` and not from the PF sums, since the insured employees are
    // another set of people. A caller that leaves `in.esi` at its default, as
    // frmpf::printStatement does, gets a challan without the month's ESI figures. `yy1` is the
    // year after `yy`: 2023 gives 2024. `contract` and `rest` add up to `tot_person`.
    const QList<QPair<const char*, QVariant>> values{
        {"comp_code", in.company.code},      {"group_no", in.company.group},
        {"month", in.month},                 {"mm", pfMonthNumber(in.month)},
        {"yy", double(year)},                {"yy1", double(year + 1)},
        {"tot_person", m.persons},           {"tot_wages", f.wages},
        {"emplr_ac1", f.employerShare},      {"emplr_ac10", f.pension},
        {"emplr_ac21", f.insurance},         {"emplr_total", employerTotal},
        {"emply_ac1", m.employe.value()},    {"emply_ac10", 0},
        {"emply_total", m.employe.value()},  {"adm_ac2", f.admc},
        {"adm_ac22", f.eadmc},               {"adm_total", plus({f.admc, f.eadmc})},
        {"ac1_total", f.ac1},                {"ac2_total", f.admc},
        {"ac10_total", f.pension},           {"ac21_total", f.insurance},
        {"ac22_total", f.eadmc},             {"total_totalpf", f.grand},
        {"comp_name", in.company.name},      {"INS_CODE", in.company.esi},
        {"esi_person", in.esi.persons},      {"esi_wages", in.esi.wages.rupees()},
        {"ESI_EMPLOYER", in.esi.employer.rupees()}, {"ESI_EMPLOYEE", in.esi.employee.rupees()},
        {"ESI_TOTAL", in.esi.total().rupees()},
        // The ESI challan's period of contribution: the month and the year.
        {"esi_period", QString(in.month + QLatin1Char(' ') + in.year)},
        {"contract", m.contract},            {"rest", m.persons - m.contract},
        {"statu", in.statu},                 {"total_total", m.grand.value()},
        {"amount_words", challanWords(f.grand, in.numberWords)}};
    for (const auto& [field, value] : values)
        challan.setValue(0, QLatin1String(field), value);
}

// An employer's share of 1800.00 with a pension of 1250.00 leaves 550.00. QSqlRecord finds fields
// without regard to case, so `FPF_AMT` here and `fpf_amt` in pfPrintRows read the same field.
QVariant employerEpf(const QSqlRecord& r)
{
    return minus(r.value(QStringLiteral("epf_employer")), r.value(QStringLiteral("FPF_AMT")));
}

// The wages the member's pension is worked out on: his PF wages, the whole of them (no
// wage ceiling is applied), where he pays into the pension; 0 where he does not.
QVariant pensionWages(const QSqlRecord& r)
{
    // Either a pension rate or a stored pension amount is enough; a null reads as 0. With wages of
    // 20000, a rate of 0 and an amount of 1250 the result is the whole 20000.
    const bool pension = r.value(QStringLiteral("fpf")).toDouble() > 0 || r.value(QStringLiteral("FPF_AMT")).toDouble() > 0;
    return pension ? r.value(QStringLiteral("total")) : QVariant(0.0);
}

} // namespace

// A `company` table without a row is not an error: the result is an EPF rate of 0 and no insurance
// rate. Only a failed read returns a failure.
Result<PfRates> pfRates(QSqlDatabase db)
{
    const auto first = db::selectFirst(db, db::TableRef::fixed(QStringLiteral("company")), {});
    if (!first)
        return first.status();
    PfRates r;
    if (*first) {
        r.epf = (*first)->value(QStringLiteral("epf")).toDouble();
        // Null and 0 are kept apart. A stored 0 is a rate, shown as "0", and the grand total can
        // still be worked out; a null means no rate and leaves insurance and grand total blank.
        const QVariant ins = (*first)->value(QStringLiteral("ins"));
        if (!ins.isNull())
            r.ins = ins.toDouble();
    }
    return r;
}

// Runs in the caller's transaction and does not commit. Emptying and refilling belong together, so
// after a failure the caller must let the transaction go uncommitted, or the table would be left
// emptied.
Status copyPfMonth(db::Tx& tx, const QString& year, const QString& month, bool membersOnly)
{
    const db::TableRef temp = db::TableRef::fixed(QStringLiteral("temp_pay"));
    // The empty condition removes the rows of every month, not only of the one asked for, so the
    // table holds one month at a time.
    if (const Status s = db::remove(tx, temp, {}); !s)
        return s;
    db::Where w{db::eq("syear", year), db::eq("smonth", month)};
    // Both conditions must hold. A null `pfr` or `work_day` fails the SQL comparison, so such a
    // row is left out as well.
    if (membersOnly)
        w << db::Cond{"pfr", ">", 0} << db::Cond{"work_day", ">", 0};
    return db::copyRows(tx, db::TableRef::fixed(QStringLiteral("pay")), temp, w);
}

// To see rows just copied but not yet committed, `db` has to be the transaction's own connection,
// as the form passes it. The order by `emp_code` is relied on later: pfPrintRows keeps it within
// each employee type.
Result<QList<QSqlRecord>> pfMonthRows(QSqlDatabase db, const QString& year, const QString& month)
{
    return db::select(db, db::TableRef::fixed(QStringLiteral("temp_pay")),
                      {{}, {db::eq("syear", year), db::eq("smonth", month)}, {"emp_code"}});
}

QString pfMonthNumber(const QString& month)
{
    const int n = monthNumber(month);
    // Padded with a zero to two places: 3 gives "03", 12 gives "12". A month number of 0 stands
    // for a text that is not a month.
    return n == 0 ? QString() : QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

RecordSet pfRowsSet()
{
    // The types matter to the screen too: frmpf::calculate shows every Double field except
    // `emp_code` as money, so a count or a rate added as Num would be formatted as an amount.
    return fields({{"emp_code", Num}, {"emp_name", Text}, {"account_number", Text}, {"total", Num}, {"penf", Num},
                   {"epf_employe", Num}, {"epf_amt", Num}, {"fpf_amt", Num}, {"epf_employer", Num}, {"ins_amt", Num},
                   {"total_total", Num}});
}

// Eleven fields in step with pfRowsSet, so each total has the same position as the column it sums;
// `pf_total`, for one, matches `epf_employer`. The first three stand in for code, name and account
// number, and their spaces are part of the field names.
RecordSet pfTotalsSet()
{
    return fields({{"Grand  ", Num}, {" total of ", Text}, {"              ", Text}, {"total", Num},
                   {"penf_total", Num}, {"epf_totye", Num}, {"epf_total", Num}, {"fpf_total", Num},
                   {"pf_total", Num}, {"ins_total", Num}, {"total_total", Num}});
}

// One table serves both grids, so `total` and `total_total`, which occur in both, are listed once.
// The three label fields of the totals row have no entry.
QHash<QString, QString> pfHeadings()
{
    return headings({
        {"emp_code", "CODE"},           {"emp_name", "NAME"},           {"account_number", "PF A/C"},
        {"total", "PF WAGES"},          {"penf", "GPF + CPF + GLI"},    {"epf_employe", "EMPLOYEE SHARE"},
        {"epf_amt", "EMPLOYER EPF"},    {"fpf_amt", "PENSION"},         {"epf_employer", "EMPLOYER SHARE"},
        {"ins_amt", "INSURANCE"},       {"total_total", "GROSS"},       {"penf_total", "GPF + CPF + GLI"},
        {"epf_totye", "EMPLOYEE SHARE"}, {"epf_total", "EMPLOYER EPF"}, {"fpf_total", "PENSION"},
        {"pf_total", "EMPLOYER SHARE"}, {"ins_total", "INSURANCE"}});
}

RecordSet pfChallanSet()
{
    RecordSet s = fields({{"comp_code", Text}, {"group_no", Text}, {"month", Text}, {"mm", Text}});
    for (const char* n : {"yy", "yy1"})
        s.addField(QLatin1String(n), QMetaType(Num));
    s.addField(QStringLiteral("pay_date"), QMetaType(Text));
    for (const char* n : {"tot_person", "tot_wages", "emplr_ac1", "emplr_ac10", "emplr_ac21", "emplr_total",
                          "emply_ac1", "emply_ac10", "emply_total", "adm_ac2", "adm_ac22", "adm_total", "ac1_total",
                          "ac2_total", "ac10_total", "ac21_total", "ac22_total", "total_totalpf"})
        s.addField(QLatin1String(n), QMetaType(Num));
    for (const char* n : {"comp_name", "INS_CODE"})
        s.addField(QLatin1String(n), QMetaType(Text));
    for (const char* n : {"esi_person", "esi_wages", "ESI_EMPLOYER", "ESI_EMPLOYEE", "ESI_TOTAL", "contract", "rest"})
        s.addField(QLatin1String(n), QMetaType(Num));
    for (const char* n : {"Bank", "statu", "esi_period"})
        s.addField(QLatin1String(n), QMetaType(Text));
    s.addField(QStringLiteral("total_total"), QMetaType(Num));
    s.addField(QStringLiteral("amount_words"), QMetaType(Text));
    // The challan is always this one record. fillChallan only sets values in row 0 and adds no row
    // itself.
    s.addRow({});
    return s;
}

// monthSums has to run first, since it fills the rows and gives the sums that all the rest is
// built from, and figures second; the steps after them do not depend on each other. An empty
// `monthRows` is allowed: the PF sums are 0 and the challan still takes its ESI figures from
// `in.esi`, which a month of ESI members alone needs.
PfStatement pfStatement(const QList<QSqlRecord>& monthRows, const PfInput& in)
{
    PfStatement out{pfRowsSet(), pfTotalsSet(), pfChallanSet(), {}, {}, {}, {}};
    const MonthSums m = monthSums(monthRows, in.rates, out.rows);
    const Figures f = figures(m, in.rates);
    fillTotals(out.totals, m, f);
    // Keyed by the names of the form's line edits, matched exactly as the captions are.
    // Administrative charge, insurance and extra charge each fill two boxes, the one beside the
    // formula and the one of their account.
    out.boxes = {{"txtadm", shownMoney(f.admc)},          {"txtins", shownMoney(f.insurance)},
                 {"txteadm", shownMoney(f.eadmc)},        {"txtac1", shownMoney(f.ac1)},
                 {"txtac2", shownMoney(f.admc)},          {"txtac21", shownMoney(f.insurance)},
                 {"txtac22", shownMoney(f.eadmc)},        {"Txtac10", shownMoney(f.pension)},
                 {"txtgd", shownMoney(f.grand)}};
    out.captions = captions(m, f, in.rates);
    // The texts for both layouts are made each time, from the same sums and figures, so the choice
    // of print with or without ESI changes no PF figure.
    out.printed = printedTexts(m, f, in.rates, monthRows, false);
    out.printedWithEsi = printedTexts(m, f, in.rates, monthRows, true);
    fillChallan(out.challan, m, f, in);
    return out;
}

RecordSet pfPrintRows(const QList<QSqlRecord>& monthRows, const PfRates& rates, bool byType)
{
    RecordSet s = fields({{"emp_type", Text}, {"emp_code", Num}, {"emp_name", Text}, {"design", Text},
                          {"account_number", Text}, {"total", Num}, {"pension_wages", Num}, {"epf_employe", Num},
                          {"epf_amt", Num}, {"fpf_amt", Num}, {"epf_employer", Num}, {"ins_amt", Num},
                          {"esi_employer_share", Num}, {"esi_employee_share", Num}, {"esi_contri", Num}});
    // The shares are worked out over the month's rows as the screen takes them, then
    // printed in the print's order.
    const QList<QVariant> insurance = insuranceShares(monthRows, rates);
    // Row numbers are sorted, not the rows, so that `insurance[i]` still belongs to `monthRows[i]`
    // afterwards. Types B, A, B give the order 1, 0, 2.
    QList<qsizetype> order(monthRows.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort must be stable: rows of one type compare equal and so keep the code order they came
    // in. The grouped print needs the rows of a type next to each other.
    if (byType)
        std::stable_sort(order.begin(), order.end(), [&monthRows](qsizetype a, qsizetype b) {
            return monthRows[a].value(QStringLiteral("emp_type")).toString()
                 < monthRows[b].value(QStringLiteral("emp_type")).toString();
        });
    for (const qsizetype i : order) {
        const QSqlRecord& r = monthRows[i];
        auto v = [&r](const char* c) { return r.value(QLatin1String(c)); };
        // Fifteen values by position, in the order of the fields above. Pension wages, employer's
        // EPF and insurance are worked out here; the others are passed on as stored, nulls
        // included.
        s.addRow({v("emp_type"), v("emp_code"), v("emp_name"), v("design"), v("account_number"), v("total"),
                  pensionWages(r), v("epf_employe"), employerEpf(r), v("fpf_amt"), v("epf_employer"), insurance[i],
                  v("esi_employer_share"), v("esi_employee_share"), v("esi_contri")});
    }
    return s;
}

} // namespace payroll
