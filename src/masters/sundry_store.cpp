#include "masters/sundry_store.h"

#include "masters/master_tables.h"

namespace masters {

Result<qint64> nextSundryNo(QSqlDatabase db, int yearCode) { return nextCode(db, sundryTable(), yearCode); }

Result<Saved> saveSundry(db::Tx& tx, int yearCode, const Sundry& s, Numbering numbering)
{
    return insertCoded(tx, sundryTable(), yearCode, s.number, numbering,
                       {{QStringLiteral("SU_NAME"), s.name},
                        {QStringLiteral("SU_TYPE"), s.type},
                        {QStringLiteral("SU_EF"), s.effect},
                        {QStringLiteral("SU_AMT"), s.amount}},
                       s.name);
}

Status updateSundry(db::Tx& tx, int yearCode, const Sundry& s)
{
    return updateByCode(tx, sundryTable(), yearCode, s.number,
                        {{QStringLiteral("SU_NAME"), s.name},
                         {QStringLiteral("SU_TYPE"), s.type},
                         {QStringLiteral("SU_EF"), s.effect},
                         {QStringLiteral("SU_AMT"), s.amount}});
}

Status deleteSundry(db::Tx& tx, int yearCode, qint64 number)
{
    return deleteByCode(tx, sundryTable(), yearCode, number);
}

Result<std::optional<QString>> sundryName(QSqlDatabase db, int yearCode, qint64 number)
{
    return nameByCode(db, sundryTable(), yearCode, number);
}

} // namespace masters
