#pragma once

#include "common/reportform.h"

// The trial balance of one group, "TRAIL BALANCE": the accounts of the group its opener
// handed over in SelGroup, in name order, each with its balance up to the period's end
// in DEBIT or CREDIT, and the two totals. Every activation computes it again. Enter on an
// account looks up its opening balance and opens its ledger (FRMOLED) for the date
// dialog's period; Esc closes; PRINT and EXPORT TO EXCEL name the group.
class FRMTRIALEN : public ReportForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMTRIALEN";
    FRMTRIALEN();

protected:
    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;
    void Command1_Click() override;
    void Command2_Click() override;

private:
    // The group the last fill listed: the print and the export name it.
    QString m_group;
};
