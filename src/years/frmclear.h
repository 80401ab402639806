#pragma once

#include "platform/forms/form.h"

#include <cstdint>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "CLEAR DATA": empties chosen groups of one year's tables in EMPLOYEE.db.
class FRMCLEAR : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMCLEAR";
    FRMCLEAR();

    QLineEdit* TEXTB; // the year code
    QGroupBox* Frame1;
    QCheckBox* Check1; // "ACCOUNT"
    QCheckBox* Check2; // "PRODUCT"
    QCheckBox* Check3; // "ALL TRANSACTION"
    QPushButton* Command1;

protected:
    void Form_Activate() override;

private:
    void Command1_Click();
    // The typed year code, read whole; nothing after the message that refuses it.
    std::optional<int16_t> yearCode();
};
