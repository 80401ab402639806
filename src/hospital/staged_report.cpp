#include "hospital/staged_report.h"

#include "core/numtext.h"
#include "db/recordset.h"
#include "db/sql.h"
#include "platform/print/printerlist.h"

namespace hospital {

Result<RecordSet> stagedRows(QSqlDatabase printDb, const QString& table)
{
    const db::TableRef t = db::TableRef::print(table);
    // A plain scan of a staging table returns its rows in the order they were staged.
    const auto rows = db::select(printDb, t, {});
    if (!rows.ok())
        return rows.status();
    return db::toRecordSet(printDb.record(t.name()), *rows);
}

Result<report::PageModel> stagedPages(const StagedReport& report, QSqlDatabase printDb, const RptSettings& settings,
                                      const report::Captions& captions)
{
    auto layout = report::loadLayout(QStringLiteral(":/reports/%1.json").arg(report.name));
    if (!layout.ok())
        return Status::failure(QStringLiteral("The report %1 cannot be loaded: %2")
                                   .arg(report.name, layout.status().error()));
    const auto rows = stagedRows(printDb, report.table);
    if (!rows.ok())
        return rows.status();
    auto twips = [](double v) { return int(numtext::roundHalfEven(v)); };
    layout->marginTop = twips(settings.DTPM);
    layout->marginBottom = twips(report.bottomMargin);
    layout->marginLeft = twips(settings.DLFM);
    layout->marginRight = twips(settings.DRTM);
    return report::paginate(*layout, *rows, captions);
}

Status printStaged(const StagedReport& report, QSqlDatabase printDb, const RptSettings& settings,
                   const report::Captions& captions)
{
    const QString printer = settings.D_KOT_PRINTER;
    if (printer.isEmpty() || !printers().deviceNames().contains(printer))
        return Status::failure(QStringLiteral("The printer \"%1\" is not installed: %2 was not printed.")
                                   .arg(printer, report.name));
    const auto pages = stagedPages(report, printDb, settings, captions);
    if (!pages.ok())
        return pages.status();
    printers().selectPrinter(printer);
    if (!report::print(*pages, printer, report.name))
        return Status::failure(QStringLiteral("%1 was not printed on \"%2\".").arg(report.name, printer));
    return Status::success();
}

} // namespace hospital
