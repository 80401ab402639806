#pragma once

#include <QDir>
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

} // namespace screensources
