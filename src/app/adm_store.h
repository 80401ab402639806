#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What the administration screen writes: a change of a user's own name and
// password (with the supervisor password for an "ADM"), and the emptying of the
// payroll tables, the item master and the working year's payments, receipts and
// ledger. Each is one transaction: it lands whole or not at all.
namespace adm {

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

enum class Status {
    Done,    // written
    NoMatch, // no user of that name with that password: nothing written
    Failed,  // a statement failed: nothing written; error holds the database's text
};

struct Result
{
    Status status = Status::Failed;
    QString error;
};

Result changePassword(QSqlDatabase db, const PasswordChange& change);

// The tables CLEAN DATA empties, in order: the fixed ones, then the year's.
QStringList cleanTables(int yearCode);

struct CleanResult
{
    bool ok = false;
    QStringList emptied; // tables that exist and were emptied
    QString failedTable; // the table whose deletion failed
    QString error;
};

// Deletes every row of each table of cleanTables that exists; a missing table is
// passed over. A failing deletion rolls all of them back.
CleanResult cleanData(QSqlDatabase db, int yearCode);

} // namespace adm
