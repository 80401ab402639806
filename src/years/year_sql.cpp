#include "years/year_sql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace years::sql {

bool tableExists(QSqlDatabase db, const QString& name)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    q.addBindValue(name);
    return q.exec() && q.next() && q.value(0).toInt() > 0;
}

QStringList columnsOf(QSqlDatabase db, const QString& name)
{
    QStringList out;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    q.addBindValue(name);
    if (q.exec())
        while (q.next())
            out << q.value(0).toString();
    return out;
}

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
    if (!q.next())
        return std::nullopt;
    return q.record();
}

} // namespace years::sql
