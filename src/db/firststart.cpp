#include "db/firststart.h"

#include "db/database.h"
#include "db/paths.h"
#include "db/seed.h"
#include "db/upgrade.h"

#include <QFile>

namespace firststart {

namespace {
bool (*g_hook)(QString*) = nullptr;
}

void setNewDatabaseHook(bool (*hook)(QString* error)) { g_hook = hook; }

bool ensureDatabase(QString* error)
{
    // The payroll's company file is made beside it when missing, with an empty row.
    db::empl();
    const QString path = paths::employeeDb();
    if (QFile::exists(path)) {
        const Status upgraded = upgrade::run(db::employee());
        if (!upgraded.ok() && error)
            *error = upgraded.error();
        return upgraded.ok();
    }
    bool ok = seed::createEmployeeDb(db::employee(), error);
    if (ok && g_hook)
        ok = g_hook(error);
    if (!ok) {
        // A half-made database would be taken for a real one at the next start.
        db::closeAll();
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
    }
    return ok;
}

} // namespace firststart
