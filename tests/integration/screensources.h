#pragma once

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

// The sources of the program's libraries, as the build's own lists name them, for the
// tests that read what the code does.
namespace screensources {

// src/ of the checkout under test.
QDir root();
// A file's text; empty when it cannot be read.
QString readAll(const QString& path);
// The sources and headers of the libraries (hd_add_library), as paths under src/:
// every one, the screens' (UI) and the value and store libraries below them alike, or
// the screens' only.
enum class Libraries { All, Screens };
QStringList files(Libraries which = Libraries::All);
// The code of a source with comments, strings, characters and preprocessor lines
// blanked, every offset and line kept.
QString codeOnly(const QString& text);

// A read a source rule finds that takes no clerk's text: its source, a text that stands
// on the read's own line, and the reason.
struct ExcusedRead
{
    const char* file;
    const char* read;
    const char* reason;
};
// The row of `rows` that excuses the read found on `line` of `file`, or none.
const ExcusedRead* excusedBy(const QList<ExcusedRead>& rows, const QString& file, const QString& line);

} // namespace screensources
