#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

// The FFYR read shared by the year stores.
namespace years::sql {

// The FFYR row of a code. Nothing when there is no such row (error stays empty) or
// the read fails (error set).
std::optional<QSqlRecord> yearRow(QSqlDatabase db, int code, QString* error = nullptr);

} // namespace years::sql
