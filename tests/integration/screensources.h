#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// The sources of the libraries of screens, as the build's own lists name them, for the
// tests that read what the screens' code does.
namespace screensources {

// src/ of the checkout under test.
QDir root();
// A file's text; empty when it cannot be read.
QString readAll(const QString& path);
// The sources and headers of every library of screens (hd_add_library with UI), as
// paths under src/.
QStringList files();

} // namespace screensources
