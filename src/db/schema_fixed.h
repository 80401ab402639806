#pragma once

#include "db/schema.h"

// The fixed tables of EMPLOYEE.db beyond the shell's own (users, settings, years and
// their seeds): wards, departments, doctors, schedules, lab masters, payroll, kitchen
// orders and counter sale, the older return forms, the report card and the fixed
// copies of year masters.
namespace schema {

// Appended to the fixed list by declaredFixedTables().
QList<Table> declaredBusinessFixedTables();

// The older purchase and sales returns' lines and totals (PRR, DPRR, SRR, DSRR).
QList<Table> olderReturns();

// The fixed tables whose layout is that of a year table (the master copies of the year
// masters, and the work tables that take a year table's rows whole), made from the
// given year layouts. A copy whose year table is not among them is left out.
QList<Table> fixedCopiesOf(const QList<Table>& yearTables);

} // namespace schema
