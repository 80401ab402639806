#pragma once

#include "core/record_set.h"
#include "core/result.h"
#include "db/sql.h"

#include <QSqlDatabase>
#include <QString>

// FORM 3A's month: the salary rows of the permanent employees of one year and month,
// one grid row each in code order, and one row of column sums. A sum over a column with
// an empty value is empty.
namespace payroll {

// The permanent staff whom FORM 3A registers: every employee but the contract workers.
// The employee master stores its staff as "Teaching" or "None Teaching", both permanent;
// a contract worker is one whose type is "Temp/Casual" (typed in the update grid), the
// type the PF statement counts apart. "Permanent" itself still counts.
inline const QString CasualType = QStringLiteral("Temp/Casual");
inline db::Cond permanentStaff() { return {QStringLiteral("emp_type"), QStringLiteral("<>"), CasualType}; }

struct MonthFill
{
    // False when no salary row of any type holds the month in that year: the screen says
    // "No data found for this month " and shows nothing.
    bool monthFound = false;
    RecordSet rows;
    RecordSet totals;
};
Result<MonthFill> fillMonth(QSqlDatabase db, const QString& yearText, const QString& month);

} // namespace payroll
