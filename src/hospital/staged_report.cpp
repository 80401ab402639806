/*
 * Turns a print staging table into a laid-out or printed named report. Control runs one way:
 * stagedRows reads the table, requestFor joins the rows with the report's name, captions and
 * bottom margin, stagedPages lays that out and printStaged prints the pages. The first step that
 * fails ends the chain and its status goes back to the caller.
 */
#include "hospital/staged_report.h"

#include "common/printout/namedreport.h"
#include "db/recordset.h"
#include "db/sql.h"

namespace hospital {

Result<RecordSet> stagedRows(QSqlDatabase printDb, const QString& table)
{
    const db::TableRef t = db::TableRef::print(table);
    // A plain scan of a staging table returns its rows in the order they were staged.
    const auto rows = db::select(printDb, t, {});
    if (!rows.ok())
        return rows.status();
    // The columns are asked of the table itself, not taken from a row, so they do not depend on a
    // row having been staged.
    return db::toRecordSet(printDb.record(t.name()), *rows);
}

namespace {

Result<namedreport::Request> requestFor(const StagedReport& report, QSqlDatabase printDb,
                                        const report::Captions& captions)
{
    auto rows = stagedRows(printDb, report.table);
    if (!rows.ok())
        return rows.status();
    // The record set is moved out of rows, which is why rows is not const here.
    return namedreport::Request{report.name, std::move(rows).value(), captions, report.bottomMargin};
}

} // namespace

Result<report::PageModel> stagedPages(const StagedReport& report, QSqlDatabase printDb, const RptSettings& settings,
                                      const report::Captions& captions)
{
    const auto request = requestFor(report, printDb, captions);
    if (!request.ok())
        return request.status();
    return namedreport::pages(*request, settings);
}

Status printStaged(const StagedReport& report, QSqlDatabase printDb, const RptSettings& settings,
                   const report::Captions& captions)
{
    // Printing lays out through stagedPages, so printed pages match those a caller gets from it
    // for the same rows, and a failed read or layout sends nothing to the printer.
    const auto laidOut = stagedPages(report, printDb, settings, captions);
    if (!laidOut.ok())
        return laidOut.status();
    return namedreport::printPages(*laidOut, report.name, settings);
}

} // namespace hospital
