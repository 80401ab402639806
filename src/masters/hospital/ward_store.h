#pragma once

#include "masters/codes/master_store.h"

// The wards of the ward master: number and name in the fixed table TBL, whose third
// column BNR the ward master writes as 0 (the kitchen orders set it).
namespace masters {

struct Ward
{
    qint64 number = 0;
    QString name;
};

Result<qint64> nextWardNo(QSqlDatabase db);
// A new ward (number, name, 0). A name the table holds (letter case ignored) is refused
// with Saved.nameExists and nothing written: wards are the patients' ward list, the
// dining tables and the report card's classes, each name once. A proposed number
// another save took gives way (Numbering).
Result<Saved> saveWard(db::Tx& tx, const Ward& w, Numbering numbering = Numbering::AsGiven);
// Renames every ward with that number.
Status renameWard(db::Tx& tx, const Ward& w);
Status deleteWard(db::Tx& tx, qint64 number);
Result<std::optional<QString>> wardName(QSqlDatabase db, qint64 number);

} // namespace masters
