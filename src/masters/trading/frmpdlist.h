#pragma once

#include "common/reportform/reportform.h"

// The item list "REPORT": every item of the year's item master (refilled at every
// activation, so an item changed in the other charge master shows when the user comes
// back). Enter opens the other charge master on the line's name
// FRMSC; EXPORT TO EXCEL copies the list after ASPD under the firm and "PRODUCT LIST";
// Esc closes. It has no period line and no totals.
class FRMPDLIST : public ReportForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMPDLIST";
    FRMPDLIST();

protected:
    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;
    void Command2_Click() override;
};
