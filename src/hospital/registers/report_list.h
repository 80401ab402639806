#pragma once

#include "core/result.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The report list's look-ups: the working year's OPD bills and admissions of one key,
// as the rows of its one seven-column grid. OPD bills come first under a section row
// "OPD DETAILS", then admissions under "IPD ETAILS" (the heading text in the third
// column); a kind that finds nothing has no section row. Each section comes in the order
// the rows were stored.
//
// An OPD bill row: bill number, bill date (DD/MM/YYYY), patient, first address line,
// doctor, mobile, and an empty seventh cell. An admission row: the patient search
// panel's address layout. A Null shows as one blank (an admission without ward or bed
// leaves that cell empty).
namespace hospital {

enum class ReportKey {
    // The OPD bill of that number: the text without its outer blanks must read as a
    // plain decimal number, else no bill is found ("12abc").
    OpdBill,
    // The admission of that IPD number, matched as the whole text.
    IpdNumber,
    // Bills and admissions whose patient's name begins with the text (trailing blanks
    // dropped, letter case ignored, every character itself).
    Name,
    // Bills and admissions of exactly that mobile number.
    Mobile,
};

Result<QList<QStringList>> reportListRows(QSqlDatabase db, int yearCode, ReportKey key, const QString& text);

} // namespace hospital
