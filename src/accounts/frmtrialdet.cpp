/*
 * Sets up the shared report form for the trial balance of every account. The view given to the
 * constructor, the query in fill() and the export headings must stay the same one, or columns and
 * headings no longer match the rows.
 */
#include "accounts/frmtrialdet.h"

#include "accounts/trial_layout.h"
#include "common/appstate.h"
#include "db/database.h"

using trialreport::View;

FRMTRIALDET::FRMTRIALDET() : ReportForm(Name, trialscreen::config(View::AllAccounts)) {}

Result<reporttable::Report> FRMTRIALDET::fill()
{
    // Held as const: unlike FRMTRIAL::fill, this one resets no open-document flags.
    const AppState& a = app();
    return trialreport::allAccounts(db::data(), a.YearCode, a.CompName, trialscreen::period());
}

void FRMTRIALDET::rowEnter(int row) { trialscreen::openGroup(MF2->text(row, 0)); }

void FRMTRIALDET::Command1_Click()
{
    printGrid(trialreport::printout(app().CompName, trialscreen::period(), QStringLiteral("ALL GROUP")));
}

void FRMTRIALDET::Command2_Click()
{
    exportGrid(QStringLiteral("ASTRAIL.xlsX"),
               trialreport::sheetHeadings(View::AllAccounts, app().CompName, trialscreen::period()));
}

void FRMTRIALDET::PRT() { trialscreen::showDesigner(*this); }
