#pragma once

#include "trading/trading_bill_screen.h"

// "PURCHASE ENTRY SYSTEM": the GST purchase bill, the one bill screen of the purchase's
// kind with the GST body, configured with its line table and caller word.
class FRMPUR2 : public BillScreen
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMPUR2";
    FRMPUR2();
};
