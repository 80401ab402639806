#pragma once

#include "trading/tradingforms.h"
#include "workingyear.h"
#include "yearenv.h"

// A screen's test: the tables of working year 4, that year set as the working one and
// the trading forms registered.
class TradingFormTest : public YearTest
{
protected:
    TradingFormTest()
    {
        startInYearFourWithoutDays();
        registerTradingForms();
    }
};
