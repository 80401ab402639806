#pragma once

#include "core/paise.h"
#include "core/record_set.h"
#include "core/result.h"
#include "db/sql.h"
#include "payroll/salary/salary_month.h"
#include "payroll/salary/salary_row.h"

#include <QList>
#include <QtGlobal>
#include <optional>

// SAVE of the salary entry: the month's working rows into the employee master and its
// monthly pay rows, in the unit of work it is handed, under the month that was loaded.
namespace payroll {

// The month the save stores: the month that was loaded and its employees in row order.
struct SalaryMonthSave
{
    SalaryMonth month;
    QList<EmployeeMonth> employees;
};

// Reads the working rows into the month, each row once (readEmployeeMonth), checked
// with db::checkFieldMap first: a field the rows lack fails naming it.
Result<SalaryMonthSave> readSalaryMonth(const RecordSet& rows, const SalaryMonth& m);

// Checks every employee's month first (monthRefusal: work days and leave within the
// month, every figure within the largest amount, a total basic that is its parts): a
// month that fails is refused naming its employee, and nothing is written. Then deletes
// the month's `pay` rows (of the one code, or all), then writes every EMPMAST
// row once: a row the month holds gets its working row's month figures (with the month's
// name, year and number `nm`, the medical leave in both `medl` and `med`, the month's
// basic in `current_basic`), its PF and ESI shares (contributions.h) at its own rates
// and `penf` = GPF + CPF + GLI; any other row keeps its figures, gets `penf` =
// EPF_CONTRI + EMP_CONTRI + LIC and, when it already carries this month, its shares of
// its stored TOTAL and grand_total. Last, the master rows that carry this month (of the
// one code, or all) are copied into `pay`, each employee's pay row with the CLA and HRA
// rates, the 50 % of basic and the interim relief of its working row in `daar`, `hra`,
// `da_amt` and `in_ariear`: the month keeps what its figures were worked out with, so
// its reload works out the same figures, while the master keeps its own for the next
// new month. A master row the grid did not hold keeps its
// last month and is not copied. Any failing statement fails the whole save; the
// figures it worked out (salaryFigures), one per employee, are what it returns for the
// screen to show.
Result<QList<SalaryFigures>> saveSalaryMonth(db::Tx& tx, const SalaryMonthSave& month);
// An employee's month under the master's columns, which the month's pay row copies: each
// count and amount of the row (none where the row holds none), the figures worked out
// from them, and the month.
db::Values salaryMonthColumns(const EmployeeMonth& employee, const SalaryFigures& figures, const SalaryMonth& month);
// Every column the save takes from a working row of the grid, with the grid's field
// that holds it, and the code that finds the row's master row.
const db::FieldMap& salaryMonthFields();

} // namespace payroll
