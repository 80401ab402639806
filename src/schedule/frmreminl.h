#pragma once

#include "platform/forms/form.h"

class DateBox;
class EntryGrid;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The reminder list "REMINDER": today's schedules, one row each. Enter on a row offers
// SEND SMS (the row's message and mobile into the message boxes) and RESCHEDULE (the row
// handed to the reschedule form). SEND SMS under the message box sends it; SEND ALL
// sends every listed schedule its message.
class FRMREMINL : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMREMINL";
    FRMREMINL();

    EntryGrid* MF3;
    QLabel* LBL1;
    QLabel* LBL2;
    DateBox* txtdt1;
    DateBox* TXTDT2;
    QFrame* Frame1;
    QPushButton* Command1; // SEND SMS: prepares the current row
    QPushButton* CMDOK;    // RESCHEDULE
    QPlainTextEdit* TXT_MSG;
    QLineEdit* TXTMOB;
    QPushButton* SEND;
    QPushButton* Command2; // SEND ALL
    QPushButton* cmd_clear;

    void reschedule();
    void prepareRow();
    void sendAll();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // The row's message from the templates.
    QString rowMessage(int row) const;
};
