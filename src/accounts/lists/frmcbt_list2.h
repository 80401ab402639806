#pragma once

#include "platform/forms/form.h"

class QLabel;
class QPushButton;
class ReportGrid;

// The sundry creditor list: the year's creditors with an open balance on either side
// (read once, when the form loads) in the grid MF3 under "SUNDRY CREDITORS", and SEND
// TO EXCELL, which copies the grid after AS21 under the firm and "LIST OF SUNDRY
// CREDITORS ".
class FRMCBT_LIST2 : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMCBT_LIST2";
    FRMCBT_LIST2();

    QLabel* Label1;
    ReportGrid* MF3;
    QPushButton* Command1; // SEND TO EXCELL

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Command1_Click();
};
