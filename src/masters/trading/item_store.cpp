/*
 * Checks, stores, changes, deletes and reads items in the year's SCHEEM table, and looks up their
 * groups in the WTM department table. The rule functions return an empty text when the values
 * pass, and saveItem and updateItem turn any other text into a refusal before they write. A save
 * also makes an income account of the item's name, which deleteItem removes again. Writes go
 * through the caller's transaction, and nothing here commits or undoes it. Rows are found by
 * SG_NAME, which is why names are checked for being taken.
 */
#include "masters/trading/item_store.h"

#include "db/database.h"

#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"

#include <cmath>
#include "accounts/posting/income_account.h"

namespace masters {

namespace {

db::TableRef scheem(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("SCHEEM")); }
db::TableRef accountTable(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")); }
db::TableRef wtm() { return db::TableRef::fixed(QStringLiteral("WTM")); }

// A failed read comes back as a failure, never as false, so a caller cannot mistake an unreadable
// table for a free name.
Result<bool> any(QSqlDatabase db, const db::TableRef& table, const QString& column, const QString& name)
{
    const auto row = db::selectFirst(db, table, {{column}, {db::eq(column, name)}});
    if (!row)
        return row.status();
    return row->has_value();
}

} // namespace

// Alternate BOX with unit PCS gives "BOX/PCS". Without an alternate the text is empty, whatever
// the unit.
QString ItemUnits::conversion() const
{
    if (alternate.trimmed().isEmpty())
        return {};
    return alternate.trimmed() + QLatin1Char('/') + unit.trimmed();
}

QString ratesRule(double tax, double cgst, double sgst)
{
    // Each a percent from 0 to 100, by the bound its box reads with.
    for (const auto& [what, rate] : {std::pair{"TAX", tax}, std::pair{"CGST %", cgst}, std::pair{"SGST %", sgst}})
        if (const QString outside = cellreader::percentRefusal(rate, QLatin1String(what)); !outside.isEmpty())
            return outside;
    // Compared in millionths of a percent: a rate may be typed with any decimals.
    const auto micro = [](double v) { return qRound64(v * 1e6); };
    // Adding doubles can miss by a tiny fraction: 0.1 + 0.2 is not exactly 0.3. In whole
    // micro-units it is 100000 + 200000 = 300000, so such a split passes.
    if (micro(cgst) + micro(sgst) == micro(tax))
        return {};
    return QStringLiteral("CGST %1 % AND SGST %2 % DO NOT ADD UP TO THE TAX OF %3 %")
        .arg(numtext::everyDigit(cgst), numtext::everyDigit(sgst), numtext::everyDigit(tax));
}

QString unitsRule(const ItemUnits& u)
{
    const QString unit = u.unit.trimmed();
    const QString alternate = u.alternate.trimmed();
    // Without an alternate unit the factor has nothing to count, so it must be exactly 0. The main
    // unit may be filled or blank.
    if (alternate.isEmpty()) {
        if (u.factor != 0)
            return QStringLiteral("A FACTOR NEEDS THE ALT. UNIT IT COUNTS");
        return {};
    }
    if (unit.isEmpty())
        return QStringLiteral("THE ALT. UNIT %1 NEEDS THE UNIT IT IS COUNTED IN").arg(alternate);
    // A factor of 0 passes only when both units are the same word, in any case: PCS and pcs need
    // none, while BOX and PCS with 0 are refused.
    if (u.factor <= 0 && QString::compare(unit, alternate, Qt::CaseInsensitive) != 0)
        return QStringLiteral("THE ALT. UNIT %1 NEEDS ITS FACTOR, HOW MANY %1 MAKE ONE %2").arg(alternate, unit);
    return {};
}

namespace {

// An empty rule must stay empty, because callers test the result with isEmpty to learn that the
// values passed. The suffix is added only to a real refusal, so the rule functions can also be
// used for their bare wording.
QString notSaved(const QString& rule) { return rule.isEmpty() ? rule : rule + QStringLiteral(": THE ITEM WAS NOT SAVED"); }

} // namespace

QString ratesRefusal(double tax, double cgst, double sgst) { return notSaved(ratesRule(tax, cgst, sgst)); }

QString unitsRefusal(const ItemUnits& u) { return notSaved(unitsRule(u)); }

QString priceRefusal(double price)
{
    // As the PRICE box reads it: an amount within the largest, never below 0.
    const QString box = QStringLiteral("PRICE");
    // NaN is tested by name because every comparison with it is false, so the price < 0 test below
    // would let it through.
    if (std::isnan(price) || !money::fits(price))
        return notSaved(money::refusal(box, numtext::everyDigit(price)));
    if (price < 0)
        return notSaved(money::belowZeroRefusal(box, numtext::everyDigit(price)));
    return {};
}

namespace {

const QString NoDepartment = QStringLiteral("THERE IS NO DEPARTMENT YET: AN ITEM'S GROUP IS ONE OF THE DEPARTMENTS, "
                                            "ADDED UNDER Master > DEPARTMENT (DEPT. MASTER)");
const QString GroupNotFound = QStringLiteral("GROUP NOT FOUND AMONG THE DEPARTMENTS OF Master > DEPARTMENT");

// Saving and updating both take the unit columns from here, so DCNV_TY is always rebuilt together
// with the units it is made of and cannot fall out of step with them.
db::Values unitColumns(const ItemUnits& u)
{
    return {{QStringLiteral("DUN"), u.unit.trimmed()},
            {QStringLiteral("DAUN"), u.alternate.trimmed()},
            {QStringLiteral("DCNVF"), u.factor},
            {QStringLiteral("DCNV_TY"), u.conversion()}};
}

} // namespace

Result<bool> itemExists(QSqlDatabase db, int yearCode, const QString& name)
{
    return any(db, scheem(yearCode), QStringLiteral("SG_NAME"), name);
}

Result<std::optional<QString>> itemWithCode(QSqlDatabase db, int yearCode, const QString& code)
{
    // Both sides are trimmed, so a code stored with spaces around it still matches. Should several
    // items hold the code, LIMIT 1 without an order returns whichever the database gives first.
    const auto name = db::scalar(
        db, QStringLiteral("SELECT SG_NAME FROM %1 WHERE TRIM(SG_CODE) = ? LIMIT 1").arg(scheem(yearCode).sqlName()),
        {code.trimmed()});
    if (!name)
        return name.status();
    return name->isNull() ? std::optional<QString>() : std::optional<QString>(name->toString());
}

Result<ItemSave> saveItem(db::Tx& tx, int yearCode, const Item& item, const ItemRates& rates, const ItemUnits& units)
{
    ItemSave result;
    // The checks that need no database run first, and the first refusal found is the one reported.
    for (const QString& refusal : {priceRefusal(item.price), ratesRefusal(item.tax, rates.cgst, rates.sgst),
                                   unitsRefusal(units)})
        if (!refusal.isEmpty())
            return Status::refusal(refusal);
    // No earlier group is passed here, so a new item's group must be blank or the whole name of a
    // department.
    if (const Status group = groupRefused(tx.db(), item.group); !group)
        return group;
    const Result<bool> taken = itemExists(tx.db(), yearCode, item.name);
    if (!taken)
        return taken.status();
    // A taken name is not an error status: the call succeeds with itemExists set and nothing
    // written, so the caller has to look at the flag.
    if (*taken) {
        result.itemExists = true;
        return result;
    }
    // The opening stock and the register mark start at 0.
    Status written = db::insert(tx, scheem(yearCode),
                                {{QStringLiteral("SG_CODE"), item.code},
                                 {QStringLiteral("SG_NAME"), item.name},
                                 {QStringLiteral("GR_NAME"), item.group},
                                 {QStringLiteral("PRICE"), item.price},
                                 {QStringLiteral("TAX"), item.tax},
                                 {QStringLiteral("OP_BAL"), 0},
                                 {QStringLiteral("RPT_V"), 0}});
    // From here on the item's row is already written in tx. A later failure is returned without
    // taking it back, so it is for the caller not to commit.
    if (!written)
        return written;
    // The GST rates and HSN code the bills copy into their lines; the IGST percent is the tax.
    db::Values more{{QStringLiteral("DCGSTP"), rates.cgst},
                    {QStringLiteral("DSGSTP"), rates.sgst},
                    {QStringLiteral("DIGSTP"), item.tax},
                    {QStringLiteral("DHSN"), rates.hsn}};
    more += unitColumns(units);
    // The row just inserted is found again by its name, which relies on the itemExists check above
    // having found no other item with it.
    const Status ratesWritten = db::update(tx, scheem(yearCode), more, {db::eq(QStringLiteral("SG_NAME"), item.name)});
    if (!ratesWritten)
        return ratesWritten;
    // Counts the insert only. The update touches the same row and would count the item twice.
    result.rows = written.rows();
    // An account of that name, of whatever kind, is not made twice; the item stays.
    const Result<bool> named = accounts::accountExists(tx.db(), yearCode, item.name);
    if (!named)
        return named.status();
    if (*named) {
        result.accountExists = true;
        return result;
    }
    written = accounts::insertIncomeAccount(tx, yearCode, item.name, ItemAccountEntry);
    if (!written)
        return written;
    result.rows += written.rows();
    return result;
}

Status updateItem(db::Tx& tx, int yearCode, const QString& loadedName, const ItemChange& change)
{
    if (const QString refusal = priceRefusal(change.price); !refusal.isEmpty())
        return Status::refusal(refusal);
    // Changing one rate can break the sum with the two left alone. With 5, 2.5 and 2.5 stored, a
    // change of the tax alone to 12 is refused, since 2.5 + 2.5 is not 12.
    if (change.tax || change.cgst || change.sgst) {
        // The split as it will stand: what the change gives, else what is stored.
        const Result<std::optional<LoadedItem>> stored = loadItem(tx.db(), yearCode, loadedName);
        if (!stored)
            return stored.status();
        // With no item of the loaded name there are no stored rates to complete the split, so the
        // sum is not checked.
        if (*stored) {
            const LoadedItem& was = **stored;
            const QString refusal = ratesRefusal(change.tax.value_or(was.tax.toDouble()),
                                                 change.cgst.value_or(was.cgst.toDouble()),
                                                 change.sgst.value_or(was.sgst.toDouble()));
            if (!refusal.isEmpty())
                return Status::refusal(refusal);
        }
    }
    if (change.units)
        if (const QString refusal = unitsRefusal(*change.units); !refusal.isEmpty())
            return Status::refusal(refusal);
    {
        // The group the item is stored with may stay; any other must be a department.
        const Result<std::optional<LoadedItem>> stored = loadItem(tx.db(), yearCode, loadedName);
        if (!stored)
            return stored.status();
        // If the item is not found, kept is empty and excuses nothing: a group that is not blank
        // must then be a department.
        const QString kept = *stored ? (**stored).group.toString() : QString();
        if (const Status group = groupRefused(tx.db(), change.group, kept); !group)
            return group;
    }
    // Items are found by name: a rename onto another item's name is refused.
    if (QString::compare(change.name, loadedName, Qt::CaseInsensitive) != 0) {
        // A change of letter case alone skips this lookup, which could otherwise find the item
        // itself and refuse its own rename. The NameTaken code lets a caller tell this refusal
        // from the others.
        const Result<bool> taken = itemExists(tx.db(), yearCode, change.name);
        if (!taken)
            return taken.status();
        if (*taken)
            return Status::refusal(QStringLiteral("THE NAME IS HELD BY ANOTHER ITEM"), NameTaken);
    }
    // Name, group and price are written on every update, so the caller must fill them in. The
    // other columns are written only when the change carries them, and keep their stored value
    // otherwise.
    db::Values set{{QStringLiteral("SG_NAME"), change.name},
                   {QStringLiteral("GR_NAME"), change.group},
                   {QStringLiteral("PRICE"), change.price}};
    if (change.tax)
        set.append({QStringLiteral("TAX"), *change.tax});
    // DIGSTP repeats the tax, as saveItem stores it, so the two columns have to change together.
    if (change.tax)
        set.append({QStringLiteral("DIGSTP"), *change.tax});
    if (change.opBal)
        set.append({QStringLiteral("OP_BAL"), *change.opBal});
    if (change.cgst)
        set.append({QStringLiteral("DCGSTP"), *change.cgst});
    if (change.sgst)
        set.append({QStringLiteral("DSGSTP"), *change.sgst});
    if (change.hsn)
        set.append({QStringLiteral("DHSN"), *change.hsn});
    if (change.units)
        set += unitColumns(*change.units);
    if (change.code)
        set.append({QStringLiteral("SG_CODE"), *change.code});
    // The row still bears its old name at this point, so it is looked up by loadedName and not by
    // change.name.
    return db::update(tx, scheem(yearCode), set, {db::eq(QStringLiteral("SG_NAME"), loadedName)});
}

Status deleteItem(db::Tx& tx, int yearCode, const QString& name)
{
    const Status items = db::remove(tx, scheem(yearCode), {db::eq(QStringLiteral("SG_NAME"), name)});
    if (!items)
        return items;
    // The entry type limits this to accounts of the kind saveItem makes. An account of another
    // kind that already held the name, the case saveItem reports as accountExists, is left in
    // place.
    const Status accounts = db::remove(
        tx, accountTable(yearCode),
        {db::eq(QStringLiteral("NAME"), name), db::eq(QStringLiteral("ENTRY_TY"), ItemAccountEntry)});
    if (!accounts)
        return accounts;
    return Status::success(items.rows() + accounts.rows());
}

Result<std::optional<LoadedItem>> loadItem(QSqlDatabase db, int yearCode, const QString& name)
{
    const auto row = db::selectFirst(db, scheem(yearCode),
                                     {{"SG_CODE", "SG_NAME", "GR_NAME", "PRICE", "TAX", "OP_BAL", "DCGSTP", "DSGSTP", "DHSN",
                                       "DUN", "DAUN", "DCNVF"},
                                      {db::eq(QStringLiteral("SG_NAME"), name)}});
    if (!row)
        return row.status();
    if (!*row)
        return std::optional<LoadedItem>();
    // The values are handed over by position, so the order of the column list above must follow
    // the fields of LoadedItem. The unit values are converted here, a NULL factor becoming 0,
    // while tax and group stay variants that updateItem converts when it needs them.
    const QSqlRecord& r = **row;
    return std::optional<LoadedItem>(LoadedItem{r.value(0), r.value(1), r.value(2), r.value(3), r.value(4),
                                                r.value(5), r.value(6), r.value(7), r.value(8),
                                                {r.value(9).toString(), r.value(10).toString(), r.value(11).toDouble()}});
}

Result<QStringList> departments(QSqlDatabase db)
{
    return db::selectTexts(db, wtm(), QStringLiteral("WT_NAME"));
}

// Returns the name as the table spells it, not as it was asked for. No match is an empty optional
// inside a successful result; only a failed read is a failure.
Result<std::optional<QString>> findDepartment(QSqlDatabase db, const QString& name)
{
    const auto row =
        db::selectFirst(db, wtm(), {{QStringLiteral("WT_NAME")}, {db::eq(QStringLiteral("WT_NAME"), name)}});
    if (!row)
        return row.status();
    if (!*row)
        return std::optional<QString>();
    return std::optional<QString>((*row)->value(0).toString());
}

Result<QString> groupOf(const QStringList& departments, const QString& typed)
{
    QString text = typed;
    // Only spaces at the end are dropped. A leading space stays part of the text compared, though
    // the refusals quote it trimmed.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    // Blank text is accepted and gives an empty group, which means an item without one. This comes
    // before the empty-list test, so a blank box passes even when no department exists.
    if (text.trimmed().isEmpty())
        return QString();
    if (departments.isEmpty())
        return Status::refusal(QStringLiteral("THE GROUP \"%1\" WAS NOT TAKEN: %2").arg(text.trimmed(), NoDepartment));
    // Whole names are tried before beginnings. With FOODS and FOOD in that order, "food" gives
    // FOOD, where a search by beginning alone would stop at FOODS. In the second pass the first
    // match in list order wins: "fo" gives FOODS.
    for (const QString& d : departments)
        if (d.compare(text, Qt::CaseInsensitive) == 0)
            return d;
    for (const QString& d : departments)
        if (d.startsWith(text, Qt::CaseInsensitive))
            return d;
    return Status::refusal(QStringLiteral("%1: \"%2\" IS NOT IN THE LIST").arg(GroupNotFound, text.trimmed()));
}

// Success means the group may be stored, so callers test for the opposite of what the name
// suggests. A blank group passes, and so does one exactly equal to kept, letter case included,
// without the departments being read.
Status groupRefused(QSqlDatabase db, const QString& group, const QString& kept)
{
    if (group.trimmed().isEmpty() || (!kept.isEmpty() && group == kept))
        return Status::success(0);
    const Result<QStringList> all = departments(db);
    if (!all)
        return all.status();
    // Only a department's whole name is stored: a part of one is what the screen
    // completes, never a group of its own.
    for (const QString& d : *all)
        if (d.compare(group, Qt::CaseInsensitive) == 0)
            return Status::success(0);
    // Called for its refusal text, which differs between an empty department list and an unknown
    // name. If it does complete the text, say "fo" to FOOD, the group is still only a part of a
    // name and is refused below.
    const Result<QString> named = groupOf(*all, group);
    if (!named)
        return named.status();
    return Status::refusal(QStringLiteral("%1: \"%2\" IS NOT IN THE LIST").arg(GroupNotFound, group.trimmed()));
}

// The failure quotes the text as it was typed, so the message can be shown to the clerk unchanged.
Result<double> parseNumber(const QString& text)
{
    if (const auto d = numtext::number(text))
        return *d;
    return Result<double>::failure(QStringLiteral("\"%1\" is not a number").arg(text));
}

} // namespace masters
