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

// A SELECT of the texts the elements hold under the keys of the table's number columns,
// read as `rowsOf` reads them: `actId`, the element's place, the key and the text, in
// the acts' order; no row when every figure is a number or none.
QString textsInNumbers(const schema::Table& story, const QString& actId, const QString& array, const QString& from = {});
// Whether a text held under a number column's key is carried: a blank (carried as it
// stands, as a writer takes a blank figure) or wholly a plain number, which the column
// takes as that number. Any other text ("12x", "1,500") would stay a text in a number
// column: the carry refuses it.
bool carriedAsNumber(const QString& text);

// The expression of a one-row JSON array holding `object` (a JSON object, or NULL for
// none) for `rowsOf`.
QString single(const QString& object);

} // namespace storyjson
