#pragma once

#include <QString>
#include <QStringList>

// Starting another program: the browser of a link, the spreadsheet program of a
// workbook, the editor of a text printout. Everything the program starts goes through
// this one interface, so tests replace it with a recorder. A program is always started
// directly with its arguments, never through a shell, so no text a user typed is ever
// read as a command.
class Launcher
{
public:
    virtual ~Launcher() = default;

    // Starts program with arguments, each handed over as it stands, and does not wait
    // for it. False when it could not be started (no such program, an empty name).
    virtual bool start(const QString& program, const QStringList& arguments) = 0;

    // Opens a file (a local path) or a link (a URL with its scheme) in the desktop's
    // default program for it. False when the desktop has none or refuses it.
    virtual bool open(const QString& fileOrLink) = 0;
};

// The program-wide launcher: the system's unless a test installed another.
Launcher& launcher();
// Installs a launcher (nullptr restores the system's); returns the one it replaced,
// nullptr when that was the system's.
Launcher* setLauncher(Launcher* replacement);

namespace launch {

// A command line as a setting holds it ("/usr/bin/firefox --new-window", or a quoted
// path with blanks), split into the program and its leading arguments. Quotes group
// words and are removed; the setting's text is not otherwise changed.
struct Command
{
    QString program;
    QStringList arguments;
};
Command splitCommand(const QString& commandLine);

// Opens a file or link with the program a setting names, the target added as the
// last argument; with no program set (an empty or blank setting), in the desktop's
// default program. False when nothing could be started.
bool openWith(const QString& commandLine, const QString& fileOrLink);

} // namespace launch
