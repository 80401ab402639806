#pragma once

#include <QtGlobal>

// Money is a double of rupees; these compare and round it to the paisa, the smallest
// amount a bill or a ledger holds.
namespace money {

// The amount in whole paise, half a paisa going away from zero. The decimal amount is
// meant, not its binary neighbour: 1.005 gives 101 paise, though 1.005 * 100 is just
// below 100.5 in binary.
qint64 paise(double rupees);
// The amount rounded to the paisa.
double round(double rupees);
// Equal to the paisa.
bool equal(double a, double b);
bool isZero(double rupees);

} // namespace money
