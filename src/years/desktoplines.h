#pragma once

#include <QString>

namespace years {

// The desktop form, found by name: the years folder builds on no screen of the shell.
inline const char* const DesktopForm = "FRMD";

// Writes the company name, the first address line and the year line on the desktop
// when it is loaded. The address goes to the desktop's address line (Label2), where
// start-up puts it; the product title under it stays.
void showOnDesktop(const QString& company, const QString& address, const QString& year);

} // namespace years
