#pragma once

#include "common/document/billnumber.h"
#include "core/result.h"
#include "db/tx.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What the bill stores share: how a box is stored, the time of saving, the patient's
// account.
namespace hospital {

inline const QString NotSavedPrefix = QStringLiteral("THE BILL WAS NOT SAVED: ");

// A header box is never stored empty: an empty one is one blank.
QString boxOrBlank(const QString& text);

// The time of day a bill is saved at, as its totals row keeps it: the system's long
// time format without the time zone.
QString saveTimeText();

// The number a bill screen proposes from its series (billnumber::BILLGEON), read in a
// unit of work of its own; 1 when it cannot be read.
qint64 proposedNumber(QSqlDatabase db, const billnumber::Series& series);

// Adds the patient's account to the year's ACCOUNT (group "Sundry Debtors", opening
// balance 0 on the debit side, the address lines and the mobile number) unless an
// account of that name exists; a blank name is the account " ". An account made so
// before its mobile was known takes the bill's, so the debtor list can reach him.
Status ensurePatientAccount(db::Tx& tx, int yearCode, const QString& name, const QString& address1,
                            const QString& address2, const QString& address3, const QString& mobile = {});

// Adds the income account of each name a bill's lines earn (a charge's, a doctor's
// visit's) unless the year has one: group "Income(Indirect)", as the charge master makes
// a charge's. A new year keeps the charges but starts without accounts, and every name
// posted is an account.
Status ensureLineAccounts(db::Tx& tx, int yearCode, const QStringList& incomes);

} // namespace hospital
