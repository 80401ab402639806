#pragma once

#include "common/reportform/reporttable.h"
#include "common/reportform/sheetexport.h"
#include "core/result.h"
#include "trading/registers/gst_register.h"

#include <QDate>
#include <QSqlDatabase>

// The cancelled bills list: the year's SALES_CAN lines of a period (both days included):
// the cancelled OPD bills and the deleted counter bills, a bill's lines being those of
// one cancellation. Bills from the highest number down, each bill's lines under its first row and a TOTAL
// row after every bill (the last one included); then one empty row, the closing band,
// GRAND TOTAL, the summary of the cancelled quantity and amount per item of the year's
// SCHEEM_F (items whose two sums are above 0), its TOTAL, NET AMOUNT and END. A party,
// when given, narrows the bills and the summary to its lines (letter case ignored).
namespace trading {

struct CancelledList
{
    QString fromText, toText; // the period as the heading shows it (01-Apr-2024)
    reporttable::Table table; // rows from grid row 1
    QList<qint64> billNos;    // per row: the OPD bill a bill's first row names, else 0
};

Result<CancelledList> cancelledBills(QSqlDatabase db, int yearCode, const QDate& from, const QDate& to,
                                     const QString& party = {});

// The heading line: "FROM 01-Apr-2024 TO 31-Mar-2025".
QString cancelledPeriodLine(const CancelledList& list);

// The bill form Enter opens: the list's rows are cancelled OPD bills, so the OPD bill
// form with that bill (which shows it cancelled), whichever list the register was
// opened for (another list's word must not open another document of the same number);
// a row without a bill opens nothing.
BillLink cancelledBillTarget(qint64 billNo);

// The workbook after ASSLR4C: the firm in C2, "CANCELLED BILL DETAILS FROM  " and the
// period boxes' texts in C3, the grid from row 6 down to the row before END.
sheetexport::Sheet cancelledBillsSheet(const CancelledList& list, const QString& compName,
                                       const QString& fromBox, const QString& toBox);

// "#,##,###": digits grouped in threes, rounded to whole; empty for 0.
QString wholeThreesText(double value);
// A quantity as stored, its whole part grouped in threes and up to three places
// ("1.5", "1,234"); empty for 0.
QString quantityThreesText(double value);
// "#,##,##0.00": grouped in threes, two decimals, a 0 before the point for a whole
// part of 0 (0.50, 0.00): every amount of the cancelled bills list.
QString decimalThreesText(double value);

} // namespace trading
