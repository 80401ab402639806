#pragma once

#include "accounts/vouchers/oldervoucherform.h"

// The older contra voucher "CONTRA ENTRY SYSTEM": the contra's table and numbers, the
// cash and bank accounts in its list, one credit account per voucher. The ledgers open
// it by writing a voucher's number into TXTKOT; the voucher is opened as the form comes
// to the front. REPRINT prints the screen's number, date, save time and debit total on
// the bill report RPTSALES, with that total in words, then clears the screen for the
// next number.
class FRMCNADD : public OlderVoucherForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMCNADD";
    FRMCNADD();

    // The time of day the last save began, as printed; empty before the first.
    QString TM;

    void PRT() override;
};
