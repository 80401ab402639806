#include "app/plannedforms.h"

const QStringList& plannedForms()
{
    static const QStringList names = {
        // Trading bills: the sales return.
        QStringLiteral("FRMSRR2"),
    };
    return names;
}
