#include "app/frmrpl_store.h"

#include "db/schema.h"

#include <QSqlQuery>
#include <QVariant>

namespace rplstore {

namespace {

QString yearTable(int yearCode, const char* base) { return schema::quoted(schema::yearName(yearCode, QLatin1String(base))); }

} // namespace

QStringList accountNames(QSqlDatabase db, int yearCode)
{
    QStringList names;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT NAME FROM %1 ORDER BY NAME").arg(yearTable(yearCode, "ACCOUNT"))))
        return names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

std::optional<Admission> admission(QSqlDatabase db, int yearCode, const QString& adno)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("SELECT ADNO, NAME FROM %1 WHERE ADNO = ?")
                       .arg(yearTable(yearCode, "AGEN"))))
        return std::nullopt;
    q.addBindValue(adno);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return Admission{q.value(0).toString(), q.value(1).toString()};
}

} // namespace rplstore
