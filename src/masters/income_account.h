#pragma once

#include "core/result.h"
#include "db/tx.h"

#include <QSqlDatabase>
#include <QString>

// The income account a master keeps in the year's ACCOUNT for each of its charges or
// items: the charge's name, code one blank, group "Income(Indirect)", opening balance
// 0 on the credit side, blanks for the address and tax columns, and the master's own
// entry type. Accounts are known by name: one name is one account.
namespace masters {

inline const QString IncomeGroup = QStringLiteral("Income(Indirect)");

// Whether the year has an account of that name (of any kind), letter case ignored.
Result<bool> accountExists(QSqlDatabase db, int yearCode, const QString& name);
// Writes the account row, whether or not one of that name exists.
Status insertIncomeAccount(db::Tx& tx, int yearCode, const QString& name, const QString& entryType);
// Writes the account row unless an account of that name exists; the status counts the
// rows written (0 when the name had one).
Status ensureIncomeAccount(db::Tx& tx, int yearCode, const QString& name, const QString& entryType);

} // namespace masters
