/*
 * Reads the year's charge master, FEEN: chargeNames() gives the names for a list, and findCharge()
 * gives the stored name and price of one of them.
 */
#include "hospital/charge_lookup.h"

#include "db/database.h"
#include "db/sql.h"

namespace hospital {

namespace {

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

Result<QStringList> chargeNames(QSqlDatabase db, int yearCode)
{
    const db::TableRef t = db::TableRef::year(yearCode, QStringLiteral("FEEN"));
    const auto rows = db::select(db, t, {{QStringLiteral("FEENAME")}, {}, {QStringLiteral("FEENAME")}});
    if (!rows)
        return rows.status();
    QStringList out;
    // A Null name still adds an empty entry, so there is one entry per row.
    for (const QSqlRecord& r : *rows)
        out << text(r.value(0));
    return out;
}

Result<std::optional<ChargeRate>> findCharge(QSqlDatabase db, int yearCode, const QString& name)
{
    const auto row = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("FEEN")),
                                     {{QStringLiteral("FEENAME"), QStringLiteral("PRICE")},
                                      {db::eq(QStringLiteral("FEENAME"), name)}});
    if (!row)
        return row.status();
    // No such charge is a success without a value, kept apart from a failed read above.
    if (!row->has_value())
        return std::optional<ChargeRate>();
    // A Null price converts to 0.
    return std::optional<ChargeRate>(ChargeRate{text((*row)->value(0)), (*row)->value(1).toDouble()});
}
} // namespace hospital
