#include "common/form/checks/yearcheck.h"

#include "core/numtext.h"

namespace datecheck {

QString yearMessage(const QDate& start, const QDate& end)
{
    return QStringLiteral("DATE MUST BE") + numtext::boxText(start) + QStringLiteral(" AND ") + numtext::boxText(end);
}

QDate proposedDay(const QDate& start, const QDate& end, const QDate& today)
{
    if (start.isValid() && today < start)
        return start;
    if (end.isValid() && today > end)
        return end;
    return today;
}

} // namespace datecheck
