#pragma once

#include "core/result.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The lists of saved OPD bill lines that the OPD screen's search panel shows: one row
// per line, the eight columns after the line number as texts.
namespace hospital {

// The panel's columns: headings and widths in twips, the line-number column first.
struct OpdSearchColumn
{
    const char* heading;
    int widthTwips;
};
inline constexpr OpdSearchColumn OpdSearchNumberColumn{"SL", 500};
inline constexpr OpdSearchColumn OpdSearchColumns[] = {
    {"DATE", 1500},       {"OPD NO", 1500},       {"PATIENT NAME", 3500}, {"CHARGES DETAILS", 3500},
    {"QTY", 1500},        {"UNIT PRICE", 1500},   {"DOCTOR NAME", 3000},  {"MOBILE NO", 1900}};
// The column that holds a bill's number on its first line.
inline constexpr int OpdSearchNumberAt = 1;

using SearchRows = QList<QStringList>;

// Lines become rows in the order given. The first line of each bill (a number other
// than the line before's) fills every column: the date "dd-mm-yyyy" (a stored text
// that is no date as it stands), the remark (a single blank when there is none; a
// cancelled bill shows its mark "CANCELLED"), three blanks and the number, the
// patient, the charge, the quantity "#,##,###.00" with a blank and its unit, the rate
// "#,##,###.00", the doctor and the mobile; a further line of the bill fills the
// charge, quantity and rate only.

// Every line of the bills dated `day`, the newest bill first, each bill's lines in
// their order.
Result<SearchRows> opdDayList(QSqlDatabase db, int yearCode, const QDate& day);
// Every line of the year's bills, the newest bill (the highest number) first, each bill's
// lines in their order, as many lines as `rows` holds: a bill whose lines would not all
// fit is left out, with the older ones.
Result<SearchRows> opdYearList(QSqlDatabase db, int yearCode, int rows);
// The lines of the bill of that number (none for a number not above 0).
Result<SearchRows> opdByNumber(QSqlDatabase db, int yearCode, qint64 billNo);
// The lines whose patient name begins with `prefix` (trailing blanks of the prefix
// ignored, letter case ignored for every letter ("ém" finds "ÉMILE"), the prefix
// counted in characters (an emoji is one), every character taken as itself: "%" and
// "'" too).
// An empty prefix (or blanks alone) lists nothing.
Result<SearchRows> opdByName(QSqlDatabase db, int yearCode, const QString& prefix);
// The lines whose mobile number begins with `mobile` (the whole number or its first
// digits), blanks around it ignored; an empty box finds the bills saved without one.
Result<SearchRows> opdByMobile(QSqlDatabase db, int yearCode, const QString& mobile);

// The bill number of a row's OPD NO cell: the whole number the cell ends with, after
// its remark; 0 for a further line of a bill or an empty row.
qint64 opdNumberInCell(const QString& cell);

} // namespace hospital
