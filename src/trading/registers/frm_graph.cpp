/*
 * Draws the monthly sales chart and its two totals from the shared register filter and the state
 * of four option buttons. Both ways to a drawing, a click on an option and the form's activation,
 * end in VIEW_GRAPH, which reads the figures again, builds a new chart and swaps it into the view.
 * The last data read and the bar or pie choice stay in members between drawings.
 */
#include "trading/registers/frm_graph.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "db/database.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "trading/registers/register_filter.h"

#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QPieSeries>
#include <QRadioButton>

namespace {

const QColor OptionBack(128, 128, 255);

QRadioButton* option(QGroupBox* frame, const char* name, const char* caption, double top)
{
    auto* b = new QRadioButton(QLatin1String(caption), frame);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(twips::rect(360, top, 1815, 255));
    QFont f = controls::sansSerif(8.25, true);
    b->setFont(f);
    b->setStyleSheet(QStringLiteral("color: white;"));
    return b;
}

QGroupBox* frame(QWidget* parent, const char* name, double top)
{
    auto* g = new QGroupBox(QStringLiteral("CHART TYPE"), parent);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(twips::rect(0, top, 2295, 1215));
    g->setStyleSheet(QStringLiteral("QGroupBox { background-color: %1; }").arg(OptionBack.name()));
    return g;
}

} // namespace

FRM_GRAPH::FRM_GRAPH() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("GRAPH"));
    QGroupBox* frame1 = frame(this, "Frame1", 240);
    QGroupBox* frame2 = frame(this, "Frame2", 1920);
    // Radio buttons exclude each other within one parent, so the two frames keep the chart type
    // and the OPD/IPD choice independent. No button starts checked.
    Option2 = option(frame1, "Option2", "BAR GRAPH", 360);
    Option3 = option(frame1, "Option3", "PIE CHART", 840);
    Option5 = option(frame2, "Option5", "OPD", 360);
    Option4 = option(frame2, "Option4", "IPD", 840);
    MSChart1 = new QChartView(this);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    MSChart1->setGeometry(twips::rect(2400, 120, 14415, 8175));
    LBL_TOT_QTY = controls::label(this, "LBL_TOT_QTY", QString(), {11880, 8520, 5055, 375}, controls::sansSerif(13.5));
    LBL_TOT_AMT = controls::label(this, "LBL_TOT_AMT", QString(), {11880, 9120, 5055, 495}, controls::sansSerif(13.5));
    // clicked comes from the user's click and not from setChecked, which is why Form_Activate has
    // to call VIEW_GRAPH itself. It also comes for a button already checked, so such a click reads
    // and draws again.
    for (QRadioButton* b : {Option2, Option3, Option4, Option5})
        connect(b, &QRadioButton::clicked, this, [this] { VIEW_GRAPH(); });
    closesOnEscape();
}

void FRM_GRAPH::Form_Activate()
{
    setTwipsGeometry(100, 100, 19500, 10500);
    // Selecting OPD draws as its click does; an OPD already selected keeps its chart.
    if (Option5->isChecked())
        return;
    Option5->setChecked(true);
    VIEW_GRAPH();
}

void FRM_GRAPH::VIEW_GRAPH()
{
    // Cleared before the read, so after a failed one the totals are empty while the earlier chart
    // stays on view.
    LBL_TOT_QTY->clear();
    LBL_TOT_AMT->clear();
    const trading::RegisterFilter f = trading::sharedRegisterFilter();
    auto chart = trading::salesChart(db::data(), working(*this).YearCode, Option5->isChecked(), f.party, f.item);
    if (!chart) {
        MessageBox::show(QStringLiteral("THE CHART WAS NOT READ: ") + chart.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    m_chart = std::move(*chart);
    // With neither option checked m_pie keeps its value, which starts as false and so gives bars.
    if (Option2->isChecked())
        m_pie = false;
    else if (Option3->isChecked())
        m_pie = true;

    auto* c = new QChart;
    c->setTitle(m_chart.title);
    c->legend()->show();
    if (m_pie) {
        auto* pie = new QPieSeries;
        for (const trading::ChartMonth& m : m_chart.months)
            pie->append(m.label, m.drawn());
        c->addSeries(pie);
    } else {
        auto* bars = new QBarSeries;
        for (const trading::ChartMonth& m : m_chart.months) {
            // Each month is a set of its own with one value, which gives it its own colour and
            // legend entry.
            auto* set = new QBarSet(m.label);
            *set << m.drawn();
            bars->append(set);
        }
        bars->setName(m_chart.rowLabel);
        c->addSeries(bars);
        // The default axes are made from the series already in the chart, so this must follow
        // addSeries.
        c->createDefaultAxes();
    }
    // setChart hands the previous chart back to the caller's ownership, so its pointer is taken
    // before the swap and deleted after it; otherwise each drawing would leak a chart.
    QChart* old = MSChart1->chart();
    MSChart1->setChart(c);
    delete old;
    LBL_TOT_QTY->setText(m_chart.qtyLabel);
    LBL_TOT_AMT->setText(m_chart.amountLabel);
}
