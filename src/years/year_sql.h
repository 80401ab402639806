#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

// Catalogue and FFYR reads shared by the year stores.
namespace years::sql {

// True when the database holds a table of that name, compared without regard to
// letter case; false when it does not or the catalogue cannot be read.
bool tableExists(QSqlDatabase db, const QString& name);

// The column names of a table in their order; empty when it has none or is missing.
QStringList columnsOf(QSqlDatabase db, const QString& name);

// The FFYR row of a code. Nothing when there is no such row (error stays empty) or
// the read fails (error set).
std::optional<QSqlRecord> yearRow(QSqlDatabase db, int code, QString* error = nullptr);

} // namespace years::sql
