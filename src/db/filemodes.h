#pragma once

#include <QString>

// The program's files are its user's alone: the program folder 0700, the databases,
// the settings file and the log 0600. What the program makes is made so; what it finds
// open to the group or to others is closed to them, with a note in the log.
namespace filemodes {

// Makes the folder when it is missing (0700); a folder found open to others is set to
// 0700.
void secureFolder(const QString& dir);
// A file found open to the group or others is set to 0600; a missing file is left alone.
void secureFile(const QString& path);
// A file the program has just made is set to 0600, with no note.
void madePrivate(const QString& path);

// Appends a line, with the time, to app.log of the program folder (made 0600).
void note(const QString& text);
// The log's path.
QString logFile();

} // namespace filemodes
