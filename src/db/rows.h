#pragma once

#include "core/result.h"
#include "db/schema.h"

#include <QVariant>

// How a value is stored in its column: the conversions the screens' values need on
// their way into a row. Statements are built in db/sql.h.
namespace rows {

// The value as its column stores it: grouped number text ("1,500.00") into a number
// column becomes 1500, and an empty or blank text 0; a date, "dd-mm-yyyy" or
// "dd/mm/yyyy" text into a date column becomes ISO text. A whole-number column takes
// the value rounded half to even. Fails, naming the column, for a text into a number
// column that does not read wholly as a number ("12x", "abc": storing it as 0 would
// lose what was typed without a word), for a number that is not finite, and for a
// whole number outside its column's range (16 bits for Integer, 32 for Long).
Result<QVariant> convert(const QVariant& value, const schema::Column& column);

} // namespace rows
