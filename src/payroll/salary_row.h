#pragma once

#include "core/record_set.h"

#include <QList>
#include <QPair>
#include <QString>

// ENTRY CONFIRMED on the salary entry: the row boxes written into the working row, and
// the row's allowances, gross, deductions and net worked out again, exactly in paise.
namespace payroll {

// The message of a row whose work days and leave exceed the days of its month.
inline const char* const WorkDaysMessage = "work days +leave is more than dys of month please correct it";

// The row boxes and the field each is written into, in the order they are written.
// A box text that is not a number leaves its field as it was.
void writeRowBoxes(RecordSet& rows, int row, const QList<QPair<QString, QString>>& fieldTexts);

// Works out HRA_AMT and CLA_AMT (whole rupees, an exact half to the even neighbour),
// GROSS (to the paisa), TOTAL_DEDUCT (whole rupees) and NET_AMOUNT (the gross rounded
// whole less the deductions). A figure whose operands are not all there keeps its
// value; a CLA rate of 0 keeps CLA_AMT. True when work days and leave exceed `days`
// (the row is still worked out).
bool recalculateRow(RecordSet& rows, int row);

} // namespace payroll
