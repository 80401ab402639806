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

// One working row as the save stores it, read once: its figures worked out again
// (salaryFigures, whether or not ENTRY CONFIRMED reached the row), the wages the PF and
// ESI shares are taken of, and the month's days and amounts as the row holds them, the
// amounts to the paisa. An empty cell is none, and is stored empty. Which master column
// takes which figure is the store's business alone.
struct EmployeeMonth
{
    std::optional<qint64> code; // emp_code; none for a row without one
    SalaryFigures figures;
    money::Paise pfWages; // TOTAL_BASIC
    money::Paise gross;   // the worked-out gross
    // The standing deductions GPF + CPF + GLI, stored as `penf`; none when one is empty.
    std::optional<money::Paise> standing;
    // The days of the month, worked and on leave, as counted.
    std::optional<double> days, absent, workDays, earnedLeave, casualLeave, specialLeave, medicalLeave;
    // The basic, the month's basic and the typed allowances and deductions.
    std::optional<money::Paise> basic, totalBasic, monthBasic, medical, washing, conveyance, others, convAllowance,
        previousDues, gpf, cpf, gli, houseRent, waterTax, payAdvance, festivalAdvance, medicalAdvance, otherDeduction,
        bankLoan, incomeTax;
    // The CLA and HRA rates the row was worked out with (percents of the total basic),
    // its 50 % of basic and its interim relief: the month's own, not the master's.
    std::optional<double> claRate, hraRate;
    std::optional<money::Paise> halfBasic, interimRelief;
};

// The month the save stores: the month that was loaded and its employees in row order.
struct SalaryMonthSave
{
    SalaryMonth month;
    QList<EmployeeMonth> employees;
};

// Reads the working rows into the month (checked with db::checkFieldMap first: a field
// the rows lack fails naming it). A row whose total basic is not what its basic and its
// half give (totalOfParts) is refused, naming the employee.
Result<SalaryMonthSave> readSalaryMonth(const RecordSet& rows, const SalaryMonth& m);

// Deletes the month's `pay` rows (of the one code, or all), then writes every EMPMAST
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
// figures worked out, one per working row, are what it returns for the screen to show.
Result<QList<SalaryFigures>> saveSalaryMonth(db::Tx& tx, const RecordSet& rows, const SalaryMonth& m);

} // namespace payroll
