#include "app/plannedforms.h"

const QStringList& plannedForms()
{
    static const QStringList names = {
        // Trading bills: purchase return and sales return.
        QStringLiteral("FRMSRR2"),
        // Reports: registers, ledgers, day book, trial balance, profit and loss, group
        // balances, bank reconciliation, stock and the sale register.
        QStringLiteral("FRMSLR15"),
        QStringLiteral("FRM_GRAPH"),
        QStringLiteral("FRM_LIST_BILLCN"),
        QStringLiteral("FRMSTOCK"),
        QStringLiteral("FRMRPD"),
    };
    return names;
}
