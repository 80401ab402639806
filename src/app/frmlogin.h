#pragma once

#include "platform/forms/form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The login, the first screen of the program. The user name is looked up in USM when
// Enter is pressed in its box and whenever the focus leaves it; the password is
// checked the same way. OK, enabled by a right password, shows the main window and
// closes the login; CANCEL closes it, which ends the program.
class frmlogin : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "frmlogin";
    frmlogin();

    QGroupBox* Frame1;
    QLineEdit* TXTUSER;
    QLineEdit* TXTPASS;
    QPushButton* Command1; // OK
    QPushButton* Command2; // CANCEL
    QLabel* MK_MD;
    QLabel* Label10;
    QLabel* Label11;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildControls();
    void wireEvents();
    // Each returns whether the focus may leave its box; a refusal has shown a message.
    bool userLookup();
    bool passwordCheck();
    // Moves the focus from inside a check without running the check again.
    void moveFocus(QWidget* to);
    void okClick();
    void cancelClick();

    // The name now in TXTUSER was accepted by the last look-up.
    bool m_accepted = false;
    bool m_movingFocus = false;
};
