#include "hospital/doctor_lookup.h"

#include "core/money.h"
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
    // The fee is money: the stored charge to the paisa, never cut to a small whole number
    // (a charge of 123456.78 bills 123456.78); one below 0 or past the largest amount
    // counts as none.
    const double stored = r.value(2).toDouble();
    const money::Paise fee = stored >= 0 && money::fits(stored) ? money::Paise::fromRupees(stored) : money::Paise();
    return std::optional<DoctorFee>(DoctorFee{r.value(0), r.value(1), fee});
}
} // namespace hospital
