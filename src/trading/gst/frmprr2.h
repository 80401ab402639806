#pragma once

#include "trading/gst/tradingbillform.h"

// "PURCHASE RETURN ENTRY SYSTEM": the GST purchase return, the trading bill screen
// configured with the purchase return's kind (PRR, PRSUND, DPRR, LEDGER by PRBILL_NO),
// flag, caller words, colour and print. The last rates of an item come from the
// purchase bills.
class FRMPRR2 : public TradingBillForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMPRR2";
    FRMPRR2();
};
