/*
 * Works out an employee's PF and ESI shares for a month. contributionRates reads the rates,
 * contributions applies them in paise, and contributionValues turns the result into rupees under
 * column names. The two schemes are decided separately, so an employee in one of them keeps zeros
 * for the other.
 */
#include "payroll/salary/contributions.h"

#include "payroll/percent.h"

namespace payroll {

money::Paise esiShare(double rate, money::Paise gross)
{
    return gross.isPositive() && rate > 0 ? percentPaise(rate, gross) : money::Paise();
}

// Goes through paise, so rupee figures are rounded exactly as in the other overload.
double esiShare(double rate, double gross) { return esiShare(rate, money::Paise::fromRupees(gross)).rupees(); }

Contributions contributions(money::Paise pfWages, money::Paise gross, const ContributionRates& rates)
{
    using money::Paise;
    Contributions c;
    if (rates.pfMember && pfWages.isPositive()) {
        c.memberPf = Paise::wholeRupees(percentWhole(rates.employerEpf + rates.pension, pfWages));
        c.pension = Paise::wholeRupees(percentWhole(rates.pension, pfWages));
        // Subtracting keeps the two parts equal to the member's share. For wages of 10020 at 3.67
        // and 8.33, 1202 less 835 leaves 367, though 3.67 % alone would round to 368.
        c.employerPf = c.memberPf - c.pension;
        c.employerTotal = c.employerPf + c.pension;
    }
    if (rates.esiMember && gross.isPositive()) {
        c.esiEmployee = esiShare(EsiEmployeeRate, gross);
        c.esiEmployer = esiShare(rates.esiEmployer, gross);
    }
    return c;
}

ContributionRates contributionRates(double companyEpf, const QSqlRecord& master)
{
    auto d = [&master](const char* c) { return master.value(QLatin1String(c)).toDouble(); };
    // A null column reads as 0, so an empty pfr or esr means no membership.
    return {companyEpf, d("fpf"), d("esi_employer"), d("pfr") > 0, d("esr") > 0};
}

db::Values contributionValues(const Contributions& c)
{
    return {{QStringLiteral("epf_employe"), c.memberPf.rupees()},
            {QStringLiteral("fpf_amt"), c.pension.rupees()},
            {QStringLiteral("epf_amt"), c.employerPf.rupees()},
            {QStringLiteral("epf_employer"), c.employerTotal.rupees()},
            {QStringLiteral("pf_employer"), c.employerTotal.rupees()},
            {QStringLiteral("ESI_EMPLOYEE_SHARE"), c.esiEmployee.rupees()},
            {QStringLiteral("ESI_EMPLOYER_SHARE"), c.esiEmployer.rupees()},
            {QStringLiteral("ESI_DEMPLOYER_SHARE"), c.esiEmployer.rupees()},
            {QStringLiteral("esi_contri"), (c.esiEmployee + c.esiEmployer).rupees()}};
}

} // namespace payroll
