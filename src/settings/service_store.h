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
// text holds. A Number whose text is not a whole number within its column's range
// (valuekind::ranged) refuses the save before anything is written, in the words its
// box refuses it with.
Status save(db::Tx& tx, const QList<Entry>& entries);

} // namespace servicestore
