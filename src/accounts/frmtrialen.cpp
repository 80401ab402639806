/*
 * Lists the accounts of one group and keeps that group from the fill, so PRINT and EXPORT still
 * name it after SelGroup has moved on.
 */
#include "accounts/frmtrialen.h"

#include "accounts/trial_layout.h"
#include "common/appstate.h"
#include "db/database.h"

using trialreport::View;

FRMTRIALEN::FRMTRIALEN() : ReportForm(Name, trialscreen::config(View::OneGroup)) {}

Result<reporttable::Report> FRMTRIALEN::fill()
{
    const AppState& a = app();
    m_group = a.SelGroup;
    return trialreport::oneGroup(db::data(), a.YearCode, trialscreen::period(), m_group);
}

void FRMTRIALEN::rowEnter(int row) { trialscreen::openLedger(MF2->text(row, 0)); }

void FRMTRIALEN::Command1_Click()
{
    // The period is asked for anew here, while the group is the one the last fill kept.
    printGrid(trialreport::printout(app().CompName, trialscreen::period(), m_group));
}

void FRMTRIALEN::Command2_Click()
{
    exportGrid(QStringLiteral("ASTRAIL.xlsX"),
               trialreport::sheetHeadings(View::OneGroup, app().CompName, trialscreen::period(), m_group));
}
