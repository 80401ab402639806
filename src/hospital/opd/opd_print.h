#pragma once

#include "common/appstate.h"
#include "common/rptsettings.h"
#include "core/record_set.h"
#include "core/result.h"
#include "db/tx.h"
#include "hospital/opd/opd_bill.h"
#include "platform/report/report.h"

#include <QSqlDatabase>
#include <QString>

// The OPD bill's print: the bill on the screen is staged in TEMP_SALES of PRINT.db,
// then a named report reads the staged rows and prints on the report printer of the
// settings.
namespace hospital {

// Texts the staging repeats on every row besides the bill's own.
struct StageTexts
{
    QString compName, compAdd2, compAdd3, compAdd4;
    QString amountWords; // the net amount in words, without "Rupees" and "only"
};

// Whether the bill prints with grid row 1, the doctor's consultancy line.
enum class Consultancy { Printed, LeftOut };

// Empties TEMP_SALES and writes one row per bill line, the header and footer repeated
// on every row, inside tx (a unit of work on db::print()). The lines the save stores
// (isStoredLine) are staged from grid row 1 (Printed) or row 2 (LeftOut), each under
// its grid row number; an empty line is passed over. LeftOut puts the running total of the
// staged amounts where the net and the amount paid go. Fails, staging nothing, for a
// bill without a date or a statement the database refuses.
Status stageOpdBill(db::Tx& tx, const OpdBill& bill, const StageTexts& texts,
                    Consultancy consultancy = Consultancy::Printed);

enum class OpdReport { Bill, Slip };
// The named report: "RPTOPD" / "RPTSLIP" (A5) when the report type setting is 1 or
// more, "RPTOPD6" / "RPTSLIP6" (A4) otherwise.
QString opdReportName(OpdReport report, int reportType);

// The staged rows in their order.
Result<RecordSet> stagedOpdRows(QSqlDatabase printDb);

// The firm's heading lines as the reports' run-time captions CompName, CompAdd2..4.
report::Captions firmCaptions(const FirmTexts& firm);

// The named report laid out over the staged rows, with the settings' margins (top,
// OPD bottom, left, right; a fraction of a twip rounded half to even). Fails for a
// report the program does not hold or rows that cannot be read.
Result<report::PageModel> opdPages(const QString& reportName, QSqlDatabase printDb,
                                   const RptSettings& settings, const report::Captions& captions);

// Prints the named report on the printer the settings name for it (D_KOT_PRINTER),
// matched exactly, letter case included; that printer becomes the current printer.
// With no installed printer of that name (an empty name too) nothing is printed and
// the failure says so.
Status printOpdReport(const QString& reportName, QSqlDatabase printDb, const RptSettings& settings,
                      const report::Captions& captions);

} // namespace hospital
