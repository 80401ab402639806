#pragma once

#include "core/result.h"
#include "db/tx.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

// The yearly bonus statement: for every employee who is a member of both PF and ESI,
// twelve months' pay figures of the bonus year (each month's basic as paid,
// `current_basic`), their total and the bonus at the typed rate, written afresh into
// `BONUS`.
namespace payroll {

// The bonus year: April of `year` to March of the next ("April---March"), or March to
// December of `year` with January and February of the next ("March---April").
struct BonusYear
{
    qint64 year = 0;
    bool aprilToMarch = true;
};
struct BonusMonth
{
    const char* month;  // as `pay` names it
    const char* column; // of BONUS
    qint64 year;
};
std::array<BonusMonth, 12> bonusMonths(const BonusYear& y);

// The rate box's text as a rate in percent; nothing when it is no number.
std::optional<double> bonusRate(const QString& rateText);

// Rewrites BONUS in the unit of work: each employee's row copied whole from the staging
// row TEMP_BONUS, his twelve month figures (0 for a month without a pay row), their
// total, and the bonus: the rate of the total in whole rupees (an exact half to the even
// neighbour; 8.33 % of 120000 is 9996). Without a rate the bonus keeps the staging
// row's value.
Status writeBonus(db::Tx& tx, const BonusYear& y, std::optional<double> rate);

// Who the statement leaves out and why, one text for its foot: every employee of the
// master who is not a member of both PF and ESI, by code ("Left out, not a member of
// both PF and ESI: 3 ANITA (not an ESI member)"); empty when nobody is.
Result<QString> bonusLeftOut(QSqlDatabase db);

} // namespace payroll
