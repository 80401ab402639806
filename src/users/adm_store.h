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

// The login compares the password without its outer blanks, so a new password is
// refused when it begins or ends with one (it could never sign in).
inline const QString OuterBlanks =
    QStringLiteral("A PASSWORD CANNOT BEGIN OR END WITH A BLANK: THE PASSWORD WAS NOT SAVED");
bool passwordFits(const QString& password);

// A failure of the database as the screen words it: "ERROR" and, at once, the
// database's description.
Status databaseFailure(const Status& s);

// A new ordinary user, made by the user signed in on the screen as byUser: refused
// unless that user may (rights); a name another user has is refused (usm::NameTaken).
Status createUser(db::Tx& tx, const QString& byUser, const QString& name, const QString& password);

struct PasswordChange
{
    QString name;        // sign-in name, as typed
    QString password;    // sign-in password, as typed
    QString newName;     // as typed
    QString newPassword; // as typed; stored as its hash
    // A user whose password the signed-in user sets instead of his own (name and type
    // stay); empty for one's own change.
    QString forUser;
    // Stored with the new password as the supervisor password by a user type that sets
    // it (rights).
    QString footer;
};

// Without a user of that name and password nothing is written, the supervisor
// password included (NoMatch). One's own change is refused unless the signed-in type
// may change his password here, another user's unless it may set other users'
// passwords (rights: the refusal names the type); a new name another user has is
// refused (usm::NameTaken), and so is a forUser that names no user (NoSuchUser). Where
// the type sets the supervisor password, one's own new password and the footer are
// stored as it.
Status changePassword(db::Tx& tx, const PasswordChange& change);
inline const QString NoSuchUser = QStringLiteral("PASSWORD NOT CHANGED : THERE IS NO USER OF THAT NAME");

// The tables CLEAN DATA empties, in order: the fixed ones, then the year's.
QStringList cleanTables(int yearCode);

// Deletes every row of each table of cleanTables that exists; a missing table is
// passed over. Refused, deleting nothing, unless the user signed in on the screen as
// byUser may (rights). The value lists the tables emptied; a failure names the table
// whose deletion failed, then the database's description.
Result<QStringList> cleanData(db::Tx& tx, int yearCode, const QString& byUser);

} // namespace adm
