/*
 * Compares a path's mode with the group and other bits and, when one of them is set, replaces the
 * whole mode with an owner-only one and logs the change. Files and folders share that step in
 * tighten, which reports through note. The log is itself such a file, so note also checks the mode
 * of the file it has just written.
 */
#include "db/filemodes.h"

#include "db/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace filemodes {

namespace {

constexpr QFileDevice::Permissions OwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ReadUser | QFileDevice::WriteUser;
constexpr QFileDevice::Permissions OwnerFolder =
    OwnerFile | QFileDevice::ExeOwner | QFileDevice::ExeUser;
// One of these bits is enough for tighten to act: 0640 has ReadGroup and becomes 0600, while 0500
// has none and stays as it is.
constexpr QFileDevice::Permissions Others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther
                                            | QFileDevice::ExeOther;

// The mode as the shell shows it ("0644").
QString octal(QFileDevice::Permissions p)
{
    int mode = 0;
    const struct
    {
        QFileDevice::Permission bit;
        int value;
    } bits[] = {{QFileDevice::ReadOwner, 0400}, {QFileDevice::WriteOwner, 0200}, {QFileDevice::ExeOwner, 0100},
                {QFileDevice::ReadGroup, 040},  {QFileDevice::WriteGroup, 020},  {QFileDevice::ExeGroup, 010},
                {QFileDevice::ReadOther, 04},   {QFileDevice::WriteOther, 02},   {QFileDevice::ExeOther, 01}};
    // The User flags have no row here, so they add nothing: 0644 is 0400 + 0200 + 040 + 04.
    for (const auto& b : bits)
        if (p.testFlag(b.bit))
            mode |= b.value;
    return QStringLiteral("0%1").arg(mode, 3, 8, QLatin1Char('0'));
}

void tighten(const QString& path, QFileDevice::Permissions to, const char* what)
{
    // Read before the change, since the note tells the old mode; a missing path gives no bits and
    // ends here.
    const QFileDevice::Permissions now = QFile::permissions(path);
    if (!(now & Others))
        return;
    const bool done = QFile::setPermissions(path, to);
    note(QStringLiteral("the %1 %2 was open to other users (%3): %4")
             .arg(QLatin1String(what), QDir::toNativeSeparators(path), octal(now),
                  done ? QStringLiteral("now %1").arg(octal(to)) : QStringLiteral("its mode could not be changed")));
}

} // namespace

void secureFolder(const QString& dir)
{
    if (!QFileInfo::exists(dir)) {
        QDir().mkpath(dir);
        // Only the last folder gets this mode; parents that mkpath made on the way keep their
        // default one.
        QFile::setPermissions(dir, OwnerFolder);
        return;
    }
    tighten(dir, OwnerFolder, "folder");
}

void secureFile(const QString& path)
{
    if (QFileInfo::exists(path))
        tighten(path, OwnerFile, "file");
}

void madePrivate(const QString& path) { QFile::setPermissions(path, OwnerFile); }

QString logFile() { return paths::inProgramFolder(QStringLiteral("app.log")); }

void note(const QString& text)
{
    const QString path = logFile();
    // Asked before the open, because Append creates a missing file.
    const bool made = !QFileInfo::exists(path);
    QFile log(path);
    // A log that cannot be opened drops the line, and the caller is not told.
    if (!log.open(QIODevice::Append | QIODevice::Text))
        return;
    if (made)
        log.setPermissions(OwnerFile);
    log.write((QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char(' ') + text + QLatin1Char('\n')).toUtf8());
    log.close();
    if (!made)
        secureFile(path);
}

} // namespace filemodes
