#pragma once

#include "masters/codes/master_store.h"

// The departments (WTM, one table for every year): code, name, total marks, the
// primary-group mark ("Y", or "N" for a department under another) and the department
// it falls under (one blank for none). Neither codes nor names are kept unique.
namespace masters {

struct Department
{
    qint64 number = 0;
    QString name;
    double marks = 0;
    QString primary;
    QString under;
};

Result<qint64> nextDepartmentNo(QSqlDatabase db);
// A new department; a name the table holds (letter case ignored) is refused with
// Saved.nameExists and nothing written, and a proposed code another save took gives
// way (see Numbering).
// Why a department's name is refused: one of digits alone ("100") names no exam, group
// or waiter. Empty for a name that is taken; the screen and the store both ask.
QString departmentNameRefusal(const QString& name);
Result<Saved> saveDepartment(db::Tx& tx, const Department& d, Numbering numbering = Numbering::AsGiven);
// Rewrites name, marks and the two groups of every department with that code.
Status updateDepartment(db::Tx& tx, const Department& d);
Status deleteDepartment(db::Tx& tx, qint64 number);
// The first department with that code; a Null name or marks reads as empty or 0, a
// Null group as one blank.
Result<std::optional<Department>> departmentByNo(QSqlDatabase db, qint64 number);
// The first department of that name (letter case ignored), or none.
Result<std::optional<Department>> departmentByName(QSqlDatabase db, const QString& name);

} // namespace masters
