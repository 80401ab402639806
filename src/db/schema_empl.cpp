// The layout of EMPL.db, the payroll's company file.
#include "db/schema.h"
#include "db/schema_types.h"

#include <QSqlError>
#include <QSqlQuery>

namespace schema {

using namespace types;

// The company's name and its PF, group and ESI codes; only the first row is read. The
// installation fills it (README); no screen writes it.
const Table& emplCompany()
{
    static const Table t{QStringLiteral("company"), Year::Fixed,
                         {{"comp_name", T}, {"compa_code", T}, {"group_code", T}, {"esi_code", T}}};
    return t;
}

bool createEmpl(QSqlDatabase& db, QString* error)
{
    const Table& t = emplCompany();
    if (db.tables().contains(t.name, Qt::CaseInsensitive))
        return true;
    if (!create(db, t, t.name, error))
        return false;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("INSERT INTO company (comp_name, compa_code, group_code, esi_code) "
                              "VALUES ('', '', '', '')")))
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

} // namespace schema
