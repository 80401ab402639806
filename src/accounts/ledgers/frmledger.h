#pragma once

#include "accounts/ledgers/ledgerscreen.h"

// "LEDGER WITH  ITEM": one account's ledger between two dates with every trading bill
// opened up into its item lines and totals. Built once when the form loads, from the
// account, the opening and the period the ledger dialog's OK hands it. PRINT shows the
// report RPTLEDD; Enter on a row opens its bill or voucher.
class FRMLEDGER : public LedgerScreen
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMLEDGER";
    FRMLEDGER();

protected:
    void Form_Load() override;
    void drillDown(int row) override;
    void print() override;

private:
    // The ledger as it was handed over: what the print names.
    QString m_account, m_from, m_to, m_openText, m_closeText;
};
