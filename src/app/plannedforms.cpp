#include "app/plannedforms.h"

const QStringList& plannedForms()
{
    static const QStringList names = {
        // Bills: OPD and IPD bills, their edit, reprint and cancellation screens, the
        // receipts against bills, the discharge summary and the report card.
        QStringLiteral("FRMRESULT"),
        // Trading bills: purchase return and sales return.
        QStringLiteral("FRMSRR2"),
    };
    return names;
}
