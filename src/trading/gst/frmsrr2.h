#pragma once

#include "trading/gst/tradingbillform.h"

// "SALES RETURN": the GST sales return, the trading bill screen configured with the
// sales return's flag, tables, caller words and colour. Its lines are the rows priced or
// taxed; F6 shows the item's last sales to the party; the item entry mode is "Barcode".
class FRMSRR2 : public TradingBillForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMSRR2";
    FRMSRR2();
};
