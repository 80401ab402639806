#pragma once

#include "common/form/dialogs/perioddialog.h"

// The one-date dialog "AT THE END OF": one date box holding today and OK, which shows
// the day book handed the date. The day book reads the box while loading, which creates
// the dialog hidden when it is not open. There is no Esc.
class FRMDTS : public PeriodDialog
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMDTS";
    // The day book, which OK shows.
    static constexpr const char* DayBookForm = "FRMDB";
    FRMDTS();

    QLabel* Label5;
};
