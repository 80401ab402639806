#pragma once

#include "core/result.h"
#include "db/schema.h"

#include <QVariant>

// How a value is stored in its column: the conversions the screens' values need on
// their way into a row. Statements are built in db/sql.h.
namespace rows {

// The value as its column stores it: grouped number text ("1,500.00") into a number
// column becomes 1500; a date, "dd-mm-yyyy" or "dd/mm/yyyy" text into a date column
// becomes ISO text; an empty text, or any text that is not wholly a number, into a
// number column becomes 0. A whole-number column takes the value rounded half to even.
// Fails for a number that is not finite, or for a whole number outside its column's
// range (16 bits for Integer, 32 for Long), naming the column.
// With UnreadText::Refuse, a text into a number column that does not read wholly as a
// number ("12x", "abc") fails instead, naming the column and the text; grouped digits
// still read, and an empty or blank text still becomes 0.
enum class UnreadText { StoreZero, Refuse };
Result<QVariant> convert(const QVariant& value, const schema::Column& column,
                         UnreadText unread = UnreadText::StoreZero);

} // namespace rows
