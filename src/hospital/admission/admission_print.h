#pragma once

#include "common/firm/working.h"
#include "common/firm/rptsettings.h"
#include "core/record_set.h"
#include "core/result.h"
#include "db/tx.h"
#include "hospital/admission/admission.h"
#include "platform/report/report.h"

#include <QSqlDatabase>
#include <QString>

// The admission form's print: the admission on the screen (saved or not) is staged in
// temp_agen and temp_ageno of PRINT.db, then the named report REPORTIPD (A5) or
// REPORTIPD6 (A4) reads the two rows and prints on the report printer of the settings.
namespace hospital {

// Empties both staging tables and writes the admission's two rows, inside tx (a unit of
// work on db::print()). The staged IPD number is the series without its outer blanks
// followed by the number without leading blanks ("A/" and 15 give "A/15"). A date that
// is not a date stages today's; a bed that is a number is staged as its single-precision
// text ("007" as 7), another bed as typed.
Status stageAdmission(db::Tx& tx, const Admission& a, const QString& invSeries, const FirmTexts& firm);

// "REPORTIPD" when the report type setting is 1 or more, "REPORTIPD6" otherwise.
QString admissionReportName(int reportType);

// The staged admission as the report reads it: the temp_agen row with its temp_ageno
// row (the O_ columns) joined by the staged IPD number.
Result<RecordSet> stagedAdmission(QSqlDatabase printDb);

// The report over the staged rows with the settings' margins (the general bottom margin).
Result<report::PageModel> admissionPages(QSqlDatabase printDb, const RptSettings& settings);
// Prints it on the settings' report printer; nothing is printed without that printer.
Status printAdmissionForm(QSqlDatabase printDb, const RptSettings& settings);

} // namespace hospital
