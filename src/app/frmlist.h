#pragma once

#include "common/form/dialogs/perioddialog.h"

// "REPORT OPTION": the period of the voucher lists, the bill lists and the stock
// reports. OK shows the list the caller tag names, handed the two dates; the dialog stays open behind it, and the lists read its boxes too.
class FRMLIST : public PeriodDialog
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMLIST";
    FRMLIST();

    QLabel* Label5;
    QLabel* Label1;
};
