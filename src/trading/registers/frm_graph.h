#pragma once

#include "platform/forms/form.h"
#include "trading/registers/sales_chart.h"

class QChartView;
class QLabel;
class QRadioButton;

// The month-wise chart of the financial year: bars or a pie of the OPD or IPD figures
// the sale register's party and item choose (read at each drawing), with the year's
// total quantity and amount under it. Every activation selects OPD, which draws the
// chart when OPD was not selected; each of the four options draws it anew. The chart is
// a bar graph until PIE CHART is chosen.
class FRM_GRAPH : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRM_GRAPH";
    FRM_GRAPH();

    QRadioButton *Option2, *Option3, *Option4, *Option5;
    QChartView* MSChart1;
    QLabel *LBL_TOT_QTY, *LBL_TOT_AMT;
    const trading::SalesChart& shown() const { return m_chart; }
    bool showsPie() const { return m_pie; }

protected:
    void Form_Activate() override;

private:
    void VIEW_GRAPH();

    trading::SalesChart m_chart;
    bool m_pie = false;
};
