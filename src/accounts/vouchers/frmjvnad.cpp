#include "accounts/vouchers/frmjvnad.h"

// Its colour, width and column widths; the rest is the kind.
FRMJVNAD::FRMJVNAD()
    : VoucherForm(Name, accounts::journalVoucher(),
                  {QColor(255, 224, 192), 17000, 14175, {500, 4000, 1300, 1300, 1500, 5000, 1900}})
{
    open<accounts::Voucher>(voucherHooks());
}
