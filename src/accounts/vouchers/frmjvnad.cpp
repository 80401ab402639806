#include "accounts/vouchers/frmjvnad.h"

// Its colour, width and column widths (DEBIT and CREDIT each whole for the largest line);
// the rest is the kind.
FRMJVNAD::FRMJVNAD()
    : VoucherForm(Name, accounts::journalVoucher(),
                  {QColor(255, 224, 192), 17000, 14175, {500, 4000, 2000, 2000, 1500, 3600, 1900}})
{
    open<accounts::Voucher>(voucherHooks());
}
