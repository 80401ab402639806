#pragma once

#include "accounts/master/account.h"
#include "core/result.h"
#include "db/tx.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Accounts that come into the year's ACCOUNT on first use rather than through the
// account master: a charge's or item's income account, a patient's account, the
// standing accounts a document posts its discount, extra amount and rounding to.
// Such a row carries the name, code one blank, the group, opening balance 0 on the
// group's side, blanks for the address and tax columns, and the writer's entry type.
// Accounts are known by name: one name is one account.
namespace accounts {

inline const QString IncomeGroup = QStringLiteral("Income(Indirect)");
// The entry type of a charge's income account, made by the charge master or, in a year
// that has the charge but not yet its account, by the first bill that earns it.
inline const QString ChargeEntry = QStringLiteral("FEE NAME");
// The refusal of an account added with a blank name; nothing is written.
inline const QString BlankAccountName = QStringLiteral("PARTY IS NOT SELECTED");

// Whether the year has an account of that name (of any kind), letter case ignored.
Result<bool> accountExists(QSqlDatabase db, int yearCode, const QString& name);

// Writes the account row, whether or not one of that name exists. `side` is "D" or "C".
Status insertAccount(db::Tx& tx, int yearCode, const QString& name, const QString& group, const QString& side,
                     const QString& entryType);
// Writes the account row unless an account of that name exists; the side is the
// group's usual side in GP ("D" when the group is not there). The status counts the
// rows written (0 when the name had one). A blank name is refused (BlankAccountName).
Status ensureAccount(db::Tx& tx, int yearCode, const QString& name, const QString& group,
                     const QString& entryType = QStringLiteral("ACCOUNT"));

// A writer's own account row, written whole (a patient's, with the address and contact
// lines of the admission): the rows of that name and the account's entry type are
// replaced. An account of another entry type under that name (a supplier, a bank, an
// OPD patient) is left as it is and no second row of the name is written, since one
// name is one account. The status counts the rows written (0 or 1).
Status writeOwnAccount(db::Tx& tx, int yearCode, const Account& account);

// Adds a patient's account to the year's ACCOUNT (group "Sundry Debtors", opening
// balance 0 on the debit side, the address lines and the mobile number) unless an
// account of that name exists; a blank name is the account " ". An account made so
// before its mobile was known takes the one given, so the debtor list can reach him.
// Every screen that posts to a patient it names itself makes his account so.
Status ensurePatientAccount(db::Tx& tx, int yearCode, const QString& name, const QStringList& address,
                            const QString& mobile = {});

// A charge's or item's income account: group "Income(Indirect)", credit side.
Status insertIncomeAccount(db::Tx& tx, int yearCode, const QString& name, const QString& entryType);
Status ensureIncomeAccount(db::Tx& tx, int yearCode, const QString& name, const QString& entryType);

} // namespace accounts
