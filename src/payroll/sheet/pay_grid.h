#pragma once

#include "core/record_set.h"

#include <QHash>
#include <QStringList>

// The two in-memory sets a month's pay register is shown in: one row per employee with
// the pay columns, and one row of column totals whose visible columns line up with the
// rows' visible columns ("TOTAL " over the code, a blank heading over the name).
namespace payroll {

// Both empty, with their fields in order.
RecordSet payGridRows();
RecordSet payGridTotals();

// A summed field of the rows and the totals field its sum goes to.
struct SummedField
{
    const char* rowField;
    const char* totalField;
};
const QList<SummedField>& summedFields();

// The fields each grid hides, and the row fields the clerk may not edit.
// FORM 3A's two grids' headings in the clerk's words, by field (a total under its row
// field's heading).
QHash<QString, QString> payGridHeadings();
QStringList rowsHidden();
QStringList rowsLocked();
QStringList totalsHidden();

} // namespace payroll
