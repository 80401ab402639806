/*
 * Reads the year and month texts of the salary sheet and fetches the month and scheme lists from
 * the database. The year functions all parse through numtext::number and take 0 where it gives
 * nothing, so a text that is no number is neither accepted as a year nor refused as too large.
 */
#include "payroll/months.h"

#include "core/numtext.h"
#include "db/sql.h"

#include <QStringList>
#include <cmath>

namespace payroll {

namespace {
const QStringList& monthNames()
{
    static const QStringList names{"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    return names;
}
} // namespace

// A year box is read whole: "2024x" is no year, never 2024.
qint64 yearNumber(const QString& yearText)
{
    const double v = numtext::number(yearText).value_or(0);
    // The range is tested before the cast, because converting a double that qint64 cannot hold is
    // undefined; anything outside it becomes 0.
    return std::isfinite(v) && std::abs(v) < 1e15 ? static_cast<qint64>(std::floor(v)) : 0;
}

namespace {
constexpr double LargestYear = 9999;
} // namespace

bool yearAccepted(const QString& yearText)
{
    const double v = numtext::number(yearText).value_or(0);
    // 2000 itself is refused and 9999 is the last year taken.
    return !yearText.isEmpty() && v > 2000 && v <= LargestYear;
}

QString yearPastRefusal(const QString& yearText)
{
    if (!(numtext::number(yearText).value_or(0) > LargestYear))
        return QString();
    return QStringLiteral("\"%1\" IS NOT A YEAR: TYPE THE YEAR IN FOUR FIGURES").arg(yearText.trimmed());
}

MonthOf previousMonth(const QString& yearText, const QString& month)
{
    const qint64 year = yearNumber(yearText);
    const int i = monthNames().indexOf(month); // exact, letter case included
    if (i < 0)
        return {QString(), QString::number(year)};
    // January wraps round: with "2024" it gives "December" and "2023".
    if (i == 0)
        return {monthNames().last(), QString::number(year - 1)};
    return {monthNames().at(i - 1), QString::number(year)};
}

Result<QStringList> monthList(QSqlDatabase db)
{
    auto rows = db::select(db, db::TableRef::fixed(QStringLiteral("monthd")), {{"month"}});
    if (!rows)
        return rows.status();
    return db::firstColumnTexts(*rows);
}

Result<QStringList> schemeList(QSqlDatabase db)
{
    return db::selectTexts(db, db::TableRef::fixed(QStringLiteral("SCHEEM")), QStringLiteral("SG_NAME"));
}

} // namespace payroll
