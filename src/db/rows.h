#pragma once

#include "db/schema.h"

#include <QSqlDatabase>
#include <QVariant>

// Writing a row by position, as the screens describe their rows: the values in the
// layout's order go to the layout's columns in that order, through an explicit column
// list, each converted to its column's type. Fewer values than columns fill the
// leading columns and leave the rest at their defaults.
namespace rows {

// The value as its column stores it: grouped number text ("1,500.00") into a number
// column becomes 1500; a date, "dd-mm-yyyy" or "dd/mm/yyyy" text into a date column
// becomes ISO text; an empty text into a number column becomes 0.
QVariant toColumn(const QVariant& value, schema::Type type);

// INSERT into actualName laid out as table. Returns false and sets *error on failure.
bool insert(QSqlDatabase db, const schema::Table& table, const QString& actualName,
            const QVariantList& values, QString* error = nullptr);
// The same for a year table by its base name, or a fixed table by its name.
bool insertYear(QSqlDatabase db, int yearCode, const QString& base, const QVariantList& values,
                QString* error = nullptr);
bool insertFixed(QSqlDatabase db, const QString& name, const QVariantList& values, QString* error = nullptr);

} // namespace rows
