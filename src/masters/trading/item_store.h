#pragma once

#include "accounts/posting/income_account.h"
#include "masters/codes/master_store.h"

#include <QStringList>

// The other charges and items of the year's item master SCHEEM, each with its own
// income account in the year's ACCOUNT. SG_NAME is the key by which an item is found,
// changed and deleted.
namespace masters {

// The ENTRY_TY word of the accounts the other charge master makes.
inline const QString ItemAccountEntry = QStringLiteral("OTHER CHARGE");

struct Item
{
    QString code; // one blank for a new item
    QString name;
    QString group;
    double price = 0;
    double tax = 0; // the IGST percent, which the bills also take as the line's tax
};
// The GST rates and HSN code of an item, which the trading bills copy into their lines.
struct ItemRates
{
    double cgst = 0;
    double sgst = 0;
    QString hsn;
};

// The two units of an item and the factor between them: how many of the second unit
// make one of the first (10 PCS to a BOX). The bills' alternate-unit pop-up and the
// stock reports' ALT. UNIT read them; an item without a second unit has none.
struct ItemUnits
{
    QString unit;
    QString alternate;
    double factor = 0;
    // How the factor reads, as the bills and the stock reports compare it: the second
    // unit, "/", the first ("PCS/BOX": PCS per BOX); empty without a second unit.
    QString conversion() const;
    bool operator==(const ItemUnits&) const = default;
};

// What an item's rates and units must be before it is stored, or the refusal that says
// what is wrong: each is a percent from 0 to 100, CGST and SGST add up to the tax (the IGST percent, which the bills take
// as the line's tax), and a second unit comes with the first and with its factor.
QString ratesRefusal(double tax, double cgst, double sgst);
QString unitsRefusal(const ItemUnits& units);
// An item's price as its box reads it, or the refusal: past the largest amount, below 0.
QString priceRefusal(double price);
// The same rules as a box's Enter says them, where no save was asked: the refusal
// without its closing "THE ITEM WAS NOT SAVED".
QString ratesRule(double tax, double cgst, double sgst);
QString unitsRule(const ItemUnits& units);

struct ItemSave
{
    bool itemExists = false;    // the year has an item of that name: nothing written
    bool accountExists = false; // the item was written, but an account of that name exists
    int rows = 0;
};
// Inside tx: the item row (opening stock 0) and, unless an account of that name exists
// (of any kind), its income account. A failure leaves tx to be rolled back whole.
// A rate split or units refused (ratesRefusal, unitsRefusal) write nothing.
Result<ItemSave> saveItem(db::Tx& tx, int yearCode, const Item& item, const ItemRates& rates = {},
                          const ItemUnits& units = {});
// Whether the year has an item of that name, letter case ignored.
Result<bool> itemExists(QSqlDatabase db, int yearCode, const QString& name);
// The name of the year's item that has this code (blanks around it aside); none when no
// item has it. A kitchen order finds an item by its code, so two items never share one.
Result<std::optional<QString>> itemWithCode(QSqlDatabase db, int yearCode, const QString& code);

struct ItemChange
{
    QString name;
    QString group;
    double price = 0;
    // Written only when given: an update keeps the stored tax and opening stock unless
    // the screen changed them.
    std::optional<double> tax;
    std::optional<double> opBal;
    // The GST rates and HSN code, likewise written only when the screen changed them.
    std::optional<double> cgst, sgst;
    std::optional<QString> hsn;
    std::optional<ItemUnits> units;
    // The code of an item stored without one; an item's code once given stays.
    std::optional<QString> code;
};
// Rewrites the items named `loadedName` (the item the screen loaded); the item's account
// keeps its name. The tax and the rates as they will stand must add up, and the units
// must be whole (ratesRefusal, unitsRefusal): else nothing is written.
Status updateItem(db::Tx& tx, int yearCode, const QString& loadedName, const ItemChange& change);
// Removes the items of that name and their accounts of this master's kind.
Status deleteItem(db::Tx& tx, int yearCode, const QString& name);

struct LoadedItem
{
    // Null where the row holds none.
    QVariant code, name, group, price, tax, opBal, cgst, sgst, hsn;
    ItemUnits units;
};
// The first item of that name; none when the year has none.
Result<std::optional<LoadedItem>> loadItem(QSqlDatabase db, int yearCode, const QString& name);

// The department names (WTM) in name order.
Result<QStringList> departments(QSqlDatabase db);
// The department of that name as stored (letter case ignored), or none.
Result<std::optional<QString>> findDepartment(QSqlDatabase db, const QString& name);

// The department an item's typed group names, as the item master takes it wherever the
// group is left (Enter, Tab, a click, SAVE): none for an empty text, the department of
// that name (letter case ignored), else the first whose name begins with the text; a
// refusal in the clerk's words when none does, and when there is no department at all.
Result<QString> groupOf(const QStringList& departments, const QString& typed);
// Inside a save or an update: an item's group is none or a department's name as stored;
// `kept` (the group the item is stored with) stays whatever the departments now are.
Status groupRefused(QSqlDatabase db, const QString& group, const QString& kept = {});

// A price or tax box's number: blanks and digit grouping allowed, anything else is no
// number and the failure says so.
Result<double> parseNumber(const QString& text);

} // namespace masters
