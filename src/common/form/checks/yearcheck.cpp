/*
 * Date rules that show no message and read no application state: callers pass in the dates or text
 * and get back a wording, a stored text or a day.
 */
#include "common/form/checks/yearcheck.h"

#include "core/numtext.h"

namespace datecheck {

QString yearMessage(const QDate& start, const QDate& end)
{
    return QStringLiteral("DATE MUST BE") + numtext::boxText(start) + QStringLiteral(" AND ") + numtext::boxText(end);
}

namespace {

// Slashes are dropped before trimming, so a box holding only "  /  /    " counts as no date.
bool noDate(const QString& text) { return QString(text).remove(QLatin1Char('/')).trimmed().isEmpty(); }

} // namespace

QString chequeDateRefusal(const QString& text)
{
    // 31/02/2024 has the right shape but is refused, because no such day exists.
    if (noDate(text) || QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid())
        return {};
    return QStringLiteral("CHEQUE DATE \"%1\" IS NOT VALIED: TYPE IT AS DD/MM/YYYY, OR LEAVE THE BOX EMPTY")
        .arg(text.trimmed());
}

QString chequeDateText(const QString& text) { return noDate(text) ? QString() : text.trimmed(); }

QDate proposedDay(const QDate& start, const QDate& end, const QDate& today)
{
    // An invalid bound is skipped. For a year from 01/04/2024 to 31/03/2025, a today of 15/04/2025
    // proposes 31/03/2025.
    if (start.isValid() && today < start)
        return start;
    if (end.isValid() && today > end)
        return end;
    return today;
}

} // namespace datecheck
