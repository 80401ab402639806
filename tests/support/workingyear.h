#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QVariant>
#include <QString>

// The working year the period dialogs are tried in: 1 April 2025 to 31 March 2026,
// year code 4. Its record is stored in FFYR with those days (no company name yet), and
// Financial Year > Select's own store call makes it the working year.
void setWorkingYear();
// Year 4 as a stored file whose record has no days yet holds it, taken as the program's
// start takes such a record: no date is outside it, so a test of a year's documents
// types any day (YearEnv starts here; setWorkingYear gives the year its days).
void startInYearFourWithoutDays();
// Year 4 from 01/04/2025 to the last day of the financial year that holds today, chosen
// as Financial Year > Select chooses it: 2025-26 has been over since 31/03/2026, and a year
// that has ended refuses every later act on its documents; stretched past today, none of
// its days is closed, so a test of a cancel, a delete or a change of a 2025 document sees
// them act, on today.
void keepYearFourOpen();
// Year 4 with the days of the financial year that holds today, chosen as
// Financial Year > Select chooses it: where the program's start opens, so a document
// dated today, as its date box proposes, lies inside its year.
void startInTodaysYear();
// Financial Year > Select's own store call on the stored record of `code`; false (the
// test failed) when the year was not taken.
bool chooseYear(int code);
// The working year's record as the company details screen stores it (COMP_N, CADD2 to
// CADD10, D_INV_SER), then the year chosen again as Financial Year > Select takes a
// changed record: the company name and texts every print reads.
void storeInYearRecord(const QList<QPair<QString, QVariant>>& columns);
inline QDate yearStart() { return QDate(2025, 4, 1); }
inline QDate yearEnd() { return QDate(2026, 3, 31); }
// Today as a date box shows it.
inline QString today() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }
