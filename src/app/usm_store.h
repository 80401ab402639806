#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// The user table USM and the report options RPT of EMPLOYEE.db. Stored passwords
// (PASS, DPASS) are salted hashes; they are compared in code with
// passwordhash::matches, since a hash cannot be matched in SQL. Every value is bound.
namespace usm {

struct User
{
    QString USER_NAME;
    QString PASS; // stored form
    QString P_TYPE;
    std::array<int16_t, 28> md{}; // md1..md28; an empty column reads 0
};

// The first row (in the order the rows were written) whose USER_NAME equals name,
// letter case ignored; the name is used as given (no blanks removed). nullopt when
// there is none or the table cannot be read; *error then holds the database's text
// for a failure and is empty for "not found".
std::optional<User> findUser(QSqlDatabase db, const QString& name, QString* error = nullptr);

// Every USER_NAME, ascending.
QStringList listUserNames(QSqlDatabase db);

// The type the administration gives a new user: an ordinary user.
inline const QString OrdinaryType = QStringLiteral("    ");

// Writes a new ordinary user: name as given, the password's hash, type four blanks,
// every rights flag 0. True only when the row was written; on false, *error holds the
// database's text, or is empty when the statement ran but wrote no row.
bool addUser(QSqlDatabase db, const QString& name, const QString& password, QString* error = nullptr);

// In the rows whose USER_NAME equals name (case ignored) and whose stored password
// matches password, sets USER_NAME to newName and PASS to the hash of newPassword;
// the type and flags stay. Returns the number of rows changed, or -1 when a
// statement failed (*error says why). Runs inside the caller's transaction, if any.
int renameUser(QSqlDatabase db, const QString& name, const QString& password, const QString& newName,
               const QString& newPassword, QString* error = nullptr);

// The report options, read from the first RPT row.
struct ReportOptions
{
    double VATP = 0;
    double DDISp = 0;
    QString DPASS; // stored form
    QString RPTS_TY;
};
// nullopt when RPT has no row or cannot be read.
std::optional<ReportOptions> readReportOptions(QSqlDatabase db);

// The options to set; those left empty are not touched.
struct ReportOptionChange
{
    std::optional<double> VATP;
    std::optional<double> DDISp;
    std::optional<QString> DPASS; // plain text; stored as its hash
    std::optional<QString> RPTS_TY;
};
// Sets the given columns in every RPT row (none when the table is empty). Returns the
// number of rows changed, or -1 when the statement failed.
int setReportOptions(QSqlDatabase db, const ReportOptionChange& change, QString* error = nullptr);

} // namespace usm
