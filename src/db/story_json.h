#pragma once

#include "db/schema.h"

#include <QString>

// Snapshots kept as JSON text (a document's story before version 18, and a document
// read before a store's act when it had no story yet) carried into a story table.
namespace storyjson {

// A SELECT giving a story table's rows: `actId` (an SQL expression) in ACT_ID, each
// element's place in SEQ, and each of the table's own columns read from the element's
// key of the same name (none when the element has no such key). `array` is an SQL
// expression of a JSON array of objects, the rows in their stored order; `from` names
// what the two expressions read, with a trailing comma (or nothing).
QString rowsOf(const schema::Table& story, const QString& actId, const QString& array, const QString& from = {});

// The expression of a one-row JSON array holding `object` (a JSON object, or NULL for
// none) for `rowsOf`.
QString single(const QString& object);

} // namespace storyjson
