#include "masters/ward_store.h"

#include "masters/master_tables.h"

namespace masters {

qint64 nextWardNo(QSqlDatabase db) { return nextCode(db, wardTable(), 0); }

Outcome saveWard(QSqlDatabase db, const QString& number, const QString& name)
{
    // The ward master neither tests the number nor the name for an existing ward.
    return insertCoded(db, wardTable(), 0, number, {name, 0});
}

Outcome renameWard(QSqlDatabase db, const QString& number, const QString& name)
{
    return updateByCode(db, wardTable(), 0, number, {{wardTable().nameColumn, name}});
}

Outcome deleteWard(QSqlDatabase db, const QString& number) { return deleteByCode(db, wardTable(), 0, number); }

NameLookup wardName(QSqlDatabase db, const QString& number) { return nameByCode(db, wardTable(), 0, number); }

} // namespace masters
