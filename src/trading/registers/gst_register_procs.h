#pragma once

#include "common/reporttable.h"
#include "core/result.h"
#include "trading/registers/gst_register.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlRecord>

// The register's further procedures, which no key of the register runs: the longest
// text of its bill-number column, the bill listings by kind, class and rate, the text
// file print and the item-wise sale list.
namespace trading {

// The longest bill-number text (trailing blanks not counted, leading ones counted) from
// the register's first row down to the first row without one, read from the register's
// rows (`GstRegister::gridRows()`).
int longestBillNumber(const reporttable::Rows& rows);

// The bill listing of a kind: a sales return's bill totals (DSRR) of the period, one
// party's when given, under "BILL WISE SALE RETURN DETAILS FROM  ..."; or the purchase
// (PUR) or purchase return (PRR) lines of the period in a tax class (the first four
// letters of DCLASS) at a rate. Other kinds list nothing. By bill number.
struct BillListing
{
    QString title; // the sales return's; empty otherwise
    QList<QSqlRecord> rows;
};
Result<BillListing> billListing(QSqlDatabase db, int yearCode, const RegisterFilter& filter,
                                const QString& taxClass = {}, double rate = 0);

// The item-wise sale list of a period: the items of the year's SCHEEM_F by name as the
// headings (their first six letters) after DATE, PARTY, an empty column and BILL NO; one
// row per OPD bill (date, party, number) with each line's amount under its item, a later
// line of the same item replacing the earlier.
Result<reporttable::Table> itemWiseSaleList(QSqlDatabase db, int yearCode, const QDate& from, const QDate& to);

// Opens the text file bill.txt of the program folder through the launcher; fails,
// saying so, when it is missing or no program opened it.
Status openBillText();

} // namespace trading
