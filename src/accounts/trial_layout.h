#pragma once

#include "accounts/trial_report.h"
#include "common/reportform.h"

// What the three trial balance forms share on screen: their places, labels, grid
// columns and buttons, and the period they read from the date dialog.
namespace trialscreen {

ReportForm::Config config(trialreport::View view);

// The texts of the date dialog FRMDT's two boxes as they stand; reading them loads the
// dialog, hidden, with its default dates when it is not loaded.
trialreport::Period period();

// Enter on an account or group row: its first column becomes the group of the one-group
// view, which is shown.
void openGroup(const QString& group);

// Enter on an account row of the one-group view: the account's opening balance is
// looked up (its stored name into SelName, the opening into OpenDr / OpenCr) and its
// ledger FRMOLED is shown for the date dialog's period.
void openLedger(const QString& account);

// The group-wise or all-accounts view laid into the report designer RPTTRIAL and shown
// in its preview; a layout that cannot be read is said.
void showDesigner(const ReportForm& form);

} // namespace trialscreen
