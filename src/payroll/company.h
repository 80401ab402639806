#pragma once

#include <QString>

// The company whose payroll this is, from the payroll's company file EMPL.db: the one
// name every payroll print is headed by, the challans' codes beside it.
namespace payroll {

// The company of EMPL.db (empty texts when it has no row).
struct PfCompany
{
    QString name;  // comp_name
    QString code;  // compa_code
    QString group; // group_code
    QString esi;   // esi_code
};
PfCompany payrollCompany();

// The name a payroll print is headed by: EMPL.db's company, so the statements, the
// sheets, the payslip and the bonus print name the company the challans and FORM 6
// name; `installationHeading` only while EMPL.db names none.
QString printedCompany(const QString& installationHeading);

} // namespace payroll
