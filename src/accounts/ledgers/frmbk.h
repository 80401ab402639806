#pragma once

#include "accounts/ledgers/ledgerscreen.h"

// The bank reconciliation ("LEDGER", titled "BANK RECONCILLATION"): every posting of the
// group "Bank Accounts" between the date-range dialog's two dates, merged in date
// order, from the bank accounts' openings and the postings before the period, with a
// running balance on its side and the bank account of each posting. The ledger rows'
// groups are brought up to date first. Computed once when the form loads; PRINT writes
// the statement shown to LEDGER.txt.
class FRMBK : public LedgerScreen
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMBK";
    static constexpr const char* Group = "Bank Accounts";
    FRMBK();

    // Writes LEDGER.txt and opens it; the file's path, or "" when it was not written.
    QString PRT();

protected:
    void Form_Load() override;
    void drillDown(int row) override;
    void print() override { PRT(); }
};
