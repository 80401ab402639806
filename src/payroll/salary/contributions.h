#pragma once

#include "core/result.h"
#include "db/tx.h"

#include <QString>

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
    qint64 memberPf = 0;   // epf_employe: the member's EPF share, whole rupees
    qint64 pension = 0;    // fpf_amt
    qint64 employerPf = 0; // epf_amt: the employer's EPF share
    qint64 employerTotal = 0; // epf_employer, pf_employer: pension + employer's EPF share
    double esiEmployee = 0; // ESI_EMPLOYEE_SHARE, to the paisa
    double esiEmployer = 0; // ESI_EMPLOYER_SHARE, to the paisa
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
Contributions contributions(double pfWages, double gross, const ContributionRates& rates);

// A rate of the gross to the paisa: the one ESI share the save stores and the return
// prints.
double esiShare(double rate, double gross);

// Writes the shares of every EMPMAST row that holds the month `year`/`month`, from its
// TOTAL and grand_total, inside the unit of work.
Status writeContributions(db::Tx& tx, const QString& year, const QString& month);

} // namespace payroll
