#pragma once

#include "common/firm/working.h"
#include "core/record_set.h"
#include "core/result.h"
#include "payroll/sheet/pay_print.h"
#include "platform/report/designer.h"

#include <QSqlDatabase>

// The payroll prints made ready to show: each starts from its layout as stored, bound to
// the rows selected for it, with its heading lines and the institution's texts it is
// handed (`firm`, the screen's firm texts) set.
namespace payroll {

// The salary statement, the payslips, the bank schedule and the deduction statements.
// Each payslip says under its net the employee's PF and ESI shares the month's save
// worked out: the sheet pays the gross less the typed deductions, so they are deducted
// outside it. The salary statement's footer says so for the month's sums, and names the
// employees paid for the whole month with days neither worked nor on leave (absent days
// are not deducted); each such payslip says it under its net.
Result<report::Designer> payReport(PayReport report, const RecordSet& rows, const PaySelection& s,
                                   const FirmTexts& firm);

// The rows with the figures the salary statement, the payslip and FORM 3A print beside
// the stored ones: the basic the month paid (`paid_basic`: its month's basic, a joiner's
// days worked), the net's rounding (`round_off`: GROSS - TOTAL DEDUCTION + it is NET),
// the allowances FORM 3A prints in one column (`other_allow`: other allowance, W.A.,
// C.A., conveyance and previous dues) and the payslip's caption of its basic
// (`basic_words`). A previous due of 0 prints as none, as an empty one does.
RecordSet withSheetFigures(const RecordSet& rows);
// The rows with the payslip's line of the shares (`shares_note`): "PF 2,160.00 and ESI
// 135.00 worked out, not deducted on this sheet"; empty for a row with neither share.
RecordSet withSharesNote(const RecordSet& rows);

// FORM 3A's register: the permanent employees' rows of the month in code order, with
// the sheet's figures (withSheetFigures), the PF group's total (`pf_total`, employer's
// and employee's shares), the deductions the net takes besides income tax and the other
// adjustment (`other_deduct`), and the month's basic as it paid its basic and its DA
// (`month_basic`, `month_da`) and their total with CLA and IR (`basic_total`), so that a
// row adds across to its grand total. Its print
// carries the salary statement's footer notes.
Result<RecordSet> registerRows(QSqlDatabase db, const QString& yearText, const QString& month);
// The register print, with the insurance columns when `esi`.
Result<report::Designer> registerReport(bool esi, const RecordSet& rows, const QString& yearText,
                                        const QString& month, const FirmTexts& firm);

} // namespace payroll
