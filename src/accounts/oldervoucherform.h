#pragma once

#include "accounts/frmpay.h"

// The older voucher screen: the voucher screen with the narrow grid of side, account,
// debit, credit, short narration and the account's group, one credit account per
// voucher, and the number box as the only way in (no hand-over flag). A typed key on
// SAVE shows its code; Esc leaves nothing.
class OlderVoucherForm : public VoucherForm
{
    Q_OBJECT
public:
    OlderVoucherForm(const char* name, const accounts::VoucherKind& kind, const QColor& back);

    void ES_CALL2() override;
    // DELETE and CANCEL of a number that names no voucher ("0", a blank, text) say so.
    void Command7_Click() override;
    void Command8_Click() override;

private:
    bool noNumber(const Result<bool>& may);
};
