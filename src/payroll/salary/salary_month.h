#pragma once

#include "common/grid/cellread.h"
#include "core/record_set.h"
#include "core/result.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <array>
#include <optional>

// The salary entry's month on screen: the working rows (one per employee, the salary
// grid's 42 fields) and the totals row (28 fields), built from the month's stored `pay`
// rows or, for a month never saved, from the employee master.
namespace payroll {

// The month as the salary entry names it: the year as its box's reader took it (a whole
// number), the month's name, and the employee code the load was limited to (0 for all
// employees).
struct SalaryMonth
{
    cellreader::Taken<qint64> year;
    QString month;
    qint64 code = 0;
};
// The year as `pay` keys the month's rows ("2024"); empty for a year not read.
QString yearKey(const SalaryMonth& m);
// The refusal of a month whose year cannot key its rows, or an empty text: a year its
// box's reader refused, one below 0 or past four digits, however it was handed in.
QString salaryYearRefusal(const SalaryMonth& m);

// The code box read as the load reads it: the number its text begins with, 0 or less
// meaning every employee.
qint64 salaryCode(const QString& codeText);
// The days of a month by its exact name; February has 29 days when the year text's
// number, rounded whole, is divisible by 4 (no century rule). Nothing for another text.
std::optional<int> daysInMonth(const QString& month, const QString& yearText);
// The month's number in the year, 1 for "January" to 12 for "December"; 0 otherwise.
int monthNumber(const QString& month);

// The working fields that count days (the month's, absent, worked, on leave): every
// cell and box of them reads a count of days.
const QStringList& dayFields();

// Empty working rows and totals row, with their fields in order.
RecordSet salaryRows();
RecordSet salaryTotals();
// The two grids' headings in the clerk's words, the employee master's captions where it
// has them, by field.
QHash<QString, QString> salaryHeadings();

// Where the month's rows come from: its stored `pay` rows when there are any, else the
// employee master's rows (of the one code, or all in code order).
struct MonthSource
{
    bool stored = false;
    QList<QSqlRecord> rows;
};
Result<MonthSource> monthSource(QSqlDatabase db, const SalaryMonth& m);

// The work days a new month proposes for an employee of the master: the days from his
// joining date when he joined within the month that starts on `monthStart` (joined on
// the 15th of a 31-day month: 17), else every day of it, less his absent days.
int proposedWorkDays(const QSqlRecord& master, int days, const QDate& monthStart);
// Adds one working row per source row: a new month shows `days` as its days and the
// proposed work days (proposedWorkDays), its leave at 0, its month's basic at the total
// basic and no previous dues; a stored month (no `days`) its saved DAYS, WORK_DAY, leave,
// month's basic and previous dues. Hours start at 0, an empty WT at 0.
void fillSalaryRows(RecordSet& rows, const QList<QSqlRecord>& source, std::optional<int> days,
                    const QDate& monthStart = {});
// The totals row of the working rows as they stand, summed in paise (an empty figure
// counts 0): the days, the basics, the allowances, the gross, every deduction and the
// net. Run again after every change, it replaces the row.
void fillSalaryTotals(RecordSet& totals, const RecordSet& rows);

// The salary grid's column switches: the first row of `soft`, field k switching grid
// column k (0 to 37), on only for exactly "T". No row: every column shown.
constexpr int SwitchCount = 38;
std::array<bool, SwitchCount> columnSwitches(QSqlDatabase db);
// The width in twips of grid column k when its switch is on.
int switchedWidth(int k);

} // namespace payroll
