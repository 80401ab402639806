#pragma once

#include "accounts/vouchers/frmpay.h"

// The older voucher screen: the voucher screen with the narrow grid of side, account,
// debit, credit, short narration and the account's group, one credit account per
// voucher, and the number box as the only way in (no hand-over flag: a number written
// into the box from outside, a ledger's drill-down, is opened as the form comes to the
// front). A typed key on SAVE shows its code; Esc leaves nothing; F3 opens the patient
// registration.
class OlderVoucherForm : public VoucherForm
{
    Q_OBJECT
public:
    OlderVoucherForm(const char* name, const accounts::VoucherKind& kind, const QColor& back);

protected:
    // The voucher's hooks with the older checks before a save.
    DocumentScreen<accounts::Voucher>::Hooks olderHooks();
    // The screen cleared for a new voucher under the next number.
    void proposeNew();

private:
    // Before SAVE: refused with a message, nothing stored, for an amount cell that holds
    // no amount a voucher can hold, below 0, or a line without an amount. A date outside
    // the working year is asked about.
    bool maySave();
};
