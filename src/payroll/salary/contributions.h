#pragma once

#include "core/paise.h"
#include "db/sql.h"

#include <QSqlRecord>

// The PF and ESI shares of a saved month, worked out from the month's wages at the
// rates the returns print: the member's EPF share is the employer's EPF rate (the
// company's `epf`, 3.67 %) plus the pension rate (the employee's `fpf`, 8.33 %), i.e.
// 12 % of the PF wages `TOTAL`; the pension is `fpf` % of them; the employer's EPF share
// is what the member's share leaves above the pension. The ESI shares are taken of the
// gross `grand_total`: the employee's at EsiEmployeeRate, the employer's at the
// employee's `esi_employer` rate. No wage ceiling is applied.
namespace payroll {

// The employee's ESI rate in percent, the statutory rate beside the employer's 3.25 %.
inline constexpr double EsiEmployeeRate = 0.75;

struct Contributions
{
    money::Paise memberPf;      // epf_employe: the member's EPF share, whole rupees
    money::Paise pension;       // fpf_amt, whole rupees
    money::Paise employerPf;    // epf_amt: the employer's EPF share, whole rupees
    money::Paise employerTotal; // epf_employer, pf_employer: pension + employer's EPF share
    money::Paise esiEmployee;   // ESI_EMPLOYEE_SHARE, to the paisa
    money::Paise esiEmployer;   // ESI_EMPLOYER_SHARE, to the paisa
};

struct ContributionRates
{
    double employerEpf = 0; // company `epf`
    double pension = 0;     // the employee's `fpf`
    double esiEmployer = 0; // the employee's `esi_employer`
    bool pfMember = false;  // `pfr` above 0
    bool esiMember = false; // `esr` above 0
};

// PF shares are whole rupees, an exact half to the even rupee (as the PF statement
// rounds its rates); ESI shares are to the paisa (3.25 % of 15000 is 487.50), the
// figure the ESI return adds up. A member of neither scheme owes nothing.
Contributions contributions(money::Paise pfWages, money::Paise gross, const ContributionRates& rates);

// A rate of the gross to the paisa: the one ESI share the save stores and the return
// prints (nothing of a gross or a rate of 0 or less).
money::Paise esiShare(double rate, money::Paise gross);
double esiShare(double rate, double gross);

// An employee's rates: the company's EPF rate and the master row's `fpf`,
// `esi_employer`, `pfr` and `esr`.
ContributionRates contributionRates(double companyEpf, const QSqlRecord& master);

// The shares under the master's columns (the ESI employer's share twice, as the
// register's insurance group prints it again, and their sum in `esi_contri`).
db::Values contributionValues(const Contributions& c);

} // namespace payroll
