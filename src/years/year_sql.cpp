/*
 * Looks up one FFYR row by its year code with a bound query.
 */
#include "years/year_sql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace years::sql {

std::optional<QSqlRecord> yearRow(QSqlDatabase db, int code, QString* error)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT * FROM FFYR WHERE YCODE = ?"));
    q.addBindValue(code);
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        return std::nullopt;
    }
    // No row leaves error untouched: only a caller that passed it empty can tell this from a
    // failure.
    if (!q.next())
        return std::nullopt;
    return q.record();
}

} // namespace years::sql
