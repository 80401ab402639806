#pragma once

#include "accounts/vouchers/frmpay.h"

// The contra voucher "CONTRA  ENTRY SYSTEM": the voucher screen with the contra's table,
// words, cash and bank account lists and rules.
class FRMCNAD : public VoucherForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMCNAD";
    FRMCNAD();
};
