#pragma once

#include "platform/forms/form.h"

class DateBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace rplstore {
struct Account;
}

// "Report Option": one account and a period for the ledgers. The account is typed into
// a name box with a pick list of the year's accounts, or found by a patient's IPD
// number. OK puts account, period and opening balance into the program-wide values and
// shows the report the caller tag names; the dialog stays open behind it and the ledger
// reads its date boxes.
class FRMRPL : public Form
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
    DateBox* txtdt1;
    QLabel* Label1;
    DateBox* TXTDT2;
    QPushButton* Command1;

    // The pick-list entry the typed name last matched.
    int I1 = 0;

    // Opening balance of the account in the name box into OpenDr / OpenCr.
    void OBCAL();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    void buildControls();
    void wireNameBox();
    bool TXTNAME_KeyPress(QKeyEvent* e);
    void typeCharacter(const QString& c);
    void backspace();
    void TXTNAME_Enter();
    void TXTNAME_Down();
    void wlist_Enter();
    void txtadno_Enter();
    void Command1_Click();

    // The box always shows NameBuf, cursor at the end, white.
    void showNameBuf();
    void takeAccount(const rplstore::Account& account);
    QString selectedEntry() const;
};
