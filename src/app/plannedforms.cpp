#include "app/plannedforms.h"

const QStringList& plannedForms()
{
    static const QStringList names = {
    };
    return names;
}
