#pragma once

#include "core/result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The accounts a bill's footer takes a payment into, and the group it posts one under.
namespace hospital {

// The accounts of the groups "Cash in Hands" and "Bank Accounts", in the order the
// table holds them.
Result<QStringList> paymentAccounts(QSqlDatabase db, int yearCode);

// Whether the group is one of those two (letter case ignored): an account of it holds
// the money taken, and is no patient's or party's account.
bool isPaymentGroup(const QString& group);

// The group of the year's account of that name (letter case ignored): what the bill
// footers post a payment account under. None when the year has no such account or it
// cannot be read.
std::optional<QString> accountGroupOf(QSqlDatabase db, int yearCode, const QString& name);

} // namespace hospital
