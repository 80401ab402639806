#include "common/form/checks/yearcheck.h"

#include "core/numtext.h"

namespace datecheck {

QString yearMessage(const QDate& start, const QDate& end)
{
    return QStringLiteral("DATE MUST BE") + numtext::boxText(start) + QStringLiteral(" AND ") + numtext::boxText(end);
}

} // namespace datecheck
