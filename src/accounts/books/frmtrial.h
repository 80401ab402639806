#pragma once

#include "accounts/books/trialform.h"

// The trial balance by account group, "TRIAL BALANCE": each group that has accounts
// with its balance up to the period's end, in DEBIT or CREDIT, the two totals, and
// "DIFFERENCE IN OB" when they differ by a paisa or more. Every activation stamps each
// account's group into its ledger rows first. F2 shows every account (FRMTRIALDET).
class FRMTRIAL : public TrialForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMTRIAL";
    FRMTRIAL();
};
