#pragma once

#include "accounts/master/account.h"
#include "common/document/deletewords.h"
#include "core/result.h"
#include "db/tx.h"

#include <QSqlDatabase>
#include <QStringList>
#include <optional>

// The year's accounts (ACCOUNT) and the account groups (GP). Reads take the database;
// writes take the unit of work they belong to.
namespace accounts {

// The refusal of a name that another account of the year already has.
inline const QString NameTaken = QStringLiteral("NAME ALREADY EXIST");
// The refusal of a delete while postings name the account.
inline const QString HasPostings =
    QStringLiteral("YOU CAN NOT DELETE ACCOUNT FIRST DELETE ALL TRANSACTION BY THIS ACCOUNT");
// The codes (Status::reason) of saveAccount's refusals: which box the screen puts right.
enum AccountRefusal { RefusedName = 1, RefusedOpeningBalance };

struct Group
{
    QString NAME;
    QString A_GROUP; // the group's usual side, "D" or "C"
};

// Every group name, in name order.
Result<QStringList> groupNames(QSqlDatabase db);
// The group of that name (letter case ignored), or none.
Result<std::optional<Group>> findGroup(QSqlDatabase db, const QString& name);

// Every account name of the year, in name order.
Result<QStringList> accountNames(QSqlDatabase db, int yearCode);
// The first account of that name (letter case ignored), or none.
Result<std::optional<Account>> findAccount(QSqlDatabase db, int yearCode, const QString& name);

// Stores the account. For a new account (oldName empty) the row is added; for the
// account that was opened under oldName, its row is replaced and the name, and the
// party lines of the bills, are carried into the year's bill, voucher, receipt and
// ledger rows that name the old name. A name that another account already has is
// refused (NameTaken, RefusedName) and nothing is written, so two accounts' postings
// never merge; so is an opening balance that is not an amount (openingBalanceRefusal,
// RefusedOpeningBalance).
// The replacement and the renames are one unit of work: they all land or none does.
Status saveAccount(db::Tx& tx, int yearCode, const Account& account, const QString& oldName);

// The name, and for the bills also the address, contact and tax lines the account
// holds (not blank), written over the rows that name oldName. Each table's columns are
// taken by meaning: the OPD and return bill lines keep the address in DFNAME, DAD1,
// DAD3 and the mobile in D_MOB or MOBILE; a line that a table has no column for, or
// that the account leaves blank, is not carried there.
Status carryRename(db::Tx& tx, int yearCode, const QString& oldName, const Account& account);

// What a delete of the account of that name names under its question: the account, its
// group and its opening balance (with its side) when it has one.
Result<deletewords::Named> accountNamed(QSqlDatabase db, int yearCode, const QString& name);

// Whether any of the year's LEDGER rows names the account.
Result<bool> hasPostings(QSqlDatabase db, int yearCode, const QString& name);

// Removes the account of that name and entry type; refused unless the signed-in user of
// userName may (rights), and with HasPostings while any
// of the year's LEDGER rows names it. Success counts the rows removed (0 when no
// account of that name and type exists).
Status deleteAccount(db::Tx& tx, int yearCode, const QString& name, const QString& entryType,
                     const QString& userName);

} // namespace accounts
