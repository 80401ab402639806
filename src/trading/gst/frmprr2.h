#pragma once

#include "trading/trading_bill_screen.h"

// "PURCHASE RETURN ENTRY SYSTEM": the GST purchase return, the one bill screen with the
// GST body, configured with the purchase return's kind (PRR, PRSUND, DPRR, LEDGER by PRBILL_NO),
// flag, caller words, colour and print. The last rates of an item come from the
// purchase bills.
class FRMPRR2 : public BillScreen
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMPRR2";
    FRMPRR2();
};
