#pragma once

#include "accounts/frmpay.h"
#include "formdriver.h"

// Shows a voucher screen dated 02/04/2025 with the cursor on the first line's side and
// the grid holding the focus, ready for the keys of a line.
template <class F> F* startVoucherTyping()
{
    auto* f = showActive<F>();
    f->txtdt->setText("02/04/2025");
    f->MF2->moveTo(0, VoucherForm::DC);
    f->MF2->setFocus();
    return f;
}
