/*
 * Sets up the shared older voucher form for contra vouchers.
 */
#include "accounts/frmcnadd.h"

FRMCNADD::FRMCNADD() : OlderVoucherForm(Name, accounts::olderContraVoucher(), QColor(255, 232, 221)) {}
