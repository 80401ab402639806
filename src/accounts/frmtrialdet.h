#pragma once

#include "common/reportform.h"

// The trial balance of every account, "TRIAL BALANCE": the year's accounts in name
// order, each with its balance up to the period's end in DEBIT or CREDIT, the two
// totals and "DIFFERENCE IN OB" when they differ by a paisa or more. Every activation
// computes it again for the date dialog's period. Enter lists the accounts of a group
// named as the row's first column (FRMTRIALEN); Esc closes; PRINT and EXPORT TO EXCEL
// as the group-wise view.
class FRMTRIALDET : public ReportForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMTRIALDET";
    FRMTRIALDET();

    // The report designer RPTTRIAL filled from the grid and shown; nothing calls it.
    void PRT();

protected:
    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;
    void Command1_Click() override;
    void Command2_Click() override;
};
