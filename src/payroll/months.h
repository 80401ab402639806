#pragma once

#include <QString>

// The year and month texts of the salary sheet, as the payroll stores them in `pay`
// (`syear` the year as text, `smonth` the month name of `monthd`).
namespace payroll {

// The number the year text begins with, whole ("2023ab" gives 2023, letters only 0).
qint64 yearNumber(const QString& yearText);
// A year is accepted when its leading number is above 2000.
bool yearAccepted(const QString& yearText);

// The month before a month name and its year, the name compared exactly: "January"
// gives "December" of the year before; a text that names no month gives an empty month
// of the same year.
struct MonthOf
{
    QString month;
    QString year;
};
MonthOf previousMonth(const QString& yearText, const QString& month);

} // namespace payroll
