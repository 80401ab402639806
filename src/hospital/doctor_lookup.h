#pragma once

#include "core/paise.h"
#include "core/result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The doctors a bill or a register picks from: their names and a doctor's fee, read
// from the doctor master (DNMK).
namespace hospital {

// Every doctor's name (DNMK), in name order.
Result<QStringList> doctorNames(QSqlDatabase db);

struct DoctorFee
{
    QVariant sn, name;  // Null where the row holds none
    money::Paise fee;   // CPER to the paisa; none when empty, below 0 or past the largest amount
};
// The first doctor of that name (letter case ignored), or none.
Result<std::optional<DoctorFee>> findDoctor(QSqlDatabase db, const QString& name);

} // namespace hospital
