#pragma once

#include "trading/trading_bill_screen.h"

// "PURCHASE": the VAT purchase bill, the one bill screen of its VatKind with the VAT body.
class FRMPURN : public BillScreen
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMPURN";
    FRMPURN();
};
