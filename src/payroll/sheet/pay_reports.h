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

// The rows with the payslip's line of the shares (`shares_note`): "PF 2,160.00 and ESI
// 135.00 worked out, not deducted on this sheet"; empty for a row with neither share.
RecordSet withSharesNote(const RecordSet& rows);

// FORM 3A's register: the permanent employees' rows of the month in code order, with
// the PF group's total (`pf_total`, employer's and employee's shares) and the deductions
// the net takes besides income tax and the other adjustment (`other_deduct`). Its print
// carries the salary statement's footer notes.
Result<RecordSet> registerRows(QSqlDatabase db, const QString& yearText, const QString& month);
// The register print, with the insurance columns when `esi`.
Result<report::Designer> registerReport(bool esi, const RecordSet& rows, const QString& yearText,
                                        const QString& month, const FirmTexts& firm);

} // namespace payroll
