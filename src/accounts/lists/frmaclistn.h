#pragma once

#include "common/reportform/reportform.h"

// The account list "REPORT": every account of the year (refilled at every activation,
// so an account changed in the account master shows when the user comes back), the
// debit and credit opening totals. A letter jumps to the first name beginning with it;
// Enter opens the account master FRMACN on the line's name, for an
// edit (the caller word is cleared, so the account goes to no other form); EXPORT TO
// EXCEL copies the list after ASAC under the firm and "ACCOUNT LIST"; Esc closes.
class FRMACLISTN : public ReportForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMACLISTN";
    FRMACLISTN();

protected:
    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;
    void Command2_Click() override;
};
