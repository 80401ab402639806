#pragma once

#include "platform/forms/form.h"

class DateBox;
class QLabel;
class QPushButton;

// The one-date dialog "AT THE END OF": one date box holding today and OK, which sets
// RptTo and shows the day book. The day book reads the box while loading, which creates
// the dialog hidden when it is not open. There is no Esc.
class FRMDTS : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMDTS";
    // The day book, which OK shows.
    static constexpr const char* DayBookForm = "FRMDB";
    FRMDTS();

    QLabel* Label5;
    DateBox* txtdt1;
    QPushButton* Command1;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Command1_Click();
};
