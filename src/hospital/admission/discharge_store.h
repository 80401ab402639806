#pragma once

#include "core/result.h"
#include "db/tx.h"
#include "hospital/admission/discharge.h"
#include "hospital/staged_report.h"

#include <QString>

// The discharge summary's store (PERH_DT texts, PERH_MD medicines of the year) and its
// print staging (TEMPH_DT of PRINT.db) for the named reports REPORTD (A5) and REPORTD6 (A4).
namespace hospital {

// Who saved or printed the summary; stored with every row.
struct SummaryUser
{
    QString name, type;
};

// Replaces every row of the summary's IPD number, as one step of the caller's unit of
// work: the title and text rows of each section with text (t_code 2n-1 and 2n for
// section n), and one row per listed medicine (t_code 1, 2, ...). Refused with
// summaryRefusal's text, writing nothing. The rows are written with withFills' boxes.
// A failing statement leaves the earlier save as it was.
Status saveDischargeSummary(db::Tx& tx, int yearCode, const DischargeSummary& summary, const SummaryUser& user);

// Texts the staging repeats on every row besides the summary's own.
struct SummaryStageTexts
{
    QString compName, compAdd2, compAdd3, compAdd4;
    QString qrFolder; // the folder of the admissions' QR pictures (D_QR_LO)
};

// Empties TEMPH_DT, then, unless the summary is refused, writes the title and text row
// of each section with text, then the medicines heading (12, "MEDICINE") and one row per
// listed medicine (13, 14, ...: its row text empty, the medicine, dose and days in
// MED_NAME, MED_DOSE and MED_DAYS, printed as columns), inside tx (a
// unit of work on db::print()). A refusal is no failure: the caller commits the emptied
// table, shows the refusal and prints nothing. Fails only for a statement the database
// refuses.
struct StagedSummary
{
    int rows = 0;
    QString refusal; // summaryRefusal's text; empty when the summary was staged
};
Result<StagedSummary> stageDischargeSummary(db::Tx& tx, const DischargeSummary& summary, const SummaryUser& user,
                                            const SummaryStageTexts& texts);

// "REPORTD" when the report type setting is 1 or more, "REPORTD6" otherwise; the
// bottom margin is the settings' footer margin (DFTM).
StagedReport summaryReport(int reportType, double bottomMargin);

} // namespace hospital
