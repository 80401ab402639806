/*
 * Works out the folders for data and for settings, each from an environment variable or else from
 * the platform's standard location, and builds the database file paths on the first. The variables
 * are read again on each call, and asking for a folder also creates or secures it.
 */
#include "db/paths.h"

#include "db/filemodes.h"

#include <QDir>
#include <QSet>
#include <QStandardPaths>

namespace paths {

namespace {
QString ensured(const QString& dir)
{
    QDir().mkpath(dir);
    return QDir::cleanPath(dir);
}

// The program folder is made 0700, or closed to others when found open, once a run.
QString secured(const QString& dir)
{
    // Keyed by the cleaned path, so "/a/b/" and "/a/b" count as one folder, and a folder changed
    // during the run is still checked once.
    static QSet<QString> checked;
    const QString clean = QDir::cleanPath(dir);
    if (!checked.contains(clean)) {
        checked.insert(clean);
        filemodes::secureFolder(clean);
    }
    return clean;
}
} // namespace

QString programFolder()
{
    const QString env = qEnvironmentVariable("HOSPITALDESK_HOME");
    if (!env.isEmpty())
        return secured(env);
    return secured(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString configFolder()
{
    const QString env = qEnvironmentVariable("HOSPITALDESK_CONFIG");
    if (!env.isEmpty())
        return ensured(env);
    return ensured(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

QString inProgramFolder(const QString& fileName)
{
    return QDir(programFolder()).filePath(fileName);
}

QString employeeDb() { return inProgramFolder(QStringLiteral("EMPLOYEE.db")); }
QString printDb() { return inProgramFolder(QStringLiteral("PRINT.db")); }

QString emplDb() { return inProgramFolder(QStringLiteral("EMPL.db")); }

} // namespace paths
