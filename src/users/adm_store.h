#pragma once

#include "core/result.h"
#include "db/tx.h"

#include <QString>
#include <QStringList>

// What the administration screen writes: a new ordinary user, a change of a user's
// own name and password (with the supervisor password for an "ADM"), and the
// emptying of the payroll tables, the item master and the working year's payments,
// receipts and ledger. Each writes inside the unit of work it is handed, which the
// screen commits; a failure carries the message the screen shows, and the screen
// then leaves the unit of work uncommitted so nothing of it lands.
namespace adm {

// The refusal of a change whose sign-in name and password match no user.
inline const QString NoMatch = QStringLiteral("PASSWORD NOT CHANGED : USER NAME OR PASSWORD IS NOT CORRECT");

// A failure of the database as the screen words it: "ERROR" and, at once, the
// database's description.
Status databaseFailure(const Status& s);

// A new ordinary user; a name another user has is refused (usm::NameTaken).
Status createUser(db::Tx& tx, const QString& name, const QString& password);

struct PasswordChange
{
    QString name;        // sign-in name, as typed
    QString password;    // sign-in password, as typed
    QString newName;     // as typed
    QString newPassword; // as typed; stored as its hash
    // An "ADM" administrator's new password is also the supervisor password, and the
    // report footer is stored with it.
    bool setSupervisor = false;
    QString footer;
};

// Without a user of that name and password nothing is written, the supervisor
// password included (NoMatch); a new name another user has is refused
// (usm::NameTaken).
Status changePassword(db::Tx& tx, const PasswordChange& change);

// The tables CLEAN DATA empties, in order: the fixed ones, then the year's.
QStringList cleanTables(int yearCode);

// Deletes every row of each table of cleanTables that exists; a missing table is
// passed over. The value lists the tables emptied; a failure names the table whose
// deletion failed, then the database's description.
Result<QStringList> cleanData(db::Tx& tx, int yearCode);

} // namespace adm
