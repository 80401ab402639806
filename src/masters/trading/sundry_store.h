#pragma once

#include "masters/codes/master_store.h"

// The year's bill sundries (SUBM): number, name, type ("Additive" or "Substractive"),
// effect ("Absolute" or "Percentage") and default amount or percentage.
namespace masters {

struct Sundry
{
    qint64 number = 0;
    QString name;
    QString type;
    QString effect;
    double amount = 0;
};

Result<qint64> nextSundryNo(QSqlDatabase db, int yearCode);
// A sundry's type and effect are the master's lists' own words, which the bills read
// to add or take off and to take a percent or an amount: the refusal of any other,
// or an empty text.
QString sundryRefusal(const Sundry& s);
// A new sundry; a name the year has already (letter case ignored) is refused with
// Saved.nameExists and nothing written, and so is one sundryRefusal refuses. An
// update keeps a type or effect the sundry is stored with.
Result<Saved> saveSundry(db::Tx& tx, int yearCode, const Sundry& s, Numbering numbering = Numbering::AsGiven);
// Rewrites name, type, effect and amount of every sundry with that number.
Status updateSundry(db::Tx& tx, int yearCode, const Sundry& s);
Status deleteSundry(db::Tx& tx, int yearCode, qint64 number);
Result<std::optional<QString>> sundryName(QSqlDatabase db, int yearCode, qint64 number);
// The first sundry with that number, whole; none when the year has none.
Result<std::optional<Sundry>> sundryByNo(QSqlDatabase db, int yearCode, qint64 number);

} // namespace masters
