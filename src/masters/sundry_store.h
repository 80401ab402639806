#pragma once

#include "masters/master_store.h"

// The year's bill sundries (SUBM): number, name, type ("Additive" or "Substractive"),
// effect ("Absolute" or "Percentage") and default amount or percentage.
namespace masters {

struct Sundry
{
    QString number; // as typed in the code box
    QString name;
    QString type;
    QString effect;
    double amount = 0;
};

qint64 nextSundryNo(QSqlDatabase db, int yearCode);
// A new sundry; a name the year has already (letter case ignored) is refused with
// Outcome.exists and nothing written.
Outcome saveSundry(QSqlDatabase db, int yearCode, const Sundry& s);
// Rewrites name, type, effect and amount of every sundry with that number.
Outcome updateSundry(QSqlDatabase db, int yearCode, const Sundry& s);
Outcome deleteSundry(QSqlDatabase db, int yearCode, const QString& number);
NameLookup sundryName(QSqlDatabase db, int yearCode, const QString& number);

} // namespace masters
