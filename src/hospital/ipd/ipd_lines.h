#pragma once

#include "hospital/ipd/ipd_bill.h"

#include <QDate>
#include <QList>
#include <QString>

// The rules of the IPD bill's grid and entry row that need no window: which grid rows
// are bill lines, the bill total, the footer figures, the line-date check and the end
// of a charge period.
namespace hospital {

// A grid row that is a line of the bill, its cells read as numbers. The date, the
// department code and the department name of a row that leaves them empty are those
// of the closest row above that had one (none: invalid date, empty texts).
struct CountedLine
{
    int row = 0;       // the grid row, from 1
    QDate date;
    QString time;
    QString description;
    double qty = 0;       // the leading number; 1 when it is below 0
    money::Paise rate;    // the leading number when above 0, else 0
    money::Paise amount;  // NUMCamt of the cell, to the paisa, when its leading number is above 0, else 0
    QString deptCode;
    QString deptName;
    QString feeMode{}; // the row's own fee mode (the edit screen's FM)
    bool operator==(const CountedLine&) const = default;
};

// The rows that are lines of the bill: a row counts when its own amount or department
// code begins with a number above 0 or its own department name is filled. A row that
// does not count is passed over, and the rows below it still count, so the total, the
// stored lines, the postings and the print all cover the lines the grid shows.
QList<CountedLine> countedLines(const QList<IpdLine>& grid);

// The bill total: the sum of the counted lines' amounts.
money::Paise ipdTotal(const QList<IpdLine>& grid);

// The footer figures of the bill: total of the counted lines, discount (total times
// percent over 100, to the paisa), net (money::billNet with the fine as the extra
// amount), the payment (the receipts of the stay) and the dues.
IpdFigures ipdFigures(const QList<IpdLine>& grid, double discountPercent, double fine, money::Paise payment);
// The same figures over lines already chosen (the edit screen chooses its own).
IpdFigures linesFigures(const QList<CountedLine>& lines, double discountPercent, double fine, money::Paise payment);

// A stored figure that its box is typed as a number ("Disc %", "FINE") shown in that box
// with every digit it holds (33.333, 0.4, 1234567.5), so that saving it unchanged keeps it.
QString storedFigureText(double value);

// The line-date check of the entry row on the box's "dd/mm/yyyy" text: "" when it is a
// date after the year 2000, else the message to show.
inline const QString DateHasBlank = QStringLiteral("INVALID DATE PLEASE ENTER DATE (DD/MM/YYYY)");
inline const QString DateNotTenDigits = QStringLiteral("DATE MUST BE 10 DIGIT");
inline const QString DateInvalid = QStringLiteral("INVALID DATE");
QString DTCH(const QString& boxText);

// A charge period of `count` months from `start`: it ends on the last day of the
// calendar month count - 1 months after the start month (count 1: the start month's
// last day); a count of 0 or less ends it the day before the start. The amount is the
// charge once for the fee mode "Y", else count times the charge.
struct ChargePeriod
{
    QDate end;
    double amount = 0;
};
ChargePeriod dtcalto(const QDate& start, int count, const QString& feeMode, double charge);

} // namespace hospital
