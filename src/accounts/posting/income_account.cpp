/*
 * Puts rows into a year's ACCOUNT table for postings that need an account, working within the
 * caller's transaction. The ensure functions look the name up first and insert only when it is
 * free, while the two plain inserts write without looking. General and income accounts share one
 * path that differs only in how the side is found; a patient's account has its own, since it
 * accepts an empty name and may fill in a mobile. Lookup and insert are separate statements, so
 * the rule of one row per name rests on callers going through the checking functions.
 */
#include "accounts/posting/income_account.h"

#include "accounts/master/account_store.h"
#include "db/sql.h"

namespace accounts {

namespace {

db::TableRef yearAccounts(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")); }

// Adds the account unless the name has one; `side` gives the side once the name is
// known to be new.
template <class Side>
Status ensureNamed(db::Tx& tx, int yearCode, const QString& name, const QString& group, const QString& entryType,
                   Side side)
{
    // An account is known by its name: a blank one would gather postings no one can find.
    if (name.trimmed().isEmpty())
        return Status::failure(BlankAccountName);
    const Result<bool> named = accountExists(tx.db(), yearCode, name);
    if (!named)
        return named.status();
    // A name already taken is a success with a count of 0, so a caller can tell "was there" from
    // "added" without a second lookup.
    if (*named)
        return Status::success(0);
    // Called only now, so an existing account costs no group lookup and cannot fail on one.
    const Result<QString> s = side();
    if (!s)
        return s.status();
    return insertAccount(tx, yearCode, name, group, *s, entryType);
}

} // namespace

Result<bool> accountExists(QSqlDatabase db, int yearCode, const QString& name)
{
    // Two layers come back: the outer result fails when the query does, the inner optional is
    // empty when no row matches. Only the second means "no such account".
    const auto row = db::selectFirst(db, yearAccounts(yearCode), {{QStringLiteral("NAME")}, {db::eq(QStringLiteral("NAME"), name)}});
    if (!row)
        return row.status();
    return row->has_value();
}

Status insertAccount(db::Tx& tx, int yearCode, const QString& name, const QString& group, const QString& side,
                     const QString& entryType)
{
    db::Values row{{QStringLiteral("NAME"), name}, {QStringLiteral("CODE"), QStringLiteral(" ")},
                   {QStringLiteral("AC_GROUP"), group}, {QStringLiteral("OP_BAL"), 0}, {QStringLiteral("ADC"), side}};
    // The mobile is written as exactly one blank, the value ensurePatientAccount looks for when it
    // later fills in a number.
    for (const char* column : {"ADD1", "ADD2", "ADD3", "ADD4", "TEL", "FAX", "MOBILE", "EMAIL", "CP", "IT_PAN", "LST",
                               "CST", "TIN"})
        row.append({QLatin1String(column), QStringLiteral(" ")});
    row.append({QStringLiteral("ENTRY_TY"), entryType});
    return db::insert(tx, yearAccounts(yearCode), row);
}

Status ensureAccount(db::Tx& tx, int yearCode, const QString& name, const QString& group, const QString& entryType)
{
    return ensureNamed(tx, yearCode, name, group, entryType, [&]() -> Result<QString> {
        const auto found = findGroup(tx.db(), group);
        if (!found)
            return found.status();
        // The group's side is trimmed before use, so "C " is stored as "C"; a group that is
        // missing or has a blank side gives "D".
        return found->has_value() && !(*found)->A_GROUP.trimmed().isEmpty() ? (*found)->A_GROUP.trimmed()
                                                                           : QStringLiteral("D");
    });
}

Status writeOwnAccount(db::Tx& tx, int yearCode, const Account& account)
{
    const db::TableRef table = yearAccounts(yearCode);
    return db::oneStep(tx, [&](db::Tx& work) -> Status {
        // The removal must come before the lookup: otherwise the account's own earlier row would
        // count as another's and the new one would never be written.
        const Status removed = db::remove(work, table, {db::eq(QStringLiteral("NAME"), account.NAME),
                                                        db::eq(QStringLiteral("ENTRY_TY"), account.ENTRY_TY)});
        if (!removed)
            return removed;
        const Result<bool> other = accountExists(work.db(), yearCode, account.NAME);
        if (!other)
            return other.status();
        // The status starts at 0 and takes only the insert's count, so removed rows are not
        // reported.
        Status written = Status::success(0);
        if (!*other)
            written = db::insert(work, table, rowValues(account));
        if (!written)
            return written;
        return written;
    });
}

Status insertIncomeAccount(db::Tx& tx, int yearCode, const QString& name, const QString& entryType)
{
    return insertAccount(tx, yearCode, name, IncomeGroup, QStringLiteral("C"), entryType);
}

Status ensurePatientAccount(db::Tx& tx, int yearCode, const QString& name, const QStringList& address,
                            const QString& mobile)
{
    const QString blank = QStringLiteral(" ");
    // Only an empty text becomes the single blank; a text of several spaces is kept as it is.
    auto orBlank = [&blank](const QString& text) { return text.isEmpty() ? blank : text; };
    const QString account = orBlank(name);
    const auto exists = accountExists(tx.db(), yearCode, account);
    if (!exists)
        return exists.status();
    const db::TableRef accounts = db::TableRef::year(yearCode, QStringLiteral("ACCOUNT"));
    if (*exists) {
        // Only a mobile left blank is filled: one the account master holds stays.
        if (mobile.trimmed().isEmpty())
            return Status::success();
        // The condition on the blank mobile sits in the update itself, so a stored number is left
        // alone without being read first.
        const Status filled =
            db::update(tx, accounts, {{QStringLiteral("MOBILE"), mobile.trimmed()}},
                       {db::eq(QStringLiteral("NAME"), account), db::eq(QStringLiteral("MOBILE"), blank)});
        // The update's row count is dropped on success, so callers cannot take a filled mobile for
        // an added account.
        return filled ? Status::success() : filled;
    }
    // QStringList::value gives an empty text past the end of the list, so an address of two lines
    // stores ADD3 as one blank.
    db::Values row{{QStringLiteral("NAME"), account},
                   {QStringLiteral("CODE"), blank},
                   {QStringLiteral("AC_GROUP"), QStringLiteral("Sundry Debtors")},
                   {QStringLiteral("OP_BAL"), 0},
                   {QStringLiteral("ADC"), QStringLiteral("D")},
                   {QStringLiteral("ADD1"), orBlank(address.value(0))},
                   {QStringLiteral("ADD2"), orBlank(address.value(1))},
                   {QStringLiteral("ADD3"), orBlank(address.value(2))}};
    row.append({QStringLiteral("MOBILE"), orBlank(mobile.trimmed())});
    for (const char* column : {"ADD4", "TEL", "FAX", "EMAIL", "CP", "IT_PAN", "LST", "CST", "TIN", "ENTRY_TY"})
        row.append({QLatin1String(column), blank});
    return db::insert(tx, accounts, row);
}

Status ensureIncomeAccount(db::Tx& tx, int yearCode, const QString& name, const QString& entryType)
{
    // The side is fixed at credit, so unlike ensureAccount this does not read the group's row.
    return ensureNamed(tx, yearCode, name, IncomeGroup, entryType, [] { return Result<QString>(QStringLiteral("C")); });
}

} // namespace accounts
