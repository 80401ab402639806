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
                         {QStringLiteral("SU_AMT"), s.amount}},
                        s.name);
}

Status deleteSundry(db::Tx& tx, int yearCode, qint64 number)
{
    return deleteByCode(tx, sundryTable(), yearCode, number);
}

Result<std::optional<QString>> sundryName(QSqlDatabase db, int yearCode, qint64 number)
{
    return nameByCode(db, sundryTable(), yearCode, number);
}

Result<std::optional<Sundry>> sundryByNo(QSqlDatabase db, int yearCode, qint64 number)
{
    const auto row = db::selectFirst(db, tableRef(sundryTable(), yearCode),
                                     {{"SU_NO", "SU_NAME", "SU_TYPE", "SU_EF", "SU_AMT"},
                                      {db::eq(QStringLiteral("SU_NO"), number)}});
    if (!row)
        return row.status();
    if (!*row)
        return std::optional<Sundry>();
    const QSqlRecord& r = **row;
    return std::optional<Sundry>(Sundry{r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString(),
                                        r.value(3).toString(), r.value(4).toDouble()});
}

} // namespace masters
