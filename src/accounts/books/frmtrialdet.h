#pragma once

#include "accounts/books/trialform.h"

// The trial balance of every account, "TRIAL BALANCE": the year's accounts in name
// order, each with its balance up to the period's end in DEBIT or CREDIT, the two
// totals and "DIFFERENCE IN OB" when they differ by a paisa or more.
class FRMTRIALDET : public TrialForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMTRIALDET";
    FRMTRIALDET() : TrialForm(Name, trialreport::View::AllAccounts) {}};
