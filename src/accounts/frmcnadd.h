#pragma once

#include "accounts/oldervoucherform.h"

// The older contra voucher "CONTRA ENTRY SYSTEM": the contra's table and numbers, the
// cash and bank accounts in its list, one credit account per voucher. The ledgers open
// it by writing a voucher's number into TXTKOT; leaving the box loads that voucher.
class FRMCNADD : public OlderVoucherForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMCNADD";
    FRMCNADD();
};
