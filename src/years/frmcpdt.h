#pragma once

#include "common/form/checks/readguard.h"
#include "platform/forms/form.h"

class FieldChain;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "COMPANY DETAILS": the working year's company texts in its FFYR record. SAVE writes
// them, reads the record back into the program-wide values and refreshes the desktop.
class FRMCPDT : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMCPDT";
    FRMCPDT();

    QGroupBox* Frame2;
    QLineEdit* TXT_COMP;
    QLineEdit* TXTAD1;
    QLineEdit* TXTAD2;
    QLineEdit* TXTAD3;
    QLineEdit* TXTAD4;
    QLineEdit* TXTMOBILE;
    QLineEdit* TXTEMAIL;
    QLineEdit* TXTIT;
    QLineEdit* TXTLST;
    QLineEdit* TXTCST;
    QLineEdit* TXTTIN;
    QLineEdit* TXT_LOGO;
    QLineEdit* TXT_INV_SER;
    QPushButton* Command1; // SAVE

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBoxes();
    void wireEntry();
    void Command1_Click();
    bool mobileIsAPhone();
    bool blankOnEnter(QLineEdit* box, const QString& message);
    bool blankOnLeave(QLineEdit* box, QLineEdit* next, const QString& message);
    QList<QLineEdit*> boxes() const;
    QStringList texts() const;
    // Esc and the window's close: true when the form may go (nothing typed since the
    // load or the save, or Yes to the quit question).
    bool mayQuit();
    // The boxes as the load or the last save left them.
    QStringList m_shown;

    FieldChain* m_chain = nullptr;
    // Set while a blank check puts the focus back, so that the other box's check does
    // not pull it away again.
    bool m_checking = false;
    // The company details as the screen opened.
    ReadGuard m_read{QStringLiteral("COMPANY DETAILS NOT READ: "),
                     QStringLiteral("DATA NOT SAVED: THE COMPANY DETAILS COULD NOT BE READ")};
};
