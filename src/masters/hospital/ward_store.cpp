/*
 * Keeps wards by handing each operation to the shared coded-table helpers, with wardTable() saying
 * which table and name column to use; writes run inside the caller's transaction.
 */
#include "masters/hospital/ward_store.h"

#include "masters/codes/master_tables.h"

namespace masters {

Result<qint64> nextWardNo(QSqlDatabase db) { return nextCode(db, wardTable(), 0); }

Result<Saved> saveWard(db::Tx& tx, const Ward& w, Numbering numbering)
{
    return insertCoded(tx, wardTable(), 0, w.number, numbering,
                       {{wardTable().nameColumn, w.name}, {QStringLiteral("BNR"), 0}}, w.name);
}

Status renameWard(db::Tx& tx, const Ward& w)
{
    // Only the name column is passed, so BNR, set to 0 on insert, is not reset.
    return updateByCode(tx, wardTable(), 0, w.number, {{wardTable().nameColumn, w.name}}, w.name);
}

Status deleteWard(db::Tx& tx, qint64 number) { return deleteByCode(tx, wardTable(), 0, number); }

Result<std::optional<QString>> wardName(QSqlDatabase db, qint64 number)
{
    return nameByCode(db, wardTable(), 0, number);
}

} // namespace masters
