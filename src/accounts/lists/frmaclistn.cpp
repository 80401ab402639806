/*
 * Sets up the account list window on the shared report form and connects its actions. The
 * configuration fixes the layout once; fill supplies the rows from accountlist::report, and Enter
 * passes a row's name to the account master.
 */
#include "accounts/lists/frmaclistn.h"

#include "accounts/lists/account_list.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "db/database.h"
#include "platform/forms/formregistry.h"

namespace {

ReportForm::Config accountListConfig()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto font = controls::sansSerif(9.75, true);
    ReportForm::Config c;
    c.caption = QStringLiteral("REPORT");
    c.title = {{0, 120, 15135, 615}, font, Qt::AlignCenter, QColor(0, 64, 0)};
    c.period = {{0, 720, 15135, 495}, controls::sansSerif(9.75, false), Qt::AlignCenter, {}};
    c.grid = {240, 1200, 13935, 6975};
    // These ten columns must keep the order in which accountlist::report builds its cells, since a
    // row's texts carry no column names.
    c.gridOptions.columns = {{"NAME", 4000},      {"ALIAS/CODE", 1500}, {"GROUP", 4300},   {"OP BAL(Dr.)", 1500, right},
                             {"OP BAL(Cr.)", 1500, right}, {"MOBILE NO.", 1500}, {"EMAIL ID", 4000}, {"ADDRESS1", 3000},
                             {"ADDRESS2", 3000},  {"ADDRESS3", 3000}};
    // The totals stand under the opening columns.
    c.debitTotal = {{10300, 8400, 1500, 375}, font, right, {}};
    c.creditTotal = {{11800, 8400, 1500, 375}, font, right, {}};
    c.exportButton = {240, 8400, 1935, 375};
    c.place = [] { return QRectF(100, 600, 15000, 10000); };
    return c;
}

} // namespace

FRMACLISTN::FRMACLISTN() : ReportForm(Name, accountListConfig()) {}

// Database and year are fetched at each call and not kept from construction, so a refill uses the
// current ones.
Result<reporttable::Report> FRMACLISTN::fill() { return accountlist::report(db::data(), working(*this).YearCode); }

// The account master opens for an edit, handed no word: no form waits for the account.
void FRMACLISTN::rowEnter(int row)
{
    // Column 0 holds the account's name, which is all the master receives to find the account.
    const QString name = MF2->text(row, 0);
    // Where FRMACN is not registered, Enter does nothing.
    if (forms().has(QStringLiteral("FRMACN")))
        forms().show(QStringLiteral("FRMACN"), HandOver{.name = name});
}

void FRMACLISTN::Command2_Click()
{
    exportGrid(QStringLiteral("ASAC.xlsX"),
               {{2, 3, working(*this).CompName}, {3, 3, QStringLiteral("ACCOUNT LIST")}});
}
