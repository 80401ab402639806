#include "years/desktoplines.h"

#include "app/frmd.h"
#include "platform/forms/formregistry.h"

#include <QLabel>

namespace years {

void showOnDesktop(const QString& company, const QString& address, const QString& year)
{
    auto* desk = qobject_cast<FRMD*>(forms().loaded(QString::fromLatin1(FRMD::Name)));
    if (!desk)
        return;
    desk->Label1->setText(company);
    desk->Label2->setText(address);
    desk->LBLFY->setText(year);
}

} // namespace years
