#pragma once

#include "core/record_set.h"
#include "core/result.h"
#include "db/tx.h"
#include "payroll/salary/salary_month.h"

// SAVE of the salary entry: the month's working rows into the employee master and its
// monthly pay rows, in the unit of work it is handed, under the month that was loaded.
namespace payroll {

// Works every working row's figures out first (salaryFigures: the rows then hold what is
// stored, whether or not ENTRY CONFIRMED reached them), then deletes the month's `pay`
// rows (of the one code, or all), writes each working row's
// month figures into its employee's EMPMAST row (with the month's name, year and number
// `nm`, the medical leave in both `medl` and `med`, and the month's basic in
// `current_basic`), works out the month's PF and ESI shares (contributions.h), sets `penf` = EPF_CONTRI +
// EMP_CONTRI + LIC in every master row, and copies into `pay` the master rows that now
// carry this month (of the one code, or all). A master row the grid did not hold keeps
// its last month and is not copied. Any failing statement fails the whole save.
Status saveSalaryMonth(db::Tx& tx, RecordSet& rows, const SalaryMonth& m);

} // namespace payroll
