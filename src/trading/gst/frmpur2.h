#pragma once

#include "trading/gst/tradingbillform.h"

// "PURCHASE ENTRY SYSTEM": the GST purchase bill, the trading bill screen configured
// with the purchase bill's flag, line table and caller word.
class FRMPUR2 : public TradingBillForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMPUR2";
    FRMPUR2();
};
