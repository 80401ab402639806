#pragma once

#include "hospital/registers/registerform.h"

// The IPD register "IPD REGISTER": every IPD bill of the period with its heads, each
// bill's total, discount and net amount, the TOTAL and END rows. Enter on a bill row
// opens the bill in the IPD bill edit screen FRMNKOTE.
class FRMSLR : public RegisterForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMSLR";
    FRMSLR();
};
