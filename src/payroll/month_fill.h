#pragma once

#include "core/record_set.h"
#include "core/result.h"

#include <QSqlDatabase>
#include <QString>

// FORM 3A's month: the salary rows of the permanent employees of one year and month,
// one grid row each in code order, and one row of column sums. A sum over a column with
// an empty value is empty.
namespace payroll {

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
