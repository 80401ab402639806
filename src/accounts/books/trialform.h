#pragma once

#include "accounts/books/trial_report.h"
#include "common/reportform/reportform.h"

// The trial balance form: the report form configured for one of the trial balance's
// views (by group, every account, one group). Every activation computes the view again
// for the date dialog FRMDT's period. Enter on a group or account row lists the
// accounts of the group named as its first column (FRMTRIALEN); in the one-group view
// Enter opens the account's ledger (FRMOLED) from its opening. PRINT writes TRAIL.txt,
// EXPORT TO EXCEL a workbook after ASTRAIL; Esc closes. Each view is its own form class
// made from this one.
class TrialForm : public ReportForm
{
    Q_OBJECT
public:
    // The texts of the date dialog FRMDT's two boxes as they stand; reading them loads
    // the dialog, hidden, with its default dates when it is not loaded.
    static trialreport::Period period();
    // Opens the account's ledger (FRMOLED) over the date dialog's period from its
    // opening, handed the stored name and the opening.
    static void openAccountLedger(int yearCode, const QString& account);

protected:
    TrialForm(const char* name, trialreport::View view, const QHash<int, std::function<void()>>& keys = {});

    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;
    void Command1_Click() override;
    void Command2_Click() override;

private:
    trialreport::View m_view;
    // The group the last fill of the one-group view listed: its print and export name it.
    QString m_group;
    // The rows of the last fill that list a group or an account; the rest follow them.
    int m_listed = 0;
};
