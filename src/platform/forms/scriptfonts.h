#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Names typed in the Indian scripts are drawn as their letters in every grid, list and
// box: each font family the screens ask for falls back, letter by letter, to the fonts
// that hold those scripts (the Lohit fonts installed with the program). A family the
// system does not have keeps the family it stood for until now for every other letter.
namespace scriptfonts {

// The families that hold the Indian scripts, one a script.
const QStringList& indianFamilies();
// The scripts they hold: Devanagari, Bengali, Gurmukhi, Gujarati, Oriya, Tamil, Telugu,
// Kannada and Malayalam.
const QList<QChar::Script>& indianScripts();

// Gives `family` the Indian families as its substitutes (once; a second call changes
// nothing).
void cover(const QString& family);
// At the program's start: every family the system has and every family the screens name
// gets its substitutes. Needs the application.
void coverEveryFamily();

} // namespace scriptfonts
