/*
 * Finds the labels by object name at each call, so a label missing from the desktop form is
 * skipped and the other texts are still written.
 */
#include "years/desktoplines.h"

#include "platform/forms/formregistry.h"

#include <QLabel>

namespace years {

void showOnDesktop(const QString& company, const QString& address, const QString& year)
{
    Form* desk = forms().loaded(QLatin1String(DesktopForm));
    if (!desk)
        return;
    const std::pair<const char*, QString> lines[] = {{"Label1", company}, {"Label2", address}, {"LBLFY", year}};
    for (const auto& [name, text] : lines)
        if (auto* label = desk->findChild<QLabel*>(QLatin1String(name)))
            label->setText(text);
}

} // namespace years
