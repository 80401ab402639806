#pragma once

#include "core/record_set.h"
#include "core/result.h"
#include "platform/report/designer.h"
#include "reportcard/card.h"

#include <QDate>
#include <QStringList>

// The front page of the report card: RPTRESULT (marks and grades) or RPTRESULT4 (grades
// only), filled from the card's working rows, the screen's boxes and the exam headings.
namespace reportcard {

inline const QString FirstSaveRefusal = QStringLiteral("FIRST SAVE RESULT AND RECALL AGAIN IT THEN PRINT");

struct FrontPage
{
    // The particulars, copied as the boxes show them.
    QString adno, name, mname, fname, dbt, roll, cls, section;
    // Names and marks figures of exams 1 to 9 (fewer: the rest empty).
    QStringList examNames, examMarks;
    TermTexts terms;
    QString school;
    // The session the card reports, "2026-27"; empty keeps the layout's heading.
    QString session;
};

// The session of a working year: its first year and the last two digits of its last,
// "2026-27" for 1 April 2026 to 31 March 2027; empty without dates.
QString sessionOf(const QDate& start, const QDate& end);
// The school the card names: the firm's name and the first line of its address.
QString schoolOf(const QString& name, const QString& address);

// The exam heading: the name without blanks around it, one blank and the marks figure
// as stored; empty for a name of blanks only.
QString examHeading(const QString& name, const QString& marks);

// What a card holding an absent paper says under its terms.
inline const QString AbsentNote =
    QStringLiteral("AB: absent. An absent paper counts 0 of its maximum marks in the totals and the grades.");

// The chosen layout bound to the rows with every caption the print sets.
Result<report::Designer> frontPage(bool withMarks, const RecordSet& rows, const FrontPage& page);

} // namespace reportcard
