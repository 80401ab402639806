#pragma once

#include "core/record_set.h"
#include "core/result.h"
#include "db/sql.h"

#include <QSqlDatabase>
#include <QString>

// The salary sheet's selections of a month's `pay` rows and the heading lines of the
// prints made from them: the salary statement, the payslips, the bank schedule and the
// three deduction statements.
namespace payroll {

enum class PayReport { Statement, Payslip, BankSchedule, BankLoan, Deductions, IncomeTax };

// The layout a print is made with.
QString layoutName(PayReport report);

// The chosen month, scheme (empty for every scheme) and employee type as `pay` stores it:
// a single blank for every type, "Teaching" or "None Teaching" (the option captioned
// "Non Teaching").
struct PaySelection
{
    QString year;
    QString month;
    QString scheme;
    QString type = QStringLiteral(" ");

    bool allTypes() const { return type == QLatin1String(" "); }
};

// The month's rows of the scheme and type chosen.
db::Where monthWhere(const PaySelection& s);
// One employee's rows of the month, whatever his type and scheme; nothing (no row) for a
// code that is not a number.
std::optional<db::Where> employeeWhere(const QString& year, const QString& month, const QString& codeText);

// The selected rows in code order, every column of `pay`, the fields present also when
// no row is selected.
Result<RecordSet> payPrintRows(QSqlDatabase db, const std::optional<db::Where>& where);

// The title line: the report's words, the month and the year.
QString monthTitle(PayReport report, const QString& month, const QString& year);
// The scheme and type line of the salary statement and the four statements; a single
// blank when every type is chosen (the statements) or neither is chosen (the salary
// statement).
QString schemeLine(PayReport report, const PaySelection& s);

} // namespace payroll
