#pragma once

#include "common/firm/working.h"
#include "common/firm/rptsettings.h"
#include "core/paise.h"
#include "core/record_set.h"
#include "core/result.h"
#include "db/tx.h"
#include "hospital/opd/opd_bill.h"
#include "platform/report/report.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

// The OPD bill's print: a bill value (the one saved, or a stored one loaded again) is
// staged in TEMP_SALES of PRINT.db, then a named report reads the staged rows and prints
// on the report printer of the settings.
namespace hospital {

// Texts the staging repeats on every row besides the bill's own.
struct StageTexts
{
    QString compName, compAdd2, compAdd3, compAdd4;
    // An amount given in paise in words, without "Rupees" and "only".
    std::function<QString(qint64 paise)> amountWords;
};

// Whether the bill prints with grid row 1, the doctor's consultancy line.
enum class Consultancy { Printed, LeftOut };

// The figures a page prints, so that its net, its "Paid" and its words agree with the
// lines it shows. With every line: the bill's net amount and what was paid. Without the
// consultancy line: the total of the lines printed, and the part of the payment those
// lines take (what was paid, at most their total).
struct OpdPageFigures
{
    money::Paise net;
    money::Paise paid;
    // The figures the net is made of, printed above it so that the page adds up: the
    // total of the lines printed, the discount, the extra amount and the round off
    // (without the consultancy line: the lines' total alone); the dues, the net less the
    // payment.
    money::Paise total;
    money::Paise discount;
    money::Paise extra;
    money::Paise rounding;
    money::Paise dues() const { return net - paid; }
    bool operator==(const OpdPageFigures&) const = default;
};
OpdPageFigures opdPageFigures(const OpdBill& bill, Consultancy consultancy);

// Empties TEMP_SALES and writes one row per bill line, the header and footer repeated
// on every row, inside tx (a unit of work on db::print()). The lines the save stores
// (isStoredLine) are staged from grid row 1 (Printed) or row 2 (LeftOut), each under
// its grid row number; an empty line is passed over. Every row carries the page's
// figures (opdPageFigures) and the words of its net. Fails, staging nothing, for a bill
// without a date or a statement the database refuses.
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
