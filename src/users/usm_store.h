#pragma once

#include "core/result.h"
#include "db/tx.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The user table USM and the report options RPT of EMPLOYEE.db. Stored passwords
// (PASS, DPASS) are salted hashes; they are compared in code with
// passwordhash::matches, since a hash cannot be matched in SQL. Every value is bound.
// Writers take the unit of work the form opened; the form commits.
namespace usm {

struct User
{
    QString USER_NAME;
    QString PASS; // stored form
    QString P_TYPE;
    std::array<int16_t, 28> md{}; // md1..md28; an empty column reads 0
};

// What a refused write says.
inline const QString NameTaken = QStringLiteral("USER NAME ALREADY EXISTS");

// The first row (in the order the rows were written) whose USER_NAME equals name,
// letter case ignored; the name is used as given (no blanks removed). No value when
// there is none; a failure carries the database's text.
Result<std::optional<User>> findUser(QSqlDatabase db, const QString& name);

// Whether the stored password of the user matches the typed one.
bool passwordMatches(const User& user, const QString& typed);

// What a sign-in refused for its name or its password says.
inline const QString UnknownName = QStringLiteral("USER NAME NOT FOUND");
inline const QString WrongPassword = QStringLiteral("PASSWORD IS NOT CORRECT");

// A name and a password typed together, both as typed (blanks included): the user
// whose name it is (findUser) when the password matches; else UnknownName (a table
// that cannot be read included) or WrongPassword. A password still stored in clear
// text is replaced by its hash in the same unit of work as the sign-in (the user's PASS
// then holds the hash); when the database cannot take the write, the sign-in stands and
// the next one tries again.
Result<User> checkSignIn(QSqlDatabase db, const QString& name, const QString& password);

// Sets PASS of the rows whose USER_NAME equals name (case ignored) to the hash of
// password; name, type and flags stay. The status counts the rows changed.
Status setPassword(db::Tx& tx, const QString& name, const QString& password);

// The type the administration gives a new user: an ordinary user.
inline const QString OrdinaryType = QStringLiteral("    ");

// Writes a new ordinary user: name as given without its outer blanks (the login trims
// what is typed), the password's hash, type four blanks,
// every rights flag 0. A name that a user already has (letter case ignored) is
// refused with NameTaken: the login would find the older row and lock the new user
// out. A failure otherwise carries the database's text.
Status addUser(db::Tx& tx, const QString& name, const QString& password);

// In the rows whose USER_NAME equals name (case ignored) and whose stored password
// matches password, sets USER_NAME to newName (without its outer blanks) and PASS to
// the hash of newPassword;
// the type and flags stay. The status counts the rows changed (0: no such user with
// that password, nothing written). A newName that another user has is refused with
// NameTaken; keeping one's own name (a change of password only) is allowed.
Status renameUser(db::Tx& tx, const QString& name, const QString& password, const QString& newName,
                  const QString& newPassword);

// The report options, read from the first RPT row.
struct ReportOptions
{
    double VATP = 0;
    double DDISp = 0;
    QString DPASS; // stored form
    QString RPTS_TY;
};
// No value when RPT has no row; fails when it cannot be read.
Result<std::optional<ReportOptions>> readReportOptions(QSqlDatabase db);

// After a typed password matched the supervisor password `stored` that RPT holds (its
// first row, as readReportOptions reads it): a password still stored in clear text is
// replaced by its hash in a unit of work of its own, in the rows that still hold that
// text (a change made meanwhile stays). Gives what RPT now holds: the hash, or `stored`
// itself when it is a hash already, empty, not matched by `typed`, or the database
// cannot take the write (the next match tries again).
QString rehashSupervisorPassword(QSqlDatabase db, const QString& stored, const QString& typed);

// The supervisor password (DPASS) opens the sale register's settings and the lab bill's
// locked boxes. A new installation has none: it is set at its first use, typed twice,
// by a user who may (rights::Step::SetReportPassword). The seed users' first password
// opens nothing: an older installation whose supervisor password is still that one
// sets a new one at its next use.
// Whether `typed` opens the supervisor's boxes: a password is stored, `typed` matches
// it and is not the seed users' first password.
bool supervisorOpens(const QString& stored, const QString& typed);
// Whether `typed` is the seed users' first password (installsettings::seedPassword).
bool isSeedPassword(const QString& typed);
inline const QString SeedSupervisorPassword =
    QStringLiteral("THE SUPERVISOR PASSWORD MAY NOT BE THE USERS' FIRST PASSWORD: NOTHING WAS SET");
inline const QString BlankSupervisorPassword =
    QStringLiteral("THE SUPERVISOR PASSWORD IS EMPTY: TYPE A PASSWORD. NOTHING WAS SET");
// Stores the hash of a new supervisor password in every RPT row. Refused, writing
// nothing, unless the stored type of `byUser` may set it, and for a blank password or
// the seed users' first one; the status counts the rows changed.
Status setSupervisorPassword(db::Tx& tx, const QString& byUser, const QString& password);

// The options to set; those left empty are not touched.
struct ReportOptionChange
{
    std::optional<double> VATP;
    std::optional<double> DDISp;
    std::optional<QString> DPASS; // plain text; stored as its hash
    std::optional<QString> RPTS_TY;
};
// Sets the given columns in every RPT row (none when the table is empty); the status
// counts the rows changed.
Status setReportOptions(db::Tx& tx, const ReportOptionChange& change);

} // namespace usm
