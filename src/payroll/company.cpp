/*
 * Reads the payroll company's row on each call, keeping no copy, and picks the name that heads the
 * prints.
 */
#include "payroll/company.h"

#include "db/database.h"
#include "db/sql.h"

namespace payroll {

PfCompany payrollCompany()
{
    // A failed read gives the same empty texts as a missing row, so printedCompany falls back on
    // either.
    const auto first = db::selectFirst(db::empl(), db::TableRef::emplCompany(), {});
    if (!first || !*first)
        return {};
    const QSqlRecord& r = **first;
    return {r.value(QStringLiteral("comp_name")).toString(), r.value(QStringLiteral("compa_code")).toString(),
            r.value(QStringLiteral("group_code")).toString(), r.value(QStringLiteral("esi_code")).toString()};
}

QString printedCompany(const QString& installationHeading)
{
    const QString name = payrollCompany().name.trimmed();
    return name.isEmpty() ? installationHeading : name;
}

} // namespace payroll
