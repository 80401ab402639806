#pragma once

#include "core/result.h"
#include "db/tx.h"
#include "platform/report/designer.h"
#include "reportcard/card.h"

#include <QHash>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <optional>

// The second part of the report card: thirty co-scholastic lines, each an indicator name
// (TXTWn), a descriptive text and a grade. Line n is slot (i, t): i = n, t = 1 for lines
// 1 to 15; i = n - 15, t = 2 for lines 16 to 30; the slot's boxes are TXTWi_Dt and
// TXTWi_Gt and its cells Wi_Dt and Wi_Gt. The names and descriptive texts are one
// template row (RESULTM) for every student; the grades and texts of the student travel
// in the co-scholastic cells. Boxes are keyed here by their names in capitals.
namespace reportcard {

// A descriptive text that makes its line a heading line: its grade cell reads "Grade".
inline const QString HeadingText = QStringLiteral("Descriptive Indicator");

using Boxes = QHash<QString, QString>;

// Per slot i = 1..15, t = 1..2 the descriptive and grade boxes (the 30 name boxes are
// TXTW1 ... TXTW30).
QStringList descriptiveBoxes(); // TXTW1_D1, TXTW1_D2 ... TXTW15_D2
QStringList gradeBoxes();       // TXTW1_G1, TXTW1_G2 ... TXTW15_G2
// The spelling of a box on the form: two are in small letters (txtw10, txtw10_g2).
QString boxSpelling(const QString& box);

// The texts the boxes start with.
Boxes designTexts();

// The template row, by column name in capitals; none when RESULTM holds no row. Fails
// when RESULTM could not be read.
using Template = QHash<QString, QVariant>;
Result<std::optional<Template>> readTemplate(QSqlDatabase db);
// Gives every row of RESULTM the thirty names and thirty descriptive texts of the boxes;
// with no row it inserts the one row.
Status updateTemplate(db::Tx& tx, const Boxes& boxes);

// The load of the form: the template's names and texts into the boxes (a Null column
// leaves its box), a heading line's grade cell set to "Grade", an ordinary line's
// descriptive cell to the template's text; then the cells into the grade and
// descriptive boxes (a slot whose descriptive column is Null keeps its box).
void loadSecondPart(const std::optional<Template>& row, CoScholCells& cells, Boxes& boxes);

// BACK TO  IST PART: every grade and descriptive box into its cell, an empty box as " ".
CoScholCells handBack(const Boxes& boxes);

// RPTRESULT2 with its 73 captions from the boxes: row n's indicator from TXTWn, its grade
// and descriptive indicator from the slot's boxes; the heading rows 5, 10, 17 and 22
// carry their indicator alone.
Result<report::Designer> secondPage(const Boxes& boxes);

} // namespace reportcard
