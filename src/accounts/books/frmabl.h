#pragma once

#include "accounts/books/final_accounts.h"
#include "accounts/books/trial_report.h"
#include "common/reportform/reportform.h"

class PickList;
class QLineEdit;
class QListWidget;

// The balance sheet of one group, "BALANCE SHEEET": the accounts of the group picked
// in the form's own group box, each with its balance at the end of the date dialog
// FRMDT's period (its opening and every posting up to the end date), a credit-side
// balance followed by " Cr.", the debit-side and the credit-side totals under the grid;
// then an empty row and "END". Rebuilt at every activation.
//
// The form opens with no group: the list is empty and the group box, beside the grid,
// has the focus with the year's groups under it; typing finds a group, Enter picks it
// and the list is built for it. A group handed to another report is never listed here:
// nothing opens this form for a group of its own choosing.
//
// Enter on the grid opens the account's ledger (FRMOLED) from its opening; PRINT
// writes TRAIL.txt, EXPORT TO EXCEL a workbook of the rows above "END"; Esc closes.
class FRMABL : public ReportForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMABL";
    FRMABL();

    QLabel* groupLabel;
    QLineEdit* groupBox;
    QListWidget* groupList;

protected:
    void Form_Load() override;
    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;
    void Command1_Click() override;
    void Command2_Click() override;

private:
    // Takes the group highlighted in the list and builds the list of it.
    void pickGroup();
    // The group box has the focus, its list shown.
    void askForGroup();

    // The period and the group of the list on show: print and export name them. The
    // group is empty until one is picked.
    trialreport::Period m_period;
    QString m_group;
    PickList* m_groupPick = nullptr;
};

namespace balancesheetreport {

// The list as the form shows it: "BALANCE  SHEET", "At the End of <end>", the
// liabilities and assets headings, one row per account, an empty row, "END", and the
// two totals.
reporttable::Report report(const accounts::TrialBalance& sheet, const trialreport::Period& period);

} // namespace balancesheetreport
