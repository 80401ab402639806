#pragma once

#include "trading/trading_bill_screen.h"

// "SALE RETURN": the VAT sale return, the one bill screen of its VatKind with the VAT body.
class FRMSRRN : public BillScreen
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMSRRN";
    FRMSRRN();
};
