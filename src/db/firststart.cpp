#include "db/firststart.h"

#include "db/database.h"
#include "db/filemodes.h"
#include "db/paths.h"
#include "db/seed.h"
#include "db/upgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace firststart {

namespace {
bool (*g_hook)(QString*) = nullptr;
}

void setNewDatabaseHook(bool (*hook)(QString* error)) { g_hook = hook; }

namespace {

// A file of 0 bytes holds no database (a copy cut short, a sync that failed): it is made
// anew like a missing one, unless a write-ahead log beside it still holds its rows.
bool emptyFile(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo wal(path + QStringLiteral("-wal"));
    return file.exists() && file.size() == 0 && (!wal.exists() || wal.size() == 0);
}

// What stops the program from taking the file as its database, in the clerk's words;
// empty when nothing does.
QString unusableFile(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo wal(path + QStringLiteral("-wal"));
    const QString shown = QDir::toNativeSeparators(path);
    if (file.isDir())
        return QStringLiteral("%1 is a folder, not a database file. Move it away (or rename it) and start again: "
                              "a new database is then made")
            .arg(shown);
    if (file.exists() && file.size() == 0 && wal.exists() && wal.size() > 0)
        return QStringLiteral("%1 is empty (0 bytes), but %2 beside it still holds data. Both files are left as "
                              "they are: restore the database from a copy, or keep both files for recovery")
            .arg(shown, QDir::toNativeSeparators(wal.filePath()));
    return {};
}

void removeFiles(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
}

// The reason a database could not be opened, with the one its file system gave.
void tell(QString* error, const QString& why)
{
    if (!error)
        return;
    const QString problem = db::openProblem();
    *error = problem.isEmpty() ? why : problem;
}

} // namespace

bool ensureDatabase(QString* error)
{
    // The payroll's company file is made beside it when missing, with an empty row.
    db::empl();
    const QString path = paths::employeeDb();
    // Files the program cannot take as its database are left as they are, with words
    // the clerk can act on: nothing is opened, so nothing is written over.
    if (const QString bad = unusableFile(path); !bad.isEmpty()) {
        if (error)
            *error = bad;
        filemodes::note(bad);
        return false;
    }
    if (emptyFile(path)) {
        db::closeAll();
        removeFiles(path);
        filemodes::note(QStringLiteral("%1 was empty (0 bytes): made anew with the seed users and the current year")
                            .arg(QDir::toNativeSeparators(path)));
    }
    if (QFile::exists(path)) {
        const Status upgraded = upgrade::run(db::employee());
        if (!upgraded.ok())
            tell(error, upgraded.error());
        return upgraded.ok();
    }
    bool ok = seed::createEmployeeDb(db::employee(), error);
    if (!ok)
        tell(error, error ? *error : QString());
    if (ok && g_hook)
        ok = g_hook(error);
    if (!ok) {
        // A half-made database would be taken for a real one at the next start.
        db::closeAll();
        removeFiles(path);
    }
    return ok;
}

} // namespace firststart
