#pragma once

#include "core/record_set.h"
#include "core/result.h"
#include "db/tx.h"

#include <QSqlDatabase>

// The employee master update grid: the identity and personal columns of every master
// row, edited in memory and written back all at once. The pay figures are not touched.
namespace payroll {

// The employee types the master stores: the two kinds of permanent staff and the
// contract workers, whom FORM 3A leaves out.
QStringList employeeTypes();

// The grid's fields the screen configures, by their headings.
inline constexpr const char* EmpGridCode = "CODE";
inline constexpr const char* EmpGridBasic = "BASIC";
inline constexpr const char* EmpGridType = "EMPLOYEE TYPE";

// Empty, with its fields in order, each named by the grid's heading in the clerk's words.
RecordSet empGridRows();
// The master's rows in the order the database returns them.
Result<RecordSet> loadEmpGrid(QSqlDatabase db);

// Writes every grid row back to the master row of its code, all or none: an emptied text
// cell stores a single blank, an emptied basic 0, an emptied date no date; the name is
// stored as it stands. A row whose code matches no employee changes nothing. The basic
// is held in whole rupees, as on the employee master: one with paise is refused by the
// master's own check and nothing is written; a changed basic gets its half
// (DA_amt) proposed again, and TOTAL is always the basic and its half.
Status updateEmployees(db::Tx& tx, const RecordSet& grid);

} // namespace payroll
