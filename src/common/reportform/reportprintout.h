#pragma once

#include "common/printout/textprintout.h"

#include <QList>
#include <QString>
#include <QStringList>

// A report grid as a text printout: the report layout of the text printout frame that
// the trial balances and the reports after them share. The first column is as wide as
// its longest text, every other column 15 characters; W = 18 x columns + first width
// - 15 is the width the firm's name, the title and the period are centred over, and
// every rule, row, framed blank and dashed line is W + 3 long after a 10-blank margin.
// Each page opens with the heading block (firm, title, period, the sub-heading, the
// column headings between rules) and takes 25 rows; the rows end at the first one
// whose first column is blank; a row reading "TOTAL" stands between two rules; the
// closing line and a rule end the report.
namespace reportprintout {

struct Print
{
    QString company;
    QString title;
    QString period;     // centred as it stands ("From 01/04/2024 to 31/03/2025")
    QString subHeading; // written as it stands, not centred
    QStringList headings;
    // The grid's rows below the headings, each its cells after the serial number.
    QList<QStringList> rows;
    // The closing line's cells, laid out as a total line ("TOTAL" and the total
    // labels); empty for none.
    QStringList closing;
    // Every row is written, a blank first column too, and the first column is measured
    // over them all (a statement whose lines may leave one side empty).
    bool everyRow = false;
    // The columns a row prints: 14 after the serial number, or every column of a wider
    // report (a register whose last column would otherwise be lost).
    int mostColumns = 14;
};

// The frame's values for this report: first column as wide as the rows measure (the
// longest first-column text above the first empty one).
textprintout::Layout layout(const Print& print);

// The printout's lines.
QStringList lines(const Print& print);

} // namespace reportprintout
