#pragma once

#include "accounts/vouchers/oldervoucherform.h"

// The older journal voucher "JOURNAL ENTRY SYSTEM": the journal's table and numbers,
// every account in its list, one credit account per voucher. It prints nothing.
class FRMJVADD : public OlderVoucherForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMJVADD";
    FRMJVADD();
};
