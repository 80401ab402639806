#pragma once

#include "core/result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The year's charges a bill line picks from (FEEN): their names and a charge's rate.
namespace hospital {

// Every charge name of the year (FEEN), in name order.
Result<QStringList> chargeNames(QSqlDatabase db, int yearCode);

struct ChargeRate
{
    QString name;
    double price = 0; // 0 when empty
};
// The first charge of that name (letter case ignored), or none.
Result<std::optional<ChargeRate>> findCharge(QSqlDatabase db, int yearCode, const QString& name);

} // namespace hospital
