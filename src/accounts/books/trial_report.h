#pragma once

#include "common/reportform/reportprintout.h"
#include "common/reportform/sheetexport.h"
#include "common/reportform/reporttable.h"
#include "core/result.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <cstdint>

// The trial balance's three views as their forms show, print and export them: by
// account group, every account, and the accounts of one group. The figures come from
// the trial balance queries; this turns them into the report tables, heading texts and
// totals, the printout's and the workbook's inputs, and the designer's rows.
namespace trialreport {

// The period as the date dialog's boxes hold it (DD/MM/YYYY, as typed).
struct Period
{
    QString from, to;
    // The end date the sums run to; invalid when the box holds no date.
    QDate end() const;
};

enum class View { GroupWise, AllAccounts, OneGroup };

// A view for the period, of the working year's tables (the one-group view lists
// `group`). The group-wise view first stamps every account's group into its ledger
// rows. Each gives its headings, its rows (the group or account with its balance in
// DEBIT or CREDIT), the "DIFFERENCE IN OB" row when the totals differ by a paisa or
// more (both total labels then show the larger total), else a blank row, then "END";
// the one-group view never has a difference row. An end box that holds no date counts
// no posting.
Result<reporttable::Report> report(QSqlDatabase db, int16_t year, View view, const QString& company,
                                   const Period& period, const QString& group = {});

// The grid's column headings: "ACCOUNT GROUP" over the groups, "ACCOUNT NAME" over the
// accounts of the other two views.
QStringList headings(View view = View::GroupWise);

// The heading texts over the grid: the firm's line, the title and the period line of
// each view (the one-group view names its group).
QString firmLine(View view, const QString& company);
QString titleLine(View view, const QString& company);
QString periodLine(View view, const Period& period, const QString& group = {});

// The printout's inputs besides the grid and the total labels: "TRAIL BALANCE", the
// period "From <start> to <end>" and the sub-heading, "ALL GROUP" or the group as held.
reportprintout::Print printout(const QString& company, const Period& period, const QString& subHeading);

// The workbook's heading cells of each view.
QList<sheetexport::HeadingText> sheetHeadings(View view, const QString& company, const Period& period,
                                               const QString& group = {});

} // namespace trialreport
