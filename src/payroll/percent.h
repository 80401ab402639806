#pragma once

#include "core/paise.h"

#include <QList>
#include <QtGlobal>
#include <optional>

// A rate in percent of an amount, worked out exactly in decimal: the rate is taken to
// four decimals and the amount to the paisa, as typed and stored, so 3 % of 10050 is
// exactly 301.5 (no binary neighbour just below it) and rounds to the even 302.
namespace payroll {

// Whole rupees, an exact half going to the even neighbour (12 % of 37.5 is 4, of 12.5
// is 2; 1 % of 350 is 4).
qint64 percentWhole(double rate, double amount);
// Rupees to the paisa, half a paisa going away from zero (4.75 % of 123456 is 5864.16).
double percentPaise(double rate, double amount);
// The same over an amount in paise: whole rupees, or the share to the paisa.
qint64 percentWhole(double rate, money::Paise amount);
money::Paise percentPaise(double rate, money::Paise amount);
// The rate of each of `amounts` to the paisa, adding up to percentPaise of their sum:
// each share rounded down, and the paise that leaves going one each to the largest
// remainders, the first of equal ones first. A month's insurance is shared out over its
// members so, the members' shares adding up to the month's figure.
QList<money::Paise> sharedPaise(double rate, const QList<money::Paise>& amounts);
// Whole rupees of the rate, as percentWhole, as an amount; none when the rate or the
// result goes past the largest amount a document holds (money::MaxAmount), so that no
// share is ever worked out beyond it.
std::optional<money::Paise> wholeShare(double rate, money::Paise amount);
// Rupees with paise rounded to whole rupees, an exact half to the even neighbour.
qint64 wholeRupees(double amount);
// The same, refused (nothing) outside the 32-bit range.
std::optional<qint32> whole32(double amount);

} // namespace payroll
