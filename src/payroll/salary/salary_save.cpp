#include "payroll/salary/salary_save.h"

#include "payroll/returns/pf_statement.h"
#include "payroll/salary/contributions.h"

#include <QHash>

namespace payroll {

namespace {

using money::Paise;

// Master column and the working field it takes.
const db::FieldMap& written()
{
    static const db::FieldMap map{
        {"days", "days"},           {"absent", "absent"},         {"work_day", "work_day"},
        {"basic", "basic"},         {"TOTAL", "TOTAL_BASIC"},     {"daar_amt", "CLA_AMT"},
        {"hra_amt", "HRA_AMT"},     {"medical", "MA"},            {"special", "WA"},
        {"ta", "CA"},               {"other_alowance", "OTHERS"}, {"grand_total", "GROSS"},
        {"epf_contri", "GPF"},      {"EMP_CONTRI", "CPF"},        {"lic", "GLI"},
        {"gic", "HR"},              {"adv_deduct", "PAY_ADV"},    {"loan_deduct", "BANK_LOAN"},
        {"income_tax", "I_TAX"},    {"other_adjust", "OTHER_DEDUCT"}, {"total_deduct", "TOTAL_DEDUCT"},
        {"net_amount", "NET_AMOUNT"}, {"el", "el"},               {"cl", "cl"},
        {"spcl", "spcl"},           {"atnam", "CONV"},            {"medl", "med"},
        {"med", "med"},             {"WT", "WT"},                 {"FE_AD", "FEST_ADV"},
        {"ME_AD", "MED_ADV"},       {"PRV_DUE", "PRV_DUES"},
        // The month's basic (basic and half of it), which the bonus statement adds up.
        {"current_basic", "current_basic"}};
    return map;
}

// The written fields and the code that finds each row's master row.
const db::FieldMap& checked()
{
    static const db::FieldMap map = written() + db::FieldMap{{"EMP_CODE", "emp_code"}};
    return map;
}

const db::TableRef& masterTable()
{
    static const db::TableRef t = db::TableRef::fixed(QStringLiteral("EMPMAST"));
    return t;
}

db::Where monthWhere(const SalaryMonth& m)
{
    db::Where w{db::eq("syear", m.year), db::eq("smonth", m.month)};
    if (m.code > 0)
        w << db::eq("EMP_CODE", m.code);
    return w;
}

// Sets a column's value where `v` names it.
void set(db::Values& v, const QString& column, const QVariant& value)
{
    for (auto& [c, old] : v)
        if (c == column) {
            old = value;
            return;
        }
    v << qMakePair(column, value);
}

// The sum of amounts in paise; none when one of them is empty (as Null adds up in SQL).
std::optional<Paise> sumOf(std::initializer_list<QVariant> amounts)
{
    Paise sum;
    for (const QVariant& a : amounts) {
        if (a.isNull() || !a.isValid())
            return std::nullopt;
        sum += Paise::fromRupees(a.toDouble());
    }
    return sum;
}

QVariant storedRupees(const std::optional<Paise>& amount) { return amount ? QVariant(amount->rupees()) : QVariant(); }

// The columns of one master row: its working row's month, or for an employee the grid
// did not hold, what the row's own stored figures make of `penf` and the shares.
db::Values masterValues(const QSqlRecord& r, const EmployeeMonth* e, const SalaryMonthSave& month, double companyEpf)
{
    const ContributionRates rates = contributionRates(companyEpf, r);
    auto v = [&r](const char* c) { return r.value(QLatin1String(c)); };
    if (e) {
        db::Values out = e->columns;
        out += contributionValues(contributions(e->pfWages.rupees(), e->gross.rupees(), rates));
        out << qMakePair(QStringLiteral("penf"), storedRupees(e->standing));
        return out;
    }
    db::Values out{{QStringLiteral("penf"), storedRupees(sumOf({v("EPF_CONTRI"), v("EMP_CONTRI"), v("LIC")}))}};
    if (v("syear").toString() == month.month.year && v("smonth").toString() == month.month.month)
        out += contributionValues(contributions(v("TOTAL").toDouble(), v("grand_total").toDouble(), rates));
    return out;
}

} // namespace

Result<SalaryMonthSave> readSalaryMonth(const RecordSet& rows, const SalaryMonth& m)
{
    if (const Status s = db::checkFieldMap(masterTable(), rows, checked()); !s)
        return s;
    SalaryMonthSave month{m, {}};
    const int nm = monthNumber(m.month);
    for (int i = 0; i < rows.rowCount(); ++i) {
        EmployeeMonth e;
        e.code = rows.value(i, QStringLiteral("emp_code"));
        e.figures = salaryFigures(rows, i);
        e.pfWages = Paise::fromRupees(rows.value(i, QStringLiteral("TOTAL_BASIC")).toDouble());
        e.gross = Paise(e.figures.grossPaise);
        e.standing = sumOf({rows.value(i, QStringLiteral("GPF")), rows.value(i, QStringLiteral("CPF")),
                            rows.value(i, QStringLiteral("GLI"))});
        e.columns = db::rowValues(rows, i, written());
        set(e.columns, QStringLiteral("hra_amt"), double(e.figures.hra));
        set(e.columns, QStringLiteral("daar_amt"), double(e.figures.cla));
        set(e.columns, QStringLiteral("grand_total"), e.gross.rupees());
        set(e.columns, QStringLiteral("total_deduct"), double(e.figures.deductions));
        set(e.columns, QStringLiteral("net_amount"), double(e.figures.net));
        e.columns << qMakePair(QStringLiteral("smonth"), QVariant(m.month))
                  << qMakePair(QStringLiteral("syear"), QVariant(m.year))
                  << qMakePair(QStringLiteral("nm"), nm > 0 ? QVariant(nm) : QVariant());
        month.employees << e;
    }
    return month;
}

Result<QList<SalaryFigures>> saveSalaryMonth(db::Tx& tx, const RecordSet& rows, const SalaryMonth& m)
{
    if (!tx.ok())
        return tx.status();
    const Result<SalaryMonthSave> month = readSalaryMonth(rows, m);
    if (!month)
        return month.status();
    const auto company = pfRates(tx.db());
    if (!company)
        return company.status();
    // The master rows read once, with what their shares and `penf` are worked out of.
    const auto master = db::select(tx.db(), masterTable(),
                                   {{"EMP_CODE", "fpf", "esi_employer", "pfr", "esr", "TOTAL", "grand_total",
                                     "EPF_CONTRI", "EMP_CONTRI", "LIC", "syear", "smonth"},
                                    {},
                                    {}});
    if (!master)
        return master.status();
    const db::TableRef pay = db::TableRef::fixed(QStringLiteral("pay"));
    if (const Status s = db::remove(tx, pay, monthWhere(m)); !s)
        return s;
    // A code the grid holds twice is written as its last row says.
    QHash<double, const EmployeeMonth*> byCode;
    for (const EmployeeMonth& e : month->employees)
        if (!e.code.isNull())
            byCode.insert(e.code.toDouble(), &e);
    for (const QSqlRecord& r : *master) {
        const QVariant code = r.value(QStringLiteral("EMP_CODE"));
        const EmployeeMonth* e = code.isNull() ? nullptr : byCode.value(code.toDouble());
        const db::Values v = masterValues(r, e, *month, company->epf);
        if (const Status s = db::update(tx, masterTable(), v, {db::eq("EMP_CODE", code)}); !s)
            return s;
    }
    if (const Status s = db::copyRows(tx, masterTable(), pay, monthWhere(m)); !s)
        return s;
    QList<SalaryFigures> figures;
    for (const EmployeeMonth& e : month->employees)
        figures << e.figures;
    return figures;
}

} // namespace payroll
