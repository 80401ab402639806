/*
 * Reads item codes and names from one year's SCHEEM table through the db layer. Both single
 * lookups share one helper and differ only in the column compared, and each read hands a failed
 * query's status back to its caller.
 */
#include "accounts/master/pick_store.h"

#include "db/sql.h"

namespace accounts::pick {

namespace {

db::TableRef itemTable(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("SCHEEM")); }

Result<std::optional<QString>> itemWhere(QSqlDatabase db, int yearCode, const QString& column, const QString& text)
{
    const auto row = db::selectFirst(db, itemTable(yearCode), {{QStringLiteral("SG_NAME")}, {db::eq(column, text)}});
    if (!row)
        return row.status();
    // No matching row is a success holding nothing, so a caller tests the result first and the
    // optional second.
    if (!row->has_value())
        return std::optional<QString>();
    return std::optional<QString>((*row)->value(0).toString());
}

} // namespace

Result<QList<Item>> items(QSqlDatabase db, int yearCode)
{
    const auto rows = db::select(db, itemTable(yearCode), {{QStringLiteral("SG_CODE"), QStringLiteral("SG_NAME")},
                                                           {},
                                                           {QStringLiteral("SG_NAME")}});
    if (!rows)
        return rows.status();
    QList<Item> out;
    // A row with a NULL code or name is still listed, with an empty text in that place.
    for (const QSqlRecord& r : *rows)
        out.append({r.isNull(0) ? QString() : r.value(0).toString(), r.isNull(1) ? QString() : r.value(1).toString()});
    return out;
}

Result<std::optional<QString>> itemByCode(QSqlDatabase db, int yearCode, const QString& code)
{
    return itemWhere(db, yearCode, QStringLiteral("SG_CODE"), code);
}

Result<std::optional<QString>> itemByName(QSqlDatabase db, int yearCode, const QString& name)
{
    return itemWhere(db, yearCode, QStringLiteral("SG_NAME"), name);
}

} // namespace accounts::pick
