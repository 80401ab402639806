#pragma once

#include "trading/trading_bill_screen.h"

// "SALES RETURN": the GST sales return, the one bill screen of the sales return's kind
// with the GST body, configured with its tables, caller words, colour and places. Its lines are the rows priced or
// taxed; F6 shows the item's last sales to the party; the item entry mode is "Barcode".
class FRMSRR2 : public BillScreen
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMSRR2";
    FRMSRR2();
};
