#pragma once

#include "platform/forms/form.h"

class DateBox;
class FieldChain;
class QLabel;
class QPushButton;

// "CREATE FINANCIAL YEAR": makes the next financial year after the highest one, with
// the two dates typed here. The working year stays as it is until a year is selected.
class FRMFNCDT : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMFNCDT";
    FRMFNCDT();

    QLabel* LBL1;
    QLabel* LBL2;
    DateBox* txtdt1;
    DateBox* TXTDT2;
    QPushButton* Command1;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Command1_Click();
    bool txtdt1Enter();
    bool TXTDT2Enter();
    bool endBeforeStart() const;

    FieldChain* m_chain;
    // The year the new one follows: the highest code when the form loaded, then the
    // year last made here.
    int m_sourceCode = 0;
};
