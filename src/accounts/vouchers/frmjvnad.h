#pragma once

#include "accounts/vouchers/frmpay.h"

// The journal voucher "JOURNAL  ENTRY SYSTEM": the voucher screen with the journal's
// table, words, account lists and rules.
class FRMJVNAD : public VoucherForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMJVNAD";
    FRMJVNAD();
};
