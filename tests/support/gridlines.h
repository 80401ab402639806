#pragma once

// A row of the counter sale's or an older return's item grid as the screen's cell
// reader hands it over: the figures typed, the rate and amount read to the paisa.
#include "trading/counter/older_return.h"

inline trading::older::GridLine gridLine(const QString& item, double qty, double rate, double amount, double tax = 0)
{
    return {item, qty, money::Paise::fromRupees(rate), money::Paise::fromRupees(amount), tax};
}
