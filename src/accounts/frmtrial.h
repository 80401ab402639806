#pragma once

#include "common/reportform.h"

// The trial balance by account group, "TRIAL BALANCE": each group that has accounts
// with its balance up to the period's end, in DEBIT or CREDIT, the two totals, and
// "DIFFERENCE IN OB" when they differ by a paisa or more. Every activation stamps each
// account's group into its ledger rows and computes the report again for the date
// dialog's period. Enter lists the accounts of the group under the cursor (FRMTRIALEN),
// F2 every account (FRMTRIALDET), Esc closes; PRINT writes TRAIL.txt, EXPORT TO EXCEL a
// workbook.
class FRMTRIAL : public ReportForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMTRIAL";
    FRMTRIAL();

    // The report designer RPTTRIAL filled from the grid and shown; nothing calls it.
    void PRT();

protected:
    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;
    void Command1_Click() override;
    void Command2_Click() override;
};
