/*
 * Configures the older voucher screen for journals, without REPRINT.
 */
#include "accounts/vouchers/frmjvadd.h"

#include <QPushButton>

FRMJVADD::FRMJVADD() : OlderVoucherForm(Name, accounts::olderJournalVoucher(), QColor(128, 128, 255))
{
    Command9->hide();
    // Until this runs, m_doc is null.
    open<accounts::Voucher>(olderHooks());
}
