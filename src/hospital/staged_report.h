#pragma once

#include "common/firm/rptsettings.h"
#include "core/record_set.h"
#include "core/result.h"
#include "platform/report/report.h"

#include <QSqlDatabase>
#include <QString>

// A named report over a print staging table of PRINT.db, laid out with the settings'
// margins and printed on the settings' report printer. The receipt and the discharge
// summary print through it; each names its report, its table and its bottom margin.
namespace hospital {

struct StagedReport
{
    QString name;         // the layout ":/reports/<name>.json"
    QString table;        // the staging table it reads, rows in the order staged
    double bottomMargin;  // twips
};

// The staged rows in their order.
Result<RecordSet> stagedRows(QSqlDatabase printDb, const QString& table);

// The report laid out over the staged rows: top, left and right margins from the
// settings, the bottom margin the report's own, each rounded half to even. Fails for a
// report the program does not hold or rows that cannot be read.
Result<report::PageModel> stagedPages(const StagedReport& report, QSqlDatabase printDb, const RptSettings& settings,
                                      const report::Captions& captions);

// Prints the report on the printer the settings name (D_KOT_PRINTER), matched exactly,
// letter case included; that printer becomes the current printer. With no installed
// printer of that name (an empty name too) nothing is printed and the failure says so.
Status printStaged(const StagedReport& report, QSqlDatabase printDb, const RptSettings& settings,
                   const report::Captions& captions);

} // namespace hospital
