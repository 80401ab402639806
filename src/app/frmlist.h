#pragma once

#include "platform/forms/form.h"

class DateBox;
class QLabel;
class QPushButton;

// "REPORT OPTION": the period of the voucher lists, the bill lists and the stock
// reports. OK puts the two dates into RptFrom and RptTo and shows the list the caller
// tag names; the dialog stays open behind it, and the lists read its boxes too.
class FRMLIST : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMLIST";
    FRMLIST();

    QLabel* Label5;
    DateBox* txtdt1;
    QLabel* Label1;
    DateBox* TXTDT2;
    QPushButton* Command1;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Command1_Click();
    void escape();
};
