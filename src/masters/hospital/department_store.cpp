/*
 * Reads and writes the departments through the shared code-table helpers, passing 0 where a year
 * would go because one table serves every year. Saving and updating first ask
 * departmentNameRefusal, so a name refused there reaches the table by neither way. Both lookups go
 * through firstDepartment and differ only in their condition.
 */
#include "masters/hospital/department_store.h"

#include "masters/codes/master_tables.h"

#include <QRegularExpression>

namespace masters {

namespace {

QString groupText(const QVariant& v) { return v.isNull() ? QStringLiteral(" ") : v.toString(); }

Result<std::optional<Department>> firstDepartment(QSqlDatabase db, const db::Cond& cond)
{
    const auto row = db::selectFirst(db, tableRef(departmentTable(), 0),
                                     {{"WT_NO", "WT_NAME", "DMARKS", "PRIM_GP", "UND_GP"}, {cond}});
    if (!row)
        return row.status();
    if (!*row)
        return std::optional<Department>();
    // Read by position: the column order of the select must stay that of Department's fields.
    const QSqlRecord& r = **row;
    return std::optional<Department>(Department{r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toDouble(),
                                                groupText(r.value(3)), groupText(r.value(4))});
}

} // namespace

Result<qint64> nextDepartmentNo(QSqlDatabase db) { return nextCode(db, departmentTable(), 0); }

QString departmentNameRefusal(const QString& name)
{
    const QString trimmed = name.trimmed();
    // Commas, points and blanks count as parts of a number: "1,000.50" and "10 20" are refused,
    // while "WARD 10" has letters and passes.
    static const QRegularExpression figures(QStringLiteral("^[0-9.,\\s]+$"));
    // An empty name gives no refusal here, as it is not a number.
    if (trimmed.isEmpty() || !figures.match(trimmed).hasMatch())
        return {};
    return QStringLiteral("THE NAME \"%1\" IS A NUMBER: A DEPARTMENT OR AN EXAM IS NAMED IN WORDS").arg(trimmed);
}

Result<Saved> saveDepartment(db::Tx& tx, const Department& d, Numbering numbering)
{
    if (const QString refusal = departmentNameRefusal(d.name); !refusal.isEmpty())
        return Status::refusal(refusal);
    return insertCoded(tx, departmentTable(), 0, d.number, numbering,
                       {{QStringLiteral("WT_NAME"), d.name},
                        {QStringLiteral("DMARKS"), d.marks},
                        {QStringLiteral("PRIM_GP"), d.primary},
                        {QStringLiteral("UND_GP"), d.under}},
                       d.name);
}

// Charges carry their own DPNAME and DP_CODE, which this update does not name; departmentRefused
// looks a charge's department up again when that charge is next saved.
Status updateDepartment(db::Tx& tx, const Department& d)
{
    if (const QString refusal = departmentNameRefusal(d.name); !refusal.isEmpty())
        return Status::refusal(refusal);
    return updateByCode(tx, departmentTable(), 0, d.number,
                        {{QStringLiteral("WT_NAME"), d.name},
                         {QStringLiteral("DMARKS"), d.marks},
                         {QStringLiteral("PRIM_GP"), d.primary},
                         {QStringLiteral("UND_GP"), d.under}},
                        d.name);
}

Status deleteDepartment(db::Tx& tx, qint64 number) { return deleteByCode(tx, departmentTable(), 0, number); }

Result<std::optional<Department>> departmentByNo(QSqlDatabase db, qint64 number)
{
    return firstDepartment(db, db::eq(QStringLiteral("WT_NO"), number));
}

Result<std::optional<Department>> departmentByName(QSqlDatabase db, const QString& name)
{
    // The name is used as given; departmentRefused trims its text before it asks here.
    return firstDepartment(db, db::eq(QStringLiteral("WT_NAME"), name));
}

} // namespace masters
