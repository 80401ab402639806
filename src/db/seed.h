#pragma once

#include "core/result.h"
#include "db/sql.h"
#include "db/tx.h"

#include <QSqlDatabase>
#include <QVariantList>

// A new EMPLOYEE.db: every fixed table with the rows that come with the database
// (groups, profit-and-loss classes, number words, months, the settings rows, the
// report options and the seed users).
namespace seed {

// Creates the fixed tables and writes the seed rows in one transaction.
bool createEmployeeDb(QSqlDatabase db, QString* error = nullptr);

// The seed rows of the fixed tables beyond the shell's own (tax rates, payroll staging
// rows and rates, report card indicators and grade bands, lab test masters). Runs inside
// the caller's transaction.
bool fixedTableRows(db::Tx& tx, QString* error = nullptr);

// The report card's subject list (the fixed SUBM): the subjects the seeded grade bands
// grade, then "TOTAL", the row that GENERATE TOTAL fills with the subjects' sums and
// grades for the term's grade point and rank. Runs inside the caller's transaction.
bool reportCardSubjects(db::Tx& tx, QString* error = nullptr);
// Appends "TOTAL" to a subject list that has no such row, after its last subject.
bool reportCardTotalRow(db::Tx& tx, QString* error = nullptr);
// The general 100-mark grade scale (subject and exam "*") of the report card.
bool generalGradeBands(db::Tx& tx, QString* error = nullptr);

// A row written by column name into a fixed table; false, with the reason, on failure.
bool putFixed(db::Tx& tx, const char* table, const db::Values& values, QString* error);
// Whether status succeeded; when not, its message goes into *error.
bool succeeded(const Status& status, QString* error);

// The seed users: name and type.
struct SeedUser
{
    const char* name;
    const char* type;
};
extern const SeedUser seedUsers[3];

} // namespace seed
