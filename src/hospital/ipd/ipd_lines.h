#pragma once

#include "core/result.h"
#include "hospital/ipd/ipd_bill.h"

#include <QDate>
#include <QList>
#include <QString>

// The rules of the IPD bill's grid and entry row that need no window: a grid row's cells
// read into a line, which lines count, the bill total, the footer figures, the line-date
// check and the end of a charge period.
namespace hospital {

// A grid row's cells as an IPD bill screen shows them.
struct IpdCells
{
    QString date, time, description, qty, rate, amount, deptCode, deptName, feeMode{};
};
// How the refusals of a screen name its figure columns.
struct IpdFigureNames
{
    QString qty, rate, amount;
};

// A row's cells read once into a line: the date from its DD/MM/YYYY (or stored) text,
// none for any other text; the quantity, the rate and the amount exactly, as a typed
// figure is read ("1,250.00" is 1250, an empty cell 0, a sign kept), the rate and the
// amount to the paisa. A figure cell that is no number ("12x", "abc") or a figure past
// the largest amount refuses the row, naming the column and the text.
Result<IpdLine> readIpdCells(const IpdCells& cells, const IpdFigureNames& names);

// A line that counts, with the date and department it is stored with. The date, the
// department code and the department name of a line that has none of its own are those
// of the closest line above that had one (none: invalid date, empty texts).
struct CountedLine
{
    int row = 0;       // the line's place in the grid, from 1
    QDate date;
    QString time;
    QString description;
    double qty = 0;       // 1 when the line's is below 0
    money::Paise rate;    // 0 when the line's is below 0
    money::Paise amount;  // the line's when above 0, else 0
    QString deptCode;
    QString deptName;
    QString feeMode{}; // the row's own fee mode (the edit screen's FM)
    bool operator==(const CountedLine&) const = default;
};

// The lines of the bill: a line counts when its own amount is above 0, its own
// department code is a number above 0 or its own department name is filled. A line that
// does not count is passed over, and the lines below it still count, so the total, the
// stored lines, the postings and the print all cover the lines the grid shows.
QList<CountedLine> countedLines(const QList<IpdLine>& lines);

// The bill total: the sum of the counted lines' amounts.
money::Paise ipdTotal(const QList<IpdLine>& lines);

// The footer figures of the bill: total of the counted lines, discount (total times
// percent over 100, to the paisa), net (money::billNet with the fine as the extra
// amount), the payment (the receipts of the stay) and the dues.
IpdFigures ipdFigures(const QList<IpdLine>& lines, double discountPercent, money::Paise fine, money::Paise payment);
// The same figures over lines already chosen (the edit screen chooses its own).
IpdFigures linesFigures(const QList<CountedLine>& lines, double discountPercent, money::Paise fine,
                        money::Paise payment);

// A stored figure that is no money ("Disc %", NO OF DAYS) shown in its box or cell with
// every digit it holds (33.333, 0.4, 2.5), so that saving it unchanged keeps it.
QString storedFigureText(double value);

// The discharge time a bill holds: the time beside its discharge date; none for a
// patient still in the ward (no discharge date), whatever the time box holds, so that no
// store, screen or print tells of a discharge that did not happen.
QString dischargeTimeOf(const IpdBill& bill);

// The line-date check of the entry row on the box's "dd/mm/yyyy" text: "" when it is a
// date after the year 2000, else the message to show.
inline const QString DateHasBlank = QStringLiteral("INVALID DATE PLEASE ENTER DATE (DD/MM/YYYY)");
inline const QString DateNotTenDigits = QStringLiteral("DATE MUST BE 10 DIGIT");
inline const QString DateInvalid = QStringLiteral("INVALID DATE");
QString DTCH(const QString& boxText);

// The last day of a charge period of `days` days from `start`, the start day counting
// as the first: start + days - 1 (3 days from 20/12/2026 end on 22/12/2026); a part of a
// day counts as a day (1.5 days end the day after the start). None for a count not above 0.
QDate dtcalto(const QDate& start, double days);

} // namespace hospital
