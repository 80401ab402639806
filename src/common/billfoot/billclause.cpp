/*
 * Appends the trimmed company name to fixed wording, two spaces between.
 */
#include "common/billfoot/billclause.h"

QString billClause1(const QString& compName)
{
    return QStringLiteral("1)  Please pay by A/C Payee Cheque   only in favour of ") + QLatin1Char(' ')
           + compName.trimmed();
}
