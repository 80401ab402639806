#pragma once

#include <optional>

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
// An empty box leaves its field as it was. A box text that is not an amount (read
// whole: "2,000" is 2000, "1500x" is none) writes nothing at all: the index of the
// first such box is returned, for the form to refuse it with rowBoxRefusal.
std::optional<int> writeRowBoxes(RecordSet& rows, int row, const QList<QPair<QString, QString>>& fieldTexts);
QString rowBoxRefusal(const QString& caption, const QString& text);

// Works out HRA_AMT and CLA_AMT (whole rupees, an exact half to the even neighbour),
// GROSS (to the paisa), TOTAL_DEDUCT (whole rupees) and NET_AMOUNT (the gross rounded
// whole less the deductions). A figure whose operands are not all there keeps its
// value; a CLA rate of 0 keeps CLA_AMT. True when work days and leave exceed `days`
// (the row is still worked out).
bool recalculateRow(RecordSet& rows, int row);

} // namespace payroll
