#include "hospital/doctor_lookup.h"

#include "db/database.h"
#include "db/sql.h"

namespace hospital {

Result<QStringList> doctorNames(QSqlDatabase db)
{
    const db::TableRef t = db::TableRef::fixed(QStringLiteral("DNMK"));
    const auto rows = db::select(db, t, {{QStringLiteral("DR_NAME")}, {}, {QStringLiteral("DR_NAME")}});
    if (!rows)
        return rows.status();
    QStringList out;
    for (const QSqlRecord& r : *rows)
        out << r.value(0).toString();
    return out;
}

Result<std::optional<DoctorFee>> findDoctor(QSqlDatabase db, const QString& name)
{
    const auto row = db::selectFirst(db, db::TableRef::fixed(QStringLiteral("DNMK")),
                                     {{QStringLiteral("SN"), QStringLiteral("DR_NAME"), QStringLiteral("CPER")},
                                      {db::eq(QStringLiteral("DR_NAME"), name)}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return std::optional<DoctorFee>();
    const QSqlRecord& r = **row;
    return std::optional<DoctorFee>(DoctorFee{r.value(0), r.value(1), r.value(2).toDouble()});
}
} // namespace hospital
