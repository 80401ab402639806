/*
 * Sets up the shared report form for the group-wise trial balance. fill() computes the report
 * afresh, while print and export take the grid as it stands and read the date dialog's period
 * again for their headings.
 */
#include "accounts/frmtrial.h"

#include "accounts/trial_layout.h"
#include "common/appstate.h"
#include "db/database.h"
#include "platform/forms/formregistry.h"

using trialreport::View;

FRMTRIAL::FRMTRIAL() : ReportForm(Name, [] {
    ReportForm::Config c = trialscreen::config(View::GroupWise);
    // The key must be in the configuration before the base form is constructed from it, so this
    // runs ahead of the form's own members and captures nothing.
    c.gridOptions.keys.insert(Qt::Key_F2, [] { forms().show(QStringLiteral("FRMTRIALDET")); });
    return c;
}())
{
}

Result<reporttable::Report> FRMTRIAL::fill()
{
    AppState& a = app();
    // Flags a drill-down left behind are cleared, so no entry form later loads a
    // document nobody handed it.
    a.RcptOpen = a.SaleOpen = a.PayOpen = a.JrnOpen = a.CtrOpen = 0;
    return trialreport::groupWise(db::data(), a.YearCode, a.CompName, trialscreen::period());
}

void FRMTRIAL::rowEnter(int row) { trialscreen::openGroup(MF2->text(row, 0)); }

void FRMTRIAL::Command1_Click()
{
    printGrid(trialreport::printout(app().CompName, trialscreen::period(), QStringLiteral("ALL GROUP")));
}

void FRMTRIAL::Command2_Click()
{
    exportGrid(QStringLiteral("ASTRAIL.xlsX"),
               trialreport::sheetHeadings(View::GroupWise, app().CompName, trialscreen::period()));
}

void FRMTRIAL::PRT() { trialscreen::showDesigner(*this); }
