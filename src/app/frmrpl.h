#pragma once

#include "common/form/dialogs/perioddialog.h"

class PickList;
class QLineEdit;
class QListWidget;

namespace accounts {
struct AccountOpening;
}

// "Report Option": one account and a period for the ledgers. The account is typed into
// a name box with a pick list of the year's accounts, or found by a patient's IPD
// number. OK shows the report the caller tag names, handed the account, the period and
// the opening balance; the dialog stays open behind it.
class FRMRPL : public PeriodDialog
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMRPL";
    FRMRPL();

    QLabel* LBL1;
    QLineEdit* txtadno;
    QLabel* LBL2;
    QLineEdit* TXTNAME;
    QListWidget* wlist;
    QLabel* Label5;
    QLabel* Label1;

    // The opening balance of the account in the name box, as OK hands it on.
    void OBCAL();

protected:
    void Form_Load() override;
    // The account's name box first; the IPD register's dialog (names hidden) its dates.
    void focusFirst() override;
    void accepted(CallerTag tag) override;
    // The ledger is handed the account and its opening; the ledger of one account is
    // also told it was opened from here, so it takes this dialog's period.
    HandOver targetHandOver(CallerTag tag) const override;

private:
    void buildControls();
    void wireNameBox();
    void TXTNAME_Enter();
    void wlist_Enter();
    void txtadno_Enter();

    void takeAccount(const accounts::AccountOpening& account);
    QString selectedEntry() const;

    // The name box with the account list; the box always shows the typed name.
    PickList* m_names = nullptr;
    // The account OK hands the report, and the opening OBCAL found for it (both sides
    // 0 for no account).
    QString m_account;
    money::Paise m_openDr, m_openCr;
};
