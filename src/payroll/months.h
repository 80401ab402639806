#pragma once

#include "core/result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The year and month texts of the salary sheet, as the payroll stores them in `pay`
// (`syear` the year as text, `smonth` the month name of `monthd`).
namespace payroll {

// The number the year text begins with, whole ("2023ab" gives 2023, letters only 0).
qint64 yearNumber(const QString& yearText);
// A year is accepted when its leading number is a four-digit year above 2000.
bool yearAccepted(const QString& yearText);
// The refusal of a text whose leading number is past a four-digit year ("99999999999"),
// naming the text; empty for any other text.
QString yearPastRefusal(const QString& yearText);

// The month before a month name and its year, the name compared exactly: "January"
// gives "December" of the year before; a text that names no month gives an empty month
// of the same year.
struct MonthOf
{
    QString month;
    QString year;
};
MonthOf previousMonth(const QString& yearText, const QString& month);

// The month names of `monthd` in the order the table holds them.
Result<QStringList> monthList(QSqlDatabase db);
// The schemes: the names of the fixed `SCHEEM` in name order.
Result<QStringList> schemeList(QSqlDatabase db);

} // namespace payroll
