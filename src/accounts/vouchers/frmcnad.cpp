#include "accounts/vouchers/frmcnad.h"

// Its colour, width and column widths (DEBIT and CREDIT each whole for the largest line);
// the rest is the kind.
FRMCNAD::FRMCNAD()
    : VoucherForm(Name, accounts::contraVoucher(),
                  {QColor(255, 226, 138), 17000, 17775, {500, 4000, 2000, 2000, 1500, 4600, 1900}})
{
    open<accounts::Voucher>(voucherHooks());
}
