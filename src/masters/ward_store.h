#pragma once

#include "masters/master_store.h"

// The wards of the ward master: number and name in the fixed table TBL, whose third
// column BNR the ward master writes as 0 (the kitchen orders set it).
namespace masters {

qint64 nextWardNo(QSqlDatabase db);
// A new ward (number, name, 0); the number must be a whole number.
Outcome saveWard(QSqlDatabase db, const QString& number, const QString& name);
// Renames every ward with that number.
Outcome renameWard(QSqlDatabase db, const QString& number, const QString& name);
Outcome deleteWard(QSqlDatabase db, const QString& number);
NameLookup wardName(QSqlDatabase db, const QString& number);

} // namespace masters
