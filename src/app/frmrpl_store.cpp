#include "app/frmrpl_store.h"

#include "common/firm/appstate.h"

#include <QSqlQuery>
#include <QVariant>

namespace rplstore {

QStringList accountNames(QSqlDatabase db)
{
    QStringList names;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT NAME FROM %1 ORDER BY NAME").arg(yt(QStringLiteral("ACCOUNT")))))
        return names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

std::optional<Admission> admission(QSqlDatabase db, const QString& adno)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("SELECT ADNO, NAME FROM %1 WHERE ADNO = ?")
                       .arg(yt(QStringLiteral("AGEN")))))
        return std::nullopt;
    q.addBindValue(adno);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return Admission{q.value(0).toString(), q.value(1).toString()};
}

} // namespace rplstore
