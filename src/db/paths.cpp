#include "db/paths.h"

#include <QDir>
#include <QStandardPaths>

namespace paths {

namespace {
QString ensured(const QString& dir)
{
    QDir().mkpath(dir);
    return QDir::cleanPath(dir);
}
} // namespace

QString programFolder()
{
    const QString env = qEnvironmentVariable("HOSPITALDESK_HOME");
    if (!env.isEmpty())
        return ensured(env);
    return ensured(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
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
