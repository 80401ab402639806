#pragma once

#include "accounts/master/partylistform.h"
#include "trading/registers/cancelled_bills.h"

// "CANCEL BILL DETAILS": the cancelled bills of the sale register's period (read once
// when the form loads), with their lines and totals, the grand total, the summary per
// item, NET AMOUNT and END. The party box txtname over the pick list wlist of the
// year's accounts narrows it to one party: typing finds the first account holding the
// typed text anywhere, letter case ignored; Enter takes the highlighted account and
// lists again. Down goes into the list, F2 to the grid, F3 to the account master. Enter
// on a bill's first row opens the cancelled OPD bill in its form; EXPORT TO EXCEL
// writes a workbook after ASSLR4C; Esc in the grid closes.
class FRM_LIST_BILLCN : public PartyListForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRM_LIST_BILLCN";
    FRM_LIST_BILLCN();

    const trading::CancelledList& shown() const { return m_list; }

protected:
    void Form_Load() override;
    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;
    void Command1_Click() override;

private:
    trading::RegisterFilter m_period;
    trading::CancelledList m_list;
};
