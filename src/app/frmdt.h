#pragma once

#include "common/form/dialogs/perioddialog.h"

// The date-range dialog in front of the registers and the accounting summaries. OK
// shows the report form the caller tag names; the dialog stays open behind it, and the
// report reads the two boxes itself (DD/MM/YYYY, cut by position). Reading a box while
// the dialog is not loaded creates it hidden with its load defaults.
class FRMDT : public PeriodDialog
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMDT";
    FRMDT();

    QLabel* Label2;
    QLabel* Label1;
};
