#pragma once

#include "accounts/frmpay.h"
#include "common/billload.h"

// The older voucher screen: the voucher screen with the narrow grid of side, account,
// debit, credit, short narration and the account's group, one credit account per
// voucher, and the number box as the only way in (no hand-over flag). A typed key on
// SAVE shows its code; Esc leaves nothing.
//
// The screen shows one voucher under one number (billload::ShownDocument): Enter in the
// number box opens the voucher of the number typed (asking first when the lines on the
// screen are not saved); a declined or impossible open, or leaving the box otherwise,
// puts the shown voucher's number back. A number written into the box while the form
// was elsewhere (a ledger's drill-down) is opened when the form comes to the front.
// SAVE replaces only the voucher the screen loaded, and never one stored as cancelled;
// DELETE and CANCEL act on the loaded voucher and name it.
class OlderVoucherForm : public VoucherForm
{
    Q_OBJECT
public:
    OlderVoucherForm(const char* name, const accounts::VoucherKind& kind, const QColor& back);

    const billload::ShownDocument& shown() const { return m_shown; }

    void ES_CALL2() override;
    // Refused with a message: amounts a voucher cannot hold, below 0 or none on a line,
    // a voucher stored as cancelled. A date outside the working year is asked about.
    void SAVE() override;
    void reloadShown() override;
    // Nothing loaded: said, nothing changed.
    void Command7_Click() override;
    void Command8_Click() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    // F3: the patient registration, handed nothing.
    void openAccountMaster() override;
    // The screen cleared for a new voucher under the next number.
    void proposeNew();

private:
    // Opens the voucher of the number the box holds, as Enter asks.
    void openNumber();
    void showNumberAgain();
    QString saveRefusal() const;
    bool actOnLoaded(bool cancel);

    billload::ShownDocument m_shown;
    // Enter was pressed in the number box: its focus loss opens the number typed.
    bool m_enterInBox = false;
};
