#pragma once

#include "platform/forms/form.h"

class QPushButton;

// Printer orientation: its one button turns the program's print jobs on the current
// printer to landscape and shows the orientation as a number. Only the program's own
// jobs change; the system's default settings of the printer are left alone.
class PRINTER2 : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "PRINTER2";
    PRINTER2();

    QPushButton* Command1;

    // The orientation the button requests: landscape.
    static constexpr int NewOrientation = 2;
    // The line printed when the orientation cannot be set, so the user sees that the
    // printer was reached but not changed.
    static const char* const FailureLine;

    void SetOrientation(int newOrientation);
};
