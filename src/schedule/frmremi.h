#pragma once

#include "platform/forms/form.h"

#include <QStringList>

class DateBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The schedule entry "SCHEDULE  ENTRY SYSTEM": one schedule (date, time, inform time,
// patient, mobile, doctor, purpose) stored in REMIN by SAVE under the number shown. The
// number is proposed for a new patient, or taken from the patient's earlier schedule or
// OPD bill by the mobile look-up. Enter in the purpose writes the message text, which
// SEND SMS sends to the mobile. The reschedule form is this form configured (below).
class ScheduleForm : public Form
{
    Q_OBJECT
public:
    struct Config
    {
        QString caption;
        QString dateCaption;
        QString nameCaption;
        // The load proposes a number (the entry form); the reschedule waits for one.
        bool proposesOnLoad = true;
        // Enter in the purpose moves on to SAVE; otherwise the focus stays.
        bool purposeMovesOn = true;
        QStringList tabOrder;
    };

    ScheduleForm(const char* name, Config config);

    QLineEdit* TXTKOT;
    DateBox* TXTRDT;
    QLineEdit* TXTTM;
    QLineEdit* TXTTM2;
    QLineEdit* txtname;
    QLineEdit* TXTMOB;
    QLineEdit* TXT_REP;
    QLineEdit* TXTDES;
    QPlainTextEdit* TXT_MSG;
    QPushButton* Command1; // SAVE
    QPushButton* Command2; // QUIT
    QPushButton* SEND;
    QPushButton* cmd_clear;

    // Proposes the next number and puts the focus in the date box.
    void BILLGEON();
    void SAVE();
    void CLEAR_FIELDS();
    // Enter in the mobile box: the patient's earlier schedule or OPD bill.
    void lookUpMobile();
    // Enter in the purpose box: the message text from the templates.
    void buildMessage();

protected:
    void Form_Load() override;
    void Form_Activate() override;

    // A schedule handed over by the reminder list: its number, patient, doctor, mobile
    // and purpose; the dates and times stay as they are.
    void takeSchedule(const QString& number, const QString& patient, const QString& rep, const QString& mobile,
                      const QString& purpose);

private:
    void build();
    void wire();
    // What the boxes and the message hold; the quit question asks only when it differs
    // from what the form last showed of its own (opened, saved, handed a schedule).
    QStringList texts() const;
    bool mayQuit() const;

    Config m_config;
    // The number shown is the proposal for a new patient (not one found or handed over).
    bool m_proposed = false;
    QStringList m_shown;
};

class FRMREMI : public ScheduleForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMREMI";
    FRMREMI();
};

// The reschedule "RESCHEDULE": a next date for a schedule, stored as a new row under the
// schedule's number; the earlier row stays.
class FRMREMI_E : public ScheduleForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMREMI_E";
    FRMREMI_E();

    using ScheduleForm::takeSchedule;
};
