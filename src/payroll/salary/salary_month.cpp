/*
 * Builds the salary entry's working rows and totals row, and answers the small questions of year,
 * month, code and column width that go with them. monthSource picks the rows a month starts from;
 * fillSalaryRows then turns each of them into a working row, and is told which kind they are by
 * whether it is handed a day count. Gross, HRA amount and rounding are not filled here: the row
 * recalculation writes them, so totals taken before it would miss them. Field names are the link
 * between the tables below, the record sets and the database columns, so a renamed field must be
 * changed in each table that lists it.
 */
#include "payroll/salary/salary_month.h"

#include "core/money.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "payroll/headings.h"

#include <QDate>
#include <QSqlField>
#include <algorithm>
#include <cmath>

namespace payroll {

// The number is written without padding or separators, so 2024 gives "2024"; monthSource compares
// this text with syear.
QString yearKey(const SalaryMonth& m) { return m.year.value ? QString::number(*m.year.value) : QString(); }

// The reader's own refusal goes first, since it says why the typed text was not taken. After it 0
// and 9999 pass, while -1 and 10000 are refused.
QString salaryYearRefusal(const SalaryMonth& m)
{
    if (!m.year.refusal.isEmpty())
        return m.year.refusal;
    constexpr qint64 LastYear = 9999;
    // The missing value is tested before it is dereferenced. The message quotes the number when
    // there is one, else the trimmed text as typed.
    if (!m.year.value || *m.year.value < 0 || *m.year.value > LastYear)
        return QStringLiteral("YEAR \"%1\" IS NO YEAR A MONTH CAN BE SAVED UNDER")
            .arg(m.year.value ? QString::number(*m.year.value) : m.year.typed.trimmed());
    return {};
}

namespace {

// The position gives the month number less one, and MonthDays runs in the same order.
const char* const MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
const int MonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const char* const RowFields[42] = {
    "emp_code", "emp_name",  "days",    "absent",  "work_day", "Hrs",     "el",         "cl",
    "spcl",     "med",       "Ot_Hrs",  "Otm",     "basic",    "BASIC_50%", "TOTAL_BASIC", "current_basic",
    "CLA",      "CLA_AMT",   "HRA",     "HRA_AMT", "MA",       "CA",      "IR",         "CONV",
    "WA",       "OTHERS",    "PRV_DUES", "GROSS",  "GPF",      "CPF",     "GLI",        "HR",
    "WT",       "PAY_ADV",   "FEST_ADV", "MED_ADV", "OTHER_DEDUCT", "BANK_LOAN", "I_TAX", "TOTAL_DEDUCT",
    "NET_ROUND", "NET_AMOUNT"};

const char* const TotalFields[28] = {"TOTAL ",       "       ",  "days_total", "absent_total", "work_total",
                                     "basic_total",  "cbasic_total", "da",     "CLA",          "HRA",
                                     "MA",           "CA",       "IR",         "WA",           "OTHERS",
                                     "GROSS",        "GPF",      "CPF",        "GLI",          "HR",
                                     "WT",           "ADV",      "OTHER",      "BANK",         "I_TAX",
                                     "TOTAL_DEDUCT", "ROUND_TOTAL", "NET_TOTAL"};

// Working field and the source column it is copied from, unchanged.
const std::pair<const char*, const char*> Copied[] = {
    {"emp_code", "emp_code"},     {"emp_name", "emp_name"},       {"absent", "absent"},
    {"Otm", "ot_rem"},            {"basic", "basic"},             {"BASIC_50%", "da_amt"},
    {"TOTAL_BASIC", "total"},     {"current_basic", "total"},     {"CLA", "daar"},
    {"CLA_AMT", "daar_amt"},      {"HRA", "hra"},                 {"MA", "medical"},
    {"CA", "ta"},                 {"IR", "IN_ARIEAR"},            {"CONV", "ATNAM"},
    {"WA", "special"},            {"OTHERS", "other_alowance"},   {"GPF", "epf_contri"},
    {"CPF", "EMP_CONTRI"},        {"GLI", "lic"},                 {"HR", "gic"},
    {"PAY_ADV", "adv_deduct"},    {"FEST_ADV", "FE_AD"},          {"MED_ADV", "ME_AD"},
    {"OTHER_DEDUCT", "other_adjust"}, {"BANK_LOAN", "loan_deduct"}, {"I_TAX", "income_tax"},
    {"TOTAL_DEDUCT", "total_deduct"}, {"NET_AMOUNT", "net_amount"}};

// Working field and the column of a stored month it is read back from, where a new
// month starts otherwise (leave at 0, the month's basic at the total, no dues).
const std::pair<const char*, const char*> StoredOnly[] = {{"el", "el"},     {"cl", "cl"},
                                                          {"spcl", "spcl"}, {"med", "med"},
                                                          {"current_basic", "current_basic"},
                                                          {"PRV_DUES", "PRV_DUE"}};

// Totals field and the working field it sums.
const std::pair<const char*, const char*> Summed[] = {
    {"days_total", "days"},       {"absent_total", "absent"},         {"work_total", "work_day"},
    {"basic_total", "basic"},     {"cbasic_total", "current_basic"},  {"CLA", "CLA_AMT"},
    {"HRA", "HRA_AMT"},           {"MA", "MA"},                       {"CA", "CA"},
    {"IR", "IR"},                 {"WA", "WA"},                       {"OTHERS", "OTHERS"},
    {"GROSS", "GROSS"},           {"GPF", "GPF"},                     {"CPF", "CPF"},
    {"GLI", "GLI"},               {"HR", "HR"},                       {"WT", "WT"},
    {"ADV", "PAY_ADV"},           {"OTHER", "OTHER_DEDUCT"},          {"BANK", "BANK_LOAN"},
    {"I_TAX", "I_TAX"},           {"TOTAL_DEDUCT", "TOTAL_DEDUCT"},   {"ROUND_TOTAL", "NET_ROUND"},
    {"NET_TOTAL", "NET_AMOUNT"}};

const int Widths[SwitchCount] = {400,  2500, 400,  600, 600, 400,  400, 400,  400,  400,  400,  400,  900,
                                 1200, 600,  600,  600, 600, 600,  900, 600,  600,  600,  600,  600,  600,
                                 600,  600,  1200, 600, 1200, 600, 600, 1200, 1200, 1200, 1200, 1200};

// The array arrives as a bare pointer, so count has to equal its real length: a larger one would
// read past the end. The second field of either list is text and the others are numbers, so moving
// a name into or out of that place changes its type.
RecordSet withFields(const char* const* names, int count)
{
    RecordSet s;
    for (int i = 0; i < count; ++i)
        s.addField(QLatin1String(names[i]), QMetaType(i == 1 ? QMetaType::QString : QMetaType::Double));
    return s;
}

// Built on first use and kept for the whole run, so the returned reference stays valid.
const db::TableRef& payTable()
{
    static const db::TableRef t = db::TableRef::fixed(QStringLiteral("pay"));
    return t;
}

} // namespace

// Halves go to the even number: "12.5" gives 12 and "13.5" gives 14. A negative number becomes 0,
// the value monthSource reads as no limit.
qint64 salaryCode(const QString& codeText)
{
    const double v = numtext::val(codeText);
    return v > 0 ? qint64(numtext::roundHalfEven(v)) : 0;
}

// The year text matters for February alone. "2023" leaves 3 over when divided by 4 and gives 28;
// "2024" leaves 0 and gives 29.
std::optional<int> daysInMonth(const QString& month, const QString& yearText)
{
    const int n = monthNumber(month);
    if (n == 0)
        return std::nullopt;
    if (n != 2)
        return MonthDays[n - 1];
    const qint64 year = qint64(numtext::roundHalfEven(numtext::val(yearText)));
    return year % 4 == 0 ? 29 : 28;
}

// The comparison respects case and spaces, so "january" or "May " gives 0, and daysInMonth then
// has no day count.
int monthNumber(const QString& month)
{
    for (int i = 0; i < 12; ++i)
        if (month == QLatin1String(MonthNames[i]))
            return i + 1;
    return 0;
}

const QStringList& dayFields()
{
    static const QStringList fields{"days", "absent", "work_day", "el", "cl", "spcl", "med"};
    return fields;
}

RecordSet salaryRows() { return withFields(RowFields, 42); }
RecordSet salaryTotals() { return withFields(TotalFields, 28); }

QHash<QString, QString> salaryHeadings()
{
    return headings({
        {"emp_code", "CODE"},          {"emp_name", "NAME"},
        {"days", "DAYS"},              {"absent", "ABSENT"},
        {"work_day", "WORK DAYS"},     {"Hrs", "HRS"},
        {"el", "EL"},                  {"cl", "CL"},
        {"spcl", "SP LEAVE"},          {"med", "MED LEAVE"},
        {"Ot_Hrs", "OT HRS"},          {"Otm", "OT AMOUNT"},
        {"basic", "BASIC"},            {"BASIC_50%", "50% OF BASIC"},
        {"TOTAL_BASIC", "TOTAL BASIC"}, {"current_basic", "MONTH'S BASIC"},
        {"CLA", "CLA %"},              {"CLA_AMT", "CLA"},
        {"HRA", "HRA %"},              {"HRA_AMT", "HRA"},
        {"CONV", "CONV. ALLOW"},       {"OTHERS", "OTHER ALLOWANCE"},
        {"PRV_DUES", "PREVIOUS SALARY DUE"}, {"HR", "H.R."},
        {"WT", "W.T."},                {"PAY_ADV", "ADVANCE"},
        {"FEST_ADV", "FESTIV ADV."},   {"MED_ADV", "CPF/GPF LOAN"},
        {"OTHER_DEDUCT", "OTHER DEDUCTION"}, {"BANK_LOAN", "BANK LOAN"},
        {"I_TAX", "INCOME TAX"},       {"TOTAL_DEDUCT", "TOTAL DEDUCTION"},
        {"NET_ROUND", "ROUND OFF"},    {"ROUND_TOTAL", "ROUND OFF"},
        {"NET_AMOUNT", "NET AMOUNT"},  {"days_total", "DAYS"},
        {"absent_total", "ABSENT"},    {"work_total", "WORK DAYS"},
        {"basic_total", "BASIC"},      {"cbasic_total", "MONTH'S BASIC"},
        {"da", "50% OF BASIC"},        {"ADV", "ADVANCE"},
        {"OTHER", "OTHER DEDUCTION"},  {"BANK", "BANK LOAN"},
        {"NET_TOTAL", "NET AMOUNT"}});
}

// The code limits both reads. When a month is stored for others but not for the one code asked
// for, the first read is empty and that employee comes from the master as for a new month.
Result<MonthSource> monthSource(QSqlDatabase db, const SalaryMonth& m)
{
    db::Where where{db::eq("syear", yearKey(m)), db::eq("smonth", m.month)};
    if (m.code > 0)
        where << db::eq("EMP_CODE", m.code);
    auto saved = db::select(db, payTable(), {{}, where, {"EMP_CODE"}});
    // A failed read must stop here: taken for an empty one, it would present a saved month as new
    // and fill it from the master.
    if (!saved)
        return saved.status();
    if (!saved->isEmpty())
        return MonthSource{true, *saved};
    // With no code the condition list stays empty and every employee is read. No match is not an
    // error: the result then holds no rows, with stored false.
    db::Where one;
    if (m.code > 0)
        one << db::eq("EMP_CODE", m.code);
    auto employees = db::select(db, db::TableRef::fixed(QStringLiteral("EMPMAST")), {{}, one, {"emp_code"}});
    if (!employees)
        return employees.status();
    return MonthSource{false, *employees};
}

// A joining day of 15 in a 31-day month with 1.5 days absent gives 31 - 15 + 1 - 2 = 15.
int proposedWorkDays(const QSqlRecord& master, int days, const QDate& monthStart)
{
    int from = 1;
    const QDate joined = master.value(QStringLiteral("DT_JOIN")).toDate();
    // Year and month must both match. A missing joining date, an invalid month start or a joining
    // in another month leaves the count starting at day 1.
    if (monthStart.isValid() && joined.isValid() && joined.year() == monthStart.year()
        && joined.month() == monthStart.month())
        from = joined.day();
    const double absent = master.value(QStringLiteral("absent")).toDouble();
    // Part of a day absent costs a whole work day, and a negative absence is ignored rather than
    // adding days.
    const int worked = days - from + 1 - (absent > 0 ? int(std::ceil(absent)) : 0);
    // Joining on the 30th of 31 days with 5 absent would give -3; the proposal stops at 0.
    return std::max(0, worked);
}

// Rows are appended to what the set already holds, so a caller wanting only this month must pass
// an empty set. The steps run from general to particular: copied columns, then zeros, then a
// stored month's own figures over both.
void fillSalaryRows(RecordSet& rows, const QList<QSqlRecord>& source, std::optional<int> days,
                    const QDate& monthStart)
{
    for (const QSqlRecord& r : source) {
        rows.addRow({});
        const int i = rows.rowCount() - 1;
        for (const auto& [field, column] : Copied)
            rows.setValue(i, QLatin1String(field), r.value(QLatin1String(column)));
        // These starting zeros must come before the stored leave is read back, or they would wipe
        // it. Hours have no entry in StoredOnly and so stay 0 for a stored month too.
        for (const char* zero : {"Hrs", "el", "cl", "spcl", "med", "Ot_Hrs"})
            rows.setValue(i, QLatin1String(zero), 0);
        const QVariant wt = r.value(QStringLiteral("WT"));
        rows.setValue(i, QStringLiteral("WT"), wt.isNull() ? QVariant(0) : wt);
        if (days) {
            rows.setValue(i, QStringLiteral("days"), *days);
            // A negative day count is shown as it is, without going through the proposal, which
            // would turn it into 0.
            rows.setValue(i, QStringLiteral("work_day"), *days < 0 ? *days : proposedWorkDays(r, *days, monthStart));
        } else {
            rows.setValue(i, QStringLiteral("days"), r.value(QStringLiteral("DAYS")));
            rows.setValue(i, QStringLiteral("work_day"), r.value(QStringLiteral("WORK_DAY")));
            // The month's leave, its own basic and its previous dues come back with it:
            // SAVE writes them from the row, so a figure not shown again would be lost by
            // a re-save of the month unchanged.
            for (const auto& [field, column] : StoredOnly)
                if (const QVariant v = r.value(QLatin1String(column)); !v.isNull())
                    rows.setValue(i, QLatin1String(field), v);
        }
    }
}

void fillSalaryTotals(RecordSet& totals, const RecordSet& rows)
{
    // Clearing first leaves exactly one row after the add, which is why the sums can be written to
    // row 0 on each run.
    totals.clear();
    totals.addRow({});
    for (const auto& [field, summed] : Summed) {
        qint64 paise = 0;
        for (int i = 0; i < rows.rowCount(); ++i)
            paise += money::paise(rows.value(i, QLatin1String(summed)).toDouble());
        totals.setValue(0, QLatin1String(field), double(paise) / 100.0);
    }
}

// All switches start on, so a failed read also shows every column rather than hiding the grid.
std::array<bool, SwitchCount> columnSwitches(QSqlDatabase db)
{
    std::array<bool, SwitchCount> on;
    on.fill(true);
    const auto first = db::selectFirst(db, db::TableRef::fixed(QStringLiteral("soft")), {});
    if (!first || !*first)
        return on;
    // The loop stops at the shorter of the two counts: a row of 30 fields sets columns 0 to 29 and
    // leaves 30 to 37 on. Within the row, an empty field or a small "t" switches its column off.
    for (int k = 0; k < SwitchCount && k < (*first)->count(); ++k)
        on[size_t(k)] = (*first)->value(k).toString() == QLatin1String("T");
    return on;
}

// A column outside 0 to 37 gets width 0 instead of a read past the table.
int switchedWidth(int k) { return k >= 0 && k < SwitchCount ? Widths[k] : 0; }

} // namespace payroll
