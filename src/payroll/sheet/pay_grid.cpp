/*
 * Defines the shape of the register's two grids: their fields and order, their headings, and which
 * columns are summed, hidden or locked. The parts are tied together by field name alone, so a
 * renamed or added field has to be followed through the row set, the totals set, summedFields, the
 * headings and the hidden lists. The row names also serve as column names in the query that fills
 * the grid.
 */
#include "payroll/sheet/pay_grid.h"
#include "payroll/headings.h"

namespace payroll {

namespace {

const QMetaType Number(QMetaType::Double);
const QMetaType Text(QMetaType::QString);

} // namespace

const QList<SummedField>& summedFields()
{
    // The 27 pairs cover each row field that is shown, except the code and the name. Each totals
    // name has to exist in payGridTotals, as the sum is stored under it.
    static const QList<SummedField> fields{
        {"days", "days_total"},           {"absent", "absent_total"},         {"work_day", "work_total"},
        {"basic", "basic_total"},         {"current_basic", "cbasic_total"},  {"da_amt", "da_total"},
        {"daar_amt", "dar_total"},        {"in_ariear", "inEr_total"},        {"total", "total_total"},
        {"hra_amt", "hra_total"},         {"medical", "medical_total"},       {"special", "special_total"},
        {"ta", "ta_total"},               {"other_alowance", "other_total"},  {"pf_employer", "pf_total"},
        {"Grand_total", "gd_total"},      {"epf_employer", "epfYr_total"},    {"epf_employe", "epfYE_total"},
        {"epf_contri", "contri_total"},   {"lic", "lic_total"},               {"gic", "gic_total"},
        {"adv_deduct", "adv_total"},      {"loan_deduct", "loan_total"},      {"income_tax", "income_total"},
        {"other_adjust", "otherad_total"}, {"total_deduct", "deduct_total"}, {"net_amount", "net_total"}};
    return fields;
}

RecordSet payGridRows()
{
    RecordSet set;
    set.addField("emp_code", Number);
    set.addField("emp_name", Text);
    // The order here is the order of the set's columns. Each name is also selected from `pay`, so
    // a field added here needs a column there.
    for (const char* f : {"days", "absent", "work_day", "basic", "current_basic", "da", "da_amt", "daar", "daar_amt",
                          "in_ariear", "total", "hra", "hra_amt", "medical", "special", "ta", "other_alowance",
                          "pf_employer", "Grand_total", "epf_employer", "epf_employe", "epf_contri", "lic", "gic",
                          "adv_deduct", "loan_deduct", "income_tax", "other_adjust", "total_deduct", "net_amount",
                          "emplybar", "emplrbar", "pf", "epf", "fpf"})
        set.addField(QLatin1String(f), Number);
    return set;
}

RecordSet payGridTotals()
{
    RecordSet set;
    // The blanks are part of these two field names. No sum is written to them; they hold the
    // places of the code and the name so that the totals stand under their columns.
    set.addField("TOTAL ", Number);
    set.addField("       ", Text);
    // `da` and `hra` receive no sum and are hidden. There is no partner for `daar`, which the rows
    // hide, so both grids show 29 columns.
    for (const char* f : {"days_total", "absent_total", "work_total", "basic_total", "cbasic_total", "da", "da_total",
                          "dar_total", "inEr_total", "total_total", "hra", "hra_total", "medical_total",
                          "special_total", "ta_total", "other_total", "pf_total", "gd_total", "epfYr_total",
                          "epfYE_total", "contri_total", "lic_total", "gic_total", "adv_total", "loan_total",
                          "income_total", "otherad_total", "deduct_total", "net_total"})
        set.addField(QLatin1String(f), Number);
    return set;
}

QHash<QString, QString> payGridHeadings()
{
    // The headings and not the field names tell what the clerk sees: `lic` is shown as "GLI",
    // `gic` as "H.R." and `daar_amt` as "CLA".
    QHash<QString, QString> out = headings({
        {"emp_code", "CODE"},           {"emp_name", "NAME"},
        {"days", "DAYS"},               {"absent", "ABSENT"},
        {"work_day", "WORK DAYS"},      {"basic", "BASIC"},
        {"current_basic", "MONTH'S BASIC"}, {"da_amt", "50% OF BASIC"},
        {"daar_amt", "CLA"},            {"in_ariear", "IR"},
        {"total", "TOTAL BASIC"},       {"hra_amt", "HRA"},
        {"medical", "MA"},              {"special", "WA"},
        {"ta", "CA"},                   {"other_alowance", "OTHER ALLOWANCE"},
        {"pf_employer", "EMPLOYER PF"}, {"Grand_total", "GROSS"},
        {"epf_employer", "PF EMPLOYER SHARE"}, {"epf_employe", "PF EMPLOYEE SHARE"},
        {"epf_contri", "GPF"},          {"lic", "GLI"},
        {"gic", "H.R."},                {"adv_deduct", "ADVANCE"},
        {"loan_deduct", "BANK LOAN"},   {"income_tax", "INCOME TAX"},
        {"other_adjust", "OTHER DEDUCTION"}, {"total_deduct", "TOTAL DEDUCTION"},
        {"net_amount", "NET AMOUNT"}});
    // Gives each total its row field's heading, so `net_total` reads "NET AMOUNT" like
    // `net_amount`. A row field without a heading is passed over, which keeps a blank entry out of
    // the table.
    for (const SummedField& f : summedFields())
        if (out.contains(QLatin1String(f.rowField)))
            out.insert(QLatin1String(f.totalField), out.value(QLatin1String(f.rowField)));
    return out;
}

// Hidden fields are still read from the table and held in the set; only the grid leaves them out.
// Hiding another summed column here calls for hiding its total too, or the columns no longer line
// up.
QStringList rowsHidden() { return {"da", "hra", "pf", "epf", "fpf", "emplrbar", "emplybar", "daar"}; }
QStringList rowsLocked() { return {"emp_code", "emp_name", "basic"}; }
QStringList totalsHidden() { return {"da", "hra"}; }

} // namespace payroll
