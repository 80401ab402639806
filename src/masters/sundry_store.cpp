#include "masters/sundry_store.h"

#include "masters/master_tables.h"

namespace masters {

qint64 nextSundryNo(QSqlDatabase db, int yearCode) { return nextCode(db, sundryTable(), yearCode); }

Outcome saveSundry(QSqlDatabase db, int yearCode, const Sundry& s)
{
    return insertCoded(db, sundryTable(), yearCode, s.number, {s.name, s.type, s.effect, s.amount}, true, s.name);
}

Outcome updateSundry(QSqlDatabase db, int yearCode, const Sundry& s)
{
    return updateByCode(db, sundryTable(), yearCode, s.number,
                        {{QStringLiteral("SU_NAME"), s.name},
                         {QStringLiteral("SU_TYPE"), s.type},
                         {QStringLiteral("SU_EF"), s.effect},
                         {QStringLiteral("SU_AMT"), s.amount}});
}

Outcome deleteSundry(QSqlDatabase db, int yearCode, const QString& number)
{
    return deleteByCode(db, sundryTable(), yearCode, number);
}

NameLookup sundryName(QSqlDatabase db, int yearCode, const QString& number)
{
    return nameByCode(db, sundryTable(), yearCode, number);
}

} // namespace masters
