#pragma once

#include "platform/forms/form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The second, compact login: name and password are checked together when OK is
// pressed; a right password also takes the user's rights flags, shows the main
// window and closes the panel. No entry point of the program opens it.
class MSC : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "MSC";
    MSC();

    QGroupBox* Frame1;
    QLabel* LBL4;
    QLabel* LBL5;
    QLineEdit* Text1; // user name, typed in capitals
    QLineEdit* Text2; // password
    QPushButton* Command1; // OK
    QPushButton* Command2; // CANCEL

protected:
    void Form_Activate() override;

private:
    void okClick();
};
