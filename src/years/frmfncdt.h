#pragma once

#include "common/form/dialogs/perioddialog.h"

// "CREATE FINANCIAL YEAR": makes the next financial year after the highest one, with
// the two dates typed here. The working year stays as it is until a year is selected.
class FRMFNCDT : public PeriodDialog
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMFNCDT";
    FRMFNCDT();

    QLabel* LBL1;
    QLabel* LBL2;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click() override;

private:
    // The year the new one follows: the highest code when the form loaded.
    int m_sourceCode = 0;
};
