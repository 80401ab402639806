#pragma once

#include "masters/master_store.h"

#include <QStringList>

// The other charges and items of the year's item master SCHEEM, each with its own
// income account in the year's ACCOUNT. SG_NAME is the key by which an item is found,
// changed and deleted.
namespace masters {

// The ENTRY_TY word of the accounts the other charge master makes.
inline const QString ItemAccountEntry = QStringLiteral("OTHER CHARGE");
// The group of those accounts.
inline const QString ItemAccountGroup = QStringLiteral("Income(Indirect)");

struct Item
{
    QString code; // one blank for a new item
    QString name;
    QString group;
    double price = 0;
    double tax = 0;
};

struct ItemSave
{
    Outcome outcome;
    bool itemExists = false;    // the year has an item of that name: nothing written
    bool accountExists = false; // the item was written, but an account of that name exists
};
// One transaction: the item row (opening stock 0) and, unless an account of that name
// exists (of any kind), its income account.
ItemSave saveItem(QSqlDatabase db, int yearCode, const Item& item);

struct ItemChange
{
    QString name;
    QString group;
    double price = 0;
    // Written only when given: an update keeps the stored tax and opening stock unless
    // the screen changed them.
    std::optional<double> tax;
    std::optional<double> opBal;
};
// Rewrites the items named `loadedName` (the item the screen loaded); the item's account
// keeps its name.
Outcome updateItem(QSqlDatabase db, int yearCode, const QString& loadedName, const ItemChange& change);
// Removes the items of that name and their accounts of this master's kind.
Outcome deleteItem(QSqlDatabase db, int yearCode, const QString& name);

struct LoadedItem
{
    Outcome outcome;
    bool found = false;
    // Null where the row holds none.
    QVariant code, name, group, price, tax, opBal;
};
LoadedItem loadItem(QSqlDatabase db, int yearCode, const QString& name);

// The department names (WTM) in name order.
QStringList departments(QSqlDatabase db);
NameLookup findDepartment(QSqlDatabase db, const QString& name);

// A price or tax box's number: blanks and digit grouping allowed, anything else is no
// number and the reason goes to *error.
std::optional<double> parseNumber(const QString& text, QString* error);

} // namespace masters
