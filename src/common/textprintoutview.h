#pragma once

#include <QString>

// Shows a text printout that was written to the program folder. Every text printout of
// the program is shown through this one function.
bool openTextPrintout(const QString& path);
