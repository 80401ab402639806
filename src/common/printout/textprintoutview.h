#pragma once

#include <QString>

// Opens a text printout written to the program folder in the desktop's viewer, through
// the launcher; every text printout of the program is opened here. False, and the clerk
// told where the file is, when no program opened it.
bool openTextPrintout(const QString& path);
