#pragma once

#include "platform/print/printerlist.h"

#include <QString>
#include <QStringList>

// The ten lines of a printer's settings listing: name, orientation, print quality,
// TrueType option, colour, scale, collation, duplex, vertical resolution, copies.
QStringList printerSettingsLines(const PrinterDetails& details);

// Cuts text before its first NUL character, in place, and returns it with the blanks at
// both ends removed (blanks inside stay).
QString StripNulls(QString& text);
