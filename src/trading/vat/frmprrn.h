#pragma once

#include "trading/trading_bill_screen.h"

// "PURCHASE RETURN": the VAT purchase return, the one bill screen of its VatKind with the VAT body.
class FRMPRRN : public BillScreen
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMPRRN";
    FRMPRRN();
};
