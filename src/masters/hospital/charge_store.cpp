/*
 * Reads and writes a year's charges and keeps the matching income account in step. saveCharge and
 * updateCharge both run departmentRefused before any write, then look for the name, write the
 * charge row and end with its account. They work in the caller's transaction and do not commit, so
 * when a step fails after the charge row was written, it is for the caller not to commit. A name
 * already in use is no failure: it comes back as nameExists or NameTaken in a good result.
 */
#include "masters/hospital/charge_store.h"

#include "masters/hospital/department_store.h"

#include "accounts/posting/income_account.h"
#include "masters/codes/master_tables.h"
#include "core/money.h"
#include "core/numtext.h"

#include <cmath>

namespace masters {

namespace {

db::TableRef feen(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("FEEN")); }
db::TableRef account(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")); }

// Rewrites the found charge's columns but its code; the status counts the rows.
Status rewrite(db::Tx& tx, int yearCode, const QString& foundName, qint64 foundCode, const Charge& c)
{
    // Name and code must both match, since a code alone may belong to several charges.
    return db::update(tx, feen(yearCode),
                      {{QStringLiteral("FEENAME"), c.name},
                       {QStringLiteral("DFTY"), c.primary},
                       {QStringLiteral("DPNAME"), c.department},
                       {QStringLiteral("PRICE"), c.price},
                       {QStringLiteral("DP_CODE"), c.departmentCode}},
                      {db::eq(QStringLiteral("FEENAME"), foundName), db::eq(QStringLiteral("FN_CODE"), foundCode)});
}

// Moves the charge's account from the old name to the new one; the status counts the
// accounts moved.
Status renameAccount(db::Tx& tx, int yearCode, const QString& oldName, const QString& newName)
{
    // The moved account ends with an empty CODE, the income group and an opening balance of 0,
    // whatever it held before. An account of the old name with another entry type is not matched
    // and stays.
    return db::update(tx, account(yearCode),
                      {{QStringLiteral("NAME"), newName},
                       {QStringLiteral("CODE"), QString()},
                       {QStringLiteral("AC_GROUP"), accounts::IncomeGroup},
                       {QStringLiteral("OP_BAL"), 0}},
                      {db::eq(QStringLiteral("NAME"), oldName), db::eq(QStringLiteral("ENTRY_TY"), ChargeAccountEntry)});
}

} // namespace

Result<qint64> nextChargeCode(QSqlDatabase db, int yearCode) { return nextCode(db, chargeTable(), yearCode); }

Result<std::optional<QString>> chargeName(QSqlDatabase db, int yearCode, qint64 code)
{
    return nameByCode(db, chargeTable(), yearCode, code);
}

Result<std::optional<Charge>> chargeByNameAndCode(QSqlDatabase db, int yearCode, const QString& name, qint64 code)
{
    const auto row = db::selectFirst(
        db, feen(yearCode),
        {{"FN_CODE", "FEENAME", "DFTY", "DPNAME", "PRICE", "DP_CODE"},
         {db::eq(QStringLiteral("FEENAME"), name), db::eq(QStringLiteral("FN_CODE"), code)}});
    // The row is wrapped twice: this test catches a failed query, the next one a query that found
    // nothing.
    if (!row)
        return row.status();
    if (!*row)
        return std::optional<Charge>();
    const QSqlRecord& r = **row;
    // Values are read by position, so the order of the columns in the select must follow the
    // fields of Charge.
    return std::optional<Charge>(Charge{r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString(),
                                        r.value(3).toString(), r.value(4).toDouble(), r.value(5).toDouble()});
}

QString departmentNotFound(const QString& typed)
{
    return QStringLiteral("NOT FOUND: \"%1\" IS NOT IN THE LIST").arg(typed.trimmed());
}

Status departmentRefused(QSqlDatabase db, const Charge& c)
{
    // The price as its box reads it: an amount to the paisa, never below 0, within the
    // largest amount (a store is reached not only by its screen).
    const QString price = QStringLiteral("PRICE");
    // NaN is asked for by name because an ordering comparison with it is false, so the test
    // against 0 below would let it through.
    if (std::isnan(c.price) || !money::fits(c.price))
        return Status::refusal(money::refusal(price, numtext::everyDigit(c.price)));
    if (c.price < 0)
        return Status::refusal(money::belowZeroRefusal(price, numtext::everyDigit(c.price)));
    if (money::pastTwoDecimals(c.price))
        return Status::refusal(money::beyondThePaisaRefusal(price, numtext::everyDigit(c.price)));
    // Only the exact text "N" leads to the lookup; a lower case "n" or an empty mark passes with
    // any department.
    if (c.primary != QStringLiteral("N"))
        return Status::success(0);
    const Result<std::optional<Department>> d = departmentByName(db, c.department.trimmed());
    if (!d)
        return d.status();
    // The code is compared as a double because the charge holds it so. With LAB stored as 7, a
    // charge naming LAB with code 8 gets the same refusal as an unknown name.
    if (!*d || double((*d)->number) != c.departmentCode)
        return Status::refusal(departmentNotFound(c.department));
    return Status::success(0);
}

Result<Saved> saveCharge(db::Tx& tx, int yearCode, const Charge& c, Numbering numbering)
{
    Saved saved;
    if (const Status department = departmentRefused(tx.db(), c); !department)
        return department;
    const Result<bool> taken = nameTaken(tx.db(), chargeTable(), yearCode, c.name);
    if (!taken)
        return taken.status();
    if (*taken) {
        saved.nameExists = true;
        return saved;
    }
    qint64 code = c.code;
    // With AsGiven the code is written even if another charge has it. With NextWhenTaken a
    // proposed 41 that is in use gives way to the number db::nextNumber returns.
    if (numbering == Numbering::NextWhenTaken) {
        const Result<std::optional<QString>> used = chargeName(tx.db(), yearCode, code);
        if (!used)
            return used.status();
        if (*used) {
            const Result<qint64> next = db::nextNumber(tx, feen(yearCode), QStringLiteral("FN_CODE"));
            if (!next)
                return next.status();
            code = *next;
        }
    }
    // The register mark and the spare column start at 0.
    const Status row = db::insert(tx, feen(yearCode),
                                  {{QStringLiteral("FEENAME"), c.name},
                                   {QStringLiteral("DFTY"), c.primary},
                                   {QStringLiteral("DPNAME"), c.department},
                                   {QStringLiteral("RPT_V"), 0},
                                   {QStringLiteral("FN_CODE"), code},
                                   {QStringLiteral("DSPARE"), 0},
                                   {QStringLiteral("PRICE"), c.price},
                                   {QStringLiteral("DP_CODE"), c.departmentCode}});
    if (!row)
        return row;
    const Status account = accounts::ensureIncomeAccount(tx, yearCode, c.name, ChargeAccountEntry);
    if (!account)
        return account;
    // The code may differ from the one passed in, so the caller learns it from here.
    saved.code = code;
    saved.rows = row.rows() + account.rows();
    return saved;
}

Result<ChargeUpdate> updateCharge(db::Tx& tx, int yearCode, const QString& foundName, const QString& foundCode,
                                  const Charge& c)
{
    ChargeUpdate result;
    if (const Status department = departmentRefused(tx.db(), c); !department)
        return department;
    const auto holder = db::selectFirst(tx.db(), feen(yearCode),
                                        {{QStringLiteral("FN_CODE")}, {db::eq(QStringLiteral("FEENAME"), c.name)}});
    if (!holder)
        return holder.status();
    // The new name belongs to another charge when its code, as text, is not the found
    // one (with nothing found, every charge is another).
    const bool renaming = !*holder;
    // If "7" was found and the new name belongs to code 12, the update stops here; if the holder
    // is 7 itself, the charge merely keeps its name.
    if (!renaming && QString::number((*holder)->value(0).toLongLong()) != foundCode) {
        result.outcome = ChargeUpdate::NameTaken;
        return result;
    }
    const Result<qint64> code = parseCode(foundCode);
    // A code that does not parse can match no row, so the outcome stays NotFound.
    if (!code)
        return result;
    const Status charge = rewrite(tx, yearCode, foundName, *code, c);
    if (!charge)
        return charge;
    if (charge.rows() == 0)
        return result;
    result.rows = charge.rows();
    result.outcome = renaming ? ChargeUpdate::Renamed : ChargeUpdate::Changed;
    // The account follows the name. Where the new name has an account already (letter
    // case ignored), that account serves and no second one is made; a charge without
    // an account gets one.
    const Result<bool> named = accounts::accountExists(tx.db(), yearCode, c.name);
    if (!named)
        return named.status();
    if (*named)
        return result;
    // When the name was kept, this finds no account to move, because the check above has just
    // found none of that name, and the insert below makes it.
    const Status moved = renameAccount(tx, yearCode, foundName, c.name);
    if (!moved)
        return moved;
    result.rows += moved.rows();
    if (moved.rows() > 0)
        return result;
    const Status added = accounts::insertIncomeAccount(tx, yearCode, c.name, ChargeAccountEntry);
    if (!added)
        return added;
    // One charge row and one added account make 2.
    result.rows += added.rows();
    return result;
}

Status deleteCharge(db::Tx& tx, int yearCode, const QString& name)
{
    return db::remove(tx, feen(yearCode), {db::eq(QStringLiteral("FEENAME"), name)});
}

} // namespace masters
