#include "payroll/salary/salary_save.h"

#include "payroll/returns/pf_statement.h"
#include "payroll/salary/contributions.h"

#include <QHash>
#include <cmath>

namespace payroll {

namespace {

using money::Paise;

// The master columns of a month, each with the working field it is read from and the
// figure of EmployeeMonth it is held in: the one place the screen's fields, the value
// and the stored columns meet.
struct CountColumn
{
    const char* column;
    const char* field;
    std::optional<double> EmployeeMonth::*count;
};
const CountColumn Counts[] = {
    {"days", "days", &EmployeeMonth::days},        {"absent", "absent", &EmployeeMonth::absent},
    {"work_day", "work_day", &EmployeeMonth::workDays}, {"el", "el", &EmployeeMonth::earnedLeave},
    {"cl", "cl", &EmployeeMonth::casualLeave},     {"spcl", "spcl", &EmployeeMonth::specialLeave},
    // The medical leave goes into both its columns.
    {"medl", "med", &EmployeeMonth::medicalLeave}, {"med", "med", &EmployeeMonth::medicalLeave}};

struct AmountColumn
{
    const char* column;
    const char* field;
    std::optional<Paise> EmployeeMonth::*amount;
};
const AmountColumn Amounts[] = {
    {"basic", "basic", &EmployeeMonth::basic},
    {"TOTAL", "TOTAL_BASIC", &EmployeeMonth::totalBasic},
    // The month's basic (basic and half of it), which the bonus statement adds up.
    {"current_basic", "current_basic", &EmployeeMonth::monthBasic},
    {"medical", "MA", &EmployeeMonth::medical},
    {"special", "WA", &EmployeeMonth::washing},
    {"ta", "CA", &EmployeeMonth::conveyance},
    {"other_alowance", "OTHERS", &EmployeeMonth::others},
    {"atnam", "CONV", &EmployeeMonth::convAllowance},
    {"PRV_DUE", "PRV_DUES", &EmployeeMonth::previousDues},
    {"epf_contri", "GPF", &EmployeeMonth::gpf},
    {"EMP_CONTRI", "CPF", &EmployeeMonth::cpf},
    {"lic", "GLI", &EmployeeMonth::gli},
    {"gic", "HR", &EmployeeMonth::houseRent},
    {"WT", "WT", &EmployeeMonth::waterTax},
    {"adv_deduct", "PAY_ADV", &EmployeeMonth::payAdvance},
    {"FE_AD", "FEST_ADV", &EmployeeMonth::festivalAdvance},
    {"ME_AD", "MED_ADV", &EmployeeMonth::medicalAdvance},
    {"other_adjust", "OTHER_DEDUCT", &EmployeeMonth::otherDeduction},
    {"loan_deduct", "BANK_LOAN", &EmployeeMonth::bankLoan},
    {"income_tax", "I_TAX", &EmployeeMonth::incomeTax}};

// The worked-out figures' columns and the working fields the screen shows them in.
const std::pair<const char*, const char*> WorkedOut[] = {{"daar_amt", "CLA_AMT"},     {"hra_amt", "HRA_AMT"},
                                                         {"grand_total", "GROSS"},    {"total_deduct", "TOTAL_DEDUCT"},
                                                         {"net_amount", "NET_AMOUNT"}};

// The columns that only the month's pay row takes from its working row (the master
// keeps its own): the rates and the amounts the row's figures were worked out with.
struct RateColumn
{
    const char* column;
    const char* field;
    std::optional<double> EmployeeMonth::*rate;
};
const RateColumn Rates[] = {{"daar", "CLA", &EmployeeMonth::claRate}, {"hra", "HRA", &EmployeeMonth::hraRate}};
const AmountColumn MonthAmounts[] = {{"da_amt", "BASIC_50%", &EmployeeMonth::halfBasic},
                                     {"in_ariear", "IR", &EmployeeMonth::interimRelief}};

const db::TableRef& masterTable()
{
    static const db::TableRef t = db::TableRef::fixed(QStringLiteral("EMPMAST"));
    return t;
}

db::Where monthWhere(const SalaryMonth& m)
{
    db::Where w{db::eq("syear", yearKey(m)), db::eq("smonth", m.month)};
    if (m.code > 0)
        w << db::eq("EMP_CODE", m.code);
    return w;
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
QVariant storedNumber(const std::optional<double>& count) { return count ? QVariant(*count) : QVariant(); }

} // namespace

// Every column the save writes from a working row, with its field, and the code that
// finds the row's master row: what the working rows must hold.
const db::FieldMap& salaryMonthFields()
{
    static const db::FieldMap map = [] {
        db::FieldMap m{{"EMP_CODE", "emp_code"}};
        for (const CountColumn& c : Counts)
            m << qMakePair(QLatin1String(c.column), QLatin1String(c.field));
        for (const AmountColumn& a : Amounts)
            m << qMakePair(QLatin1String(a.column), QLatin1String(a.field));
        for (const auto& [column, field] : WorkedOut)
            m << qMakePair(QLatin1String(column), QLatin1String(field));
        for (const RateColumn& r : Rates)
            m << qMakePair(QLatin1String(r.column), QLatin1String(r.field));
        for (const AmountColumn& a : MonthAmounts)
            m << qMakePair(QLatin1String(a.column), QLatin1String(a.field));
        return m;
    }();
    return map;
}

db::Values salaryMonthColumns(const EmployeeMonth& e, const SalaryFigures& f, const SalaryMonth& m)
{
    db::Values out;
    for (const CountColumn& c : Counts)
        out << qMakePair(QLatin1String(c.column), storedNumber(e.*c.count));
    for (const AmountColumn& a : Amounts)
        out << qMakePair(QLatin1String(a.column), storedRupees(e.*a.amount));
    out << qMakePair(QStringLiteral("daar_amt"), QVariant(f.cla.rupees()))
        << qMakePair(QStringLiteral("hra_amt"), QVariant(f.hra.rupees()))
        << qMakePair(QStringLiteral("grand_total"), QVariant(f.gross.rupees()))
        << qMakePair(QStringLiteral("total_deduct"), QVariant(f.deductions.rupees()))
        << qMakePair(QStringLiteral("net_amount"), QVariant(f.net.rupees()));
    const int nm = monthNumber(m.month);
    out << qMakePair(QStringLiteral("smonth"), QVariant(m.month))
        << qMakePair(QStringLiteral("syear"), QVariant(yearKey(m))) << qMakePair(QStringLiteral("nm"), nm > 0 ? QVariant(nm) : QVariant());
    return out;
}

namespace {

// The columns of one master row: its working row's month, or for an employee the grid
// did not hold, what the row's own stored figures make of `penf` and the shares.
db::Values masterValues(const QSqlRecord& r, const EmployeeMonth* e, const SalaryFigures* f,
                        const SalaryMonthSave& month, double companyEpf)
{
    const ContributionRates rates = contributionRates(companyEpf, r);
    auto v = [&r](const char* c) { return r.value(QLatin1String(c)); };
    if (e) {
        db::Values out = salaryMonthColumns(*e, *f, month.month);
        out += contributionValues(contributions(e->pfWages(), f->gross, rates));
        out << qMakePair(QStringLiteral("penf"), storedRupees(e->standing()));
        return out;
    }
    db::Values out{{QStringLiteral("penf"), storedRupees(sumOf({v("EPF_CONTRI"), v("EMP_CONTRI"), v("LIC")}))}};
    if (v("syear").toString() == yearKey(month.month) && v("smonth").toString() == month.month.month)
        out += contributionValues(contributions(Paise::fromRupees(v("TOTAL").toDouble()),
                                                Paise::fromRupees(v("grand_total").toDouble()), rates));
    return out;
}

} // namespace

Result<SalaryMonthSave> readSalaryMonth(const RecordSet& rows, const SalaryMonth& m)
{
    if (const Status s = db::checkFieldMap(masterTable(), rows, salaryMonthFields()); !s)
        return s;
    if (const QString refusal = salaryYearRefusal(m); !refusal.isEmpty())
        return Status::refusal(refusal);
    SalaryMonthSave month{m, {}};
    for (int i = 0; i < rows.rowCount(); ++i)
        month.employees << readEmployeeMonth(rows, i);
    return month;
}

Result<QList<SalaryFigures>> saveSalaryMonth(db::Tx& tx, const SalaryMonthSave& month)
{
    if (!tx.ok())
        return tx.status();
    // The year keys the rows: one that cannot is refused, whoever handed the month in.
    if (const QString refusal = salaryYearRefusal(month.month); !refusal.isEmpty())
        return Result<QList<SalaryFigures>>::refusal(refusal);
    // Every employee is checked before anything is written, by the check the grid and
    // ENTRY CONFIRMED refuse with, and the figures are worked out here from the value.
    QList<SalaryFigures> figures;
    for (const EmployeeMonth& e : month.employees) {
        if (const std::optional<QString> refused = monthRefusal(e)) {
            const QString who = employeeWords(e);
            return Status::refusal((refused->startsWith(who + QLatin1Char(':')) ? *refused : who + QStringLiteral(": ") + *refused)
                                   + QStringLiteral(": NOTHING WAS SAVED"));
        }
        figures << *salaryFigures(e);
    }
    const SalaryMonth& m = month.month;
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
    QHash<qint64, int> byCode;
    for (int i = 0; i < month.employees.size(); ++i)
        if (month.employees[i].code)
            byCode.insert(*month.employees[i].code, i);
    for (const QSqlRecord& r : *master) {
        const QVariant code = r.value(QStringLiteral("EMP_CODE"));
        const int i = code.isNull() ? -1 : byCode.value(qint64(std::llround(code.toDouble())), -1);
        const db::Values v = i < 0 ? masterValues(r, nullptr, nullptr, month, company->epf)
                                   : masterValues(r, &month.employees[i], &figures[i], month, company->epf);
        if (const Status s = db::update(tx, masterTable(), v, {db::eq("EMP_CODE", code)}); !s)
            return s;
    }
    if (const Status s = db::copyRows(tx, masterTable(), pay, monthWhere(m)); !s)
        return s;
    // The copy carries the master's rates and amounts; each pay row takes those its own
    // figures were worked out with, so what was typed is kept with its month.
    for (auto it = byCode.cbegin(); it != byCode.cend(); ++it) {
        const EmployeeMonth& e = month.employees[it.value()];
        db::Values own;
        for (const RateColumn& r : Rates)
            own << qMakePair(QLatin1String(r.column), storedNumber(e.*r.rate));
        for (const AmountColumn& a : MonthAmounts)
            own << qMakePair(QLatin1String(a.column), storedRupees(e.*a.amount));
        db::Where where = monthWhere(m);
        where << db::eq("EMP_CODE", it.key());
        if (const Status s = db::update(tx, pay, own, where); !s)
            return s;
    }
    return figures;
}

} // namespace payroll
