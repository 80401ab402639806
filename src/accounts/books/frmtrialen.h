#pragma once

#include "accounts/books/trialform.h"

// The trial balance of one group, "TRAIL BALANCE": the accounts of the group its opener
// handed over, in name order, each with its balance up to the period's end
// in DEBIT or CREDIT, and the two totals. Enter on an account opens its ledger
// (FRMOLED) from its opening; the print and the export name the group.
class FRMTRIALEN : public TrialForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMTRIALEN";
    FRMTRIALEN() : TrialForm(Name, trialreport::View::OneGroup) {}
};
