#pragma once

#include "core/result.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The patient list: the working year's admissions, all of them or one ward's, sorted
// by name, and its text printout.
namespace patientlist {

// One admission as the list shows it; a missing value is an empty text. No admission
// records a block, so `block` is always empty.
struct Patient
{
    QString name;
    QString adno;
    QString fatherName;
    QString ward;
    QString block;
    QString bed;
    QString caseHistory;
};

// Which of the admission's two ward columns the list shows.
enum class WardColumn { Class, ClassP };

// The admissions of the year's AGEN dated from `from` to `to` (both included), sorted
// by name. With a ward, only the admissions whose CLASS is that ward. The ward shown is
// CLASS or CLASSP as asked: the list opens with CLASS and shows CLASSP once a ward has
// been applied, though rows are always chosen by CLASS.
Result<QList<Patient>> admissions(QSqlDatabase db, int yearCode, const QDate& from, const QDate& to,
                                  const QString& ward, WardColumn shown);

// The ward names of TBL in ascending order.
Result<QStringList> wards(QSqlDatabase db);

// The list's column headings, the serial column first.
const QStringList& headings();

// The list's heading: "LIST OF PATIENT  ( 2024 - 2025 ) ".
QString title(int year1, int year2);

// The printout of the rows the list shows (each row: serial, name, admission number,
// father's name, ward, block, bed, case history). Rows are printed down to the first
// one without a name; names and father's names longer than 20 characters go on over a
// continuation line. A patient named TOTAL is printed as any other patient.
QStringList printout(const QString& company, const QString& title, const QList<QStringList>& rows);

} // namespace patientlist
