#pragma once

#include "common/reportform/reportform.h"
#include "trading/stock/stock_report.h"

// "FR,LEDGER": the stock ledger of the item a stock statement handed over, over the
// period of that statement and in the unit the options chose; filled
// again at every activation (coming back from a bill shows the tables as they now
// stand). The grid grows with the lines. Under it the totals in and out and the
// closing balance. Enter on a line opens its bill in the bill's own form; Esc closes.
class FRMSTLED : public ReportForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMSTLED";
    FRMSTLED();

    QLabel* LBLHD4;
    const trading::StockLedger& shown() const { return m_ledger; }

protected:
    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;

private:
    trading::StockLedger m_ledger;
};
