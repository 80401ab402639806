#pragma once

#include <optional>

#include "core/paise.h"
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
// whole: "2,000" is 2000, "1500x" is none) or is below 0 writes nothing at all: the
// index of the first such box is returned, for the form to refuse it with the program's
// cell reader, which names the box and the text.
std::optional<int> writeRowBoxes(RecordSet& rows, int row, const QList<QPair<QString, QString>>& fieldTexts);

// One row's figures, a function of its rates, allowances and deductions alone (an empty
// figure counts 0): HRA_AMT and CLA_AMT in whole rupees (an exact half to the even
// neighbour; a CLA rate of 0 keeps the row's CLA amount), the gross to the paisa, the
// deductions in whole rupees and the net, the gross rounded whole less the deductions.
// The screen, the month's save and so every print of the month take these figures.
struct SalaryFigures
{
    qint64 hra = 0;
    qint64 cla = 0;
    qint64 grossPaise = 0;
    qint64 deductions = 0;
    qint64 net = 0;
};
SalaryFigures salaryFigures(const RecordSet& rows, int row);

// The total basic the row's parts give: its BASIC and its 50 % OF BASIC to the paisa
// (an empty part counts 0). None when the row holds neither part: such a row carries
// only its total, and keeps it.
std::optional<money::Paise> totalOfParts(const RecordSet& rows, int row);

// Writes figures into the row's HRA_AMT, CLA_AMT, GROSS, TOTAL_DEDUCT and NET_AMOUNT.
void writeFigures(RecordSet& rows, int row, const SalaryFigures& f);
// Writes the row's own figures: its total basic made what its parts give (totalOfParts),
// then writeFigures of salaryFigures. True when work days and leave exceed `days` (the row is still worked out).
bool recalculateRow(RecordSet& rows, int row);
// Every row worked out, as SAVE stores them.
void recalculateRows(RecordSet& rows);

} // namespace payroll
