#pragma once

#include "accounts/final_accounts.h"
#include "accounts/trial_report.h"
#include "common/reportform.h"

// The balance sheet of one group, "BALANCE SHEEET": the accounts of the group in
// SelGroup, each with its balance at the end of the date dialog FRMDT's period (its
// opening and every posting up to the end date), a credit-side balance followed by
// " Cr.", the debit-side and the credit-side totals under the grid; then an empty row
// and "END". Rebuilt at every activation. Enter opens the account's ledger (FRMOLED)
// from its opening; PRINT writes TRAIL.txt, EXPORT TO EXCEL a workbook of the rows
// above "END"; Esc closes.
class FRMABL : public ReportForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMABL";
    FRMABL();

protected:
    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;
    void Command1_Click() override;
    void Command2_Click() override;

private:
    // The period and the group of the list on show: print and export name them.
    trialreport::Period m_period;
    QString m_group;
};

namespace balancesheetreport {

// The list as the form shows it: "BALANCE  SHEET", "At the End of <end>", the
// liabilities and assets headings, one row per account, an empty row, "END", and the
// two totals.
reporttable::Report report(const accounts::TrialBalance& sheet, const trialreport::Period& period);

} // namespace balancesheetreport
