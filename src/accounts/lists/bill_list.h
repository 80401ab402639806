#pragma once

#include "common/form/keys/callertag.h"
#include "common/reportform/reporttable.h"
#include "core/result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The bill list: every line of the year's bills of one kind (OPD bills, purchases,
// purchase returns or sales returns) dated within a period, one row per line, each
// bill's date, number and patient or party on its first line only, and a separator row
// between two bills. It shows no totals.
namespace billlist {

struct BillKind
{
    CallerTag callerTag; // the caller tag that asks for this kind
    QString title;     // the list's title
    QString table;     // the year table's base name
    QString target;    // the bill form Enter opens for the stored bill
    // The trading tables hold the VAT bills' rows too (marked in frpm); the list shows
    // only the bills its form opens.
    bool gstOnly = false;
};

// The kind a caller tag asks for: FRMSLLIST the OPD bills, FRMPULIST the GST purchases,
// FRMPRLIST the GST purchase returns, FRMSRLIST the GST sales returns; none for any
// other tag.
std::optional<BillKind> kindFor(CallerTag callerTag);

// The grid's column headings, from "DATE" on: the OPD bills' ones.
QStringList headings();
// The headings of a kind's list: a trading kind's (purchases and the returns) name its
// bill number, party, item, quantity and rate; the OPD bills and no kind show the OPD
// ones.
QStringList headings(const std::optional<BillKind>& kind);

// The list of the kind's bill lines dated from the start box text to the end box text
// (DD/MM/YYYY), both days included, in bill number order and each bill's lines in
// their line order. The period line reads "FROM 01-Apr-2025 TO 31-Mar-2026"; a box text
// that is no date stands in it as typed, and the list then has no lines. Without a
// kind the list has no title and no lines. Per line: the date "dd-mm-yyyy"; the bill's
// remark (one blank when it has none), three blanks and the number; the name; the
// item; the quantity ("2.00") with a blank and its unit; the rate (".00"). A missing
// table or a failing statement fails.
Result<reporttable::Report> report(QSqlDatabase db, int16_t year, const std::optional<BillKind>& kind,
                                   const QString& fromText, const QString& toText);

// The bill number a row hands over: the number its number cell holds after leading
// blanks when that is all the cell holds and it is above 0 (a bill's first line
// without a remark), else 0 (a later line, a separator row, a remarked bill, no row).
qint64 rowBillNumber(const reporttable::Table& table, int row);

} // namespace billlist
