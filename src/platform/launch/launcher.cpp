#include "platform/launch/launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

class SystemLauncher : public Launcher
{
public:
    bool start(const QString& program, const QStringList& arguments) override
    {
        if (program.isEmpty())
            return false;
        return QProcess::startDetached(program, arguments);
    }

    bool open(const QString& fileOrLink) override
    {
        if (fileOrLink.isEmpty())
            return false;
        // A path that exists is a file even when it looks like a link ("C:/..." has a scheme).
        const QUrl url = QFileInfo::exists(fileOrLink) ? QUrl::fromLocalFile(fileOrLink)
                                                       : QUrl::fromUserInput(fileOrLink);
        return url.isValid() && QDesktopServices::openUrl(url);
    }
};

Launcher* installed = nullptr;

} // namespace

Launcher& launcher()
{
    static SystemLauncher system;
    return installed ? *installed : system;
}

Launcher* setLauncher(Launcher* replacement)
{
    Launcher* previous = installed;
    installed = replacement;
    return previous;
}

namespace launch {

Command splitCommand(const QString& commandLine)
{
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return {};
    Command c;
    c.program = words.takeFirst();
    c.arguments = words;
    return c;
}

bool openWith(const QString& commandLine, const QString& fileOrLink)
{
    const Command c = splitCommand(commandLine);
    if (c.program.isEmpty())
        return launcher().open(fileOrLink);
    return launcher().start(c.program, c.arguments + QStringList{fileOrLink});
}

} // namespace launch
