#pragma once

#include "common/reportform/reportform.h"
#include "trading/stock/stock_report.h"

// The stock statements, built once when the form loads from the options the options
// form handed over and the period of the date dialog FRMLIST's boxes: "STOCK STATEMENTS"
// (FRMSTOCK: opening, in, out and closing per item; PRINT previews the rptst report,
// EXPORT TO EXCEL writes a workbook after ASST) and "STOCK  STATUS WITH  PRICE"
// (FRMSTOCKV: the prices and amounts too; PRINT writes a workbook after ASSTV). The grid
// grows with the items. Enter on an item's row opens its stock ledger FRMSTLED; Esc
// closes.
class StockForm : public ReportForm
{
    Q_OBJECT
public:
    const QList<trading::StockLine>& lines() const { return m_lines; }

protected:
    StockForm(const char* name, bool priced);
    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;
    void exportStatement();

    bool m_priced;
    QList<trading::StockLine> m_lines;
    QString m_fromBox, m_toBox;
};

class FRMSTOCK : public StockForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMSTOCK";
    FRMSTOCK() : StockForm(Name, false) {}

protected:
    void Command1_Click() override;
    void Command2_Click() override { exportStatement(); }
};

class FRMSTOCKV : public StockForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMSTOCKV";
    FRMSTOCKV() : StockForm(Name, true) {}

protected:
    void Command1_Click() override { exportStatement(); }
};
