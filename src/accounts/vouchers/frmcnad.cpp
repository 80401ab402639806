#include "accounts/vouchers/frmcnad.h"

// Its colour, width and column widths; the rest is the kind.
FRMCNAD::FRMCNAD()
    : VoucherForm(Name, accounts::contraVoucher(),
                  {QColor(255, 226, 138), 17000, 17775, {500, 4000, 1300, 1300, 1500, 6000, 1900}})
{
    open<accounts::Voucher>(voucherHooks());
}
