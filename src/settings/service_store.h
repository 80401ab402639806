#pragma once

#include "settings/settings_store.h"

#include <QList>
#include <QString>

// What the service settings panel stores: its boxes' texts into their RPTSS columns,
// taken as they stand. The panel writes the table only; the program-wide settings
// keep their values until the next start.
namespace servicestore {

enum class Kind { Text, Number };

struct Entry
{
    QString column;
    Kind kind;
    QString text;    // the box's text
    QString caption; // names the box in a failure message
};

// What a blank box of the kind is replaced by before the save: " " or "0".
QString blankText(Kind kind);

// Writes every entry in one UPDATE: a Text as typed, a Number as the whole number its
// text holds. A Number box whose text is not a number (or does not fit a whole-number
// column) fails the save before anything is written, with a description that names
// the box.
Status save(db::Tx& tx, const QList<Entry>& entries);

} // namespace servicestore
