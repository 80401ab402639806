#pragma once

#include "core/result.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>
#include <QString>
#include <QVariantList>

class QSqlQuery;

// Connections to the program's database files. The shell, the login, the settings
// screens and the years read EMPLOYEE.db in the program folder; the data forms open
// the data file that the settings name, normally the same file.
namespace db {

// A failure of the database in words a clerk can act on (the disk is full, the file is
// read-only or damaged); the database's own words of any failure go to app.log. A
// failure with no such words keeps the database's description of it, without the
// driver's.
QString inWords(const QSqlError& e);

// How long a statement waits for another workstation's lock before it is told so
// (db::AnotherDeskSaving); another desk's own save holds the lock for milliseconds.
constexpr int BusyTimeoutMs = 900;
// How long a unit of work waits for the write lock in all before it is refused: the
// saves of several desks at one moment wait their turn, each in a few milliseconds, and
// a desk that holds the file longer is said after some five seconds.
constexpr int DeskWaitMs = 5000;

// EMPLOYEE.db of the program folder, opened on first use (WAL, synchronous NORMAL,
// busy timeout; on a network file system see journalFor). The returned handle is
// invalid/closed when the file cannot be opened. Every database file is made 0600, or
// closed to others when found open (filemodes).
QSqlDatabase employee();
// The data file. An empty path, or the path of EMPLOYEE.db, gives employee(); a
// relative path is taken in the program folder. A data file that does not exist is
// not created: the handle stays closed and its statements fail.
QSqlDatabase data();
void setDataFile(const QString& path);
QString dataFilePath();
// PRINT.db of the program folder.
QSqlDatabase print();

// EMPL.db of the program folder, the payroll's company file, made with its one table
// and a row of empty texts when missing. Opened without the database password.
QSqlDatabase empl();
// Closes and forgets every connection (tests, a change of program folder).
void closeAll();

// The write-ahead log is copied into the database file when the program is idle, not by
// the save whose commit happens to fill it: every outermost commit (re)starts a short
// timer of its connection, and when no save has come for that long a passive copy runs
// (it never waits for a reader). A process without an event loop copies with
// checkpointNow. A log that grows past some 400 MB without an idle moment is still
// copied by the database at a commit.
void checkpointWhenIdle(QSqlDatabase db);
// The passive copy of the connection's log into its file, now.
Status checkpointNow(QSqlDatabase db);

// A second connection of this thread to a database file, under its own name, set up as
// the program's own are (WAL, busy timeout). For work that must not share the
// program's connection, such as a second workstation in a test.
QSqlDatabase openConnection(const QString& connectionName, const QString& path);

// How a database file is opened. WAL needs memory shared between the programs that
// open the file, which a network file system does not give: a file there is opened
// with a rollback journal (journal_mode=DELETE, synchronous FULL), which SQLite
// supports over a network file system whose locks work, with the same busy timeout.
enum class Journal { Wal, Rollback };
// The statfs type numbers of the network file systems: NFS, SMB, CIFS, SMB2.
bool isNetworkFileSystem(qint64 statfsType);
// The journal for a file whose folder (or the program folder) lies on file systems of
// these statfs types: Rollback when any of them is a network file system.
Journal journalFor(const QList<qint64>& statfsTypes);
// The statfs types of the file (when it exists), of its folder and of the program
// folder; a path statfs cannot read gives nothing.
QList<qint64> fileSystemTypes(const QString& path);
// Why the last database file could not be opened in a mode its file system supports;
// empty when it was.
QString openProblem();

// Prepares sql on q, binds the values in order and runs it, leaving q on its result
// rows. A failure carries the database's description.
Status run(QSqlQuery& q, const QString& sql, const QVariantList& values = {});
// Runs one statement with bound values; the rows it changed.
Result<int> exec(QSqlDatabase db, const QString& sql, const QVariantList& values = {});
// The first column of the first row; an invalid QVariant when there is no row, a Null
// one when the value is Null.
Result<QVariant> scalar(QSqlDatabase db, const QString& sql, const QVariantList& values = {});
// Every row of a query. Fields are found by name without regard to letter case.
Result<QList<QSqlRecord>> query(QSqlDatabase db, const QString& sql, const QVariantList& values = {});

// Whether the database holds a table of that name, letter case ignored.
Result<bool> tableExists(QSqlDatabase db, const QString& name);
// The column names of a table in their order; empty for a missing table.
Result<QStringList> columnsOf(QSqlDatabase db, const QString& name);

} // namespace db
