#pragma once

#include "masters/masterform.h"

// The ward master "WARD MASTER": wards by number and name in TBL. The number is
// proposed and hidden; the user types the name.
class FRMCLA : public MasterForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMCLA";
    FRMCLA();
};
