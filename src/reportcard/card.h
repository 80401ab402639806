#pragma once

#include "core/record_set.h"
#include "reportcard/marks_grid.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

// The report card on the entry screen as plain values: the thirteen header boxes, the
// eight term boxes, the marks grid and the co-scholastic cells of the second part.
namespace reportcard {

struct CardHeader
{
    QString admissionNo;    // TXTCODE
    QString admissionDate;  // TXTDTA, as typed
    QString admittedClass;  // TXTCLA
    QString altAdmissionNo; // TXTALTADM
    QString admissionType;  // txtadty
    QString birthDate;      // TXTBDT, as typed
    QString sex;            // txtsex
    QString presentClass;   // txtclp
    QString section;        // TXTSECTION
    QString roll;           // TXTROLL, as typed
    QString name;           // txtname
    QString fatherName;     // txtfname
    QString motherName;     // txtmname
};

// The term boxes in the order they are stored: txthwk, txthatn, txthg1, txthr1, txtawk,
// txtaatn, txtag1, txtar1.
using TermTexts = std::array<QString, 8>;
// Their columns of RESULT, in the same order.
const QStringList& termColumns();

// The sixty co-scholastic cells by their RESULTA column names; a cell not held is
// nothing (stored as an empty text).
using CoScholCells = QMap<QString, QString>;
// The cells in RESULTA's order: W1_G1, W1_G2 ... W15_G2, then W1_D1 ... W15_D2.
const QStringList& coScholNames();

// The card's working rows that PRINT prints from: SL, subject, then EXAM1, GRADE1 ...
// EXAM9, GRADE9, every text kept whole.
RecordSet emptyCardRows();
// One row per subject row of the grid (empty cells as " "), SL the grid row.
RecordSet cardRowsOf(const MarksGrid& grid);

// The check before a save, box by box in this order: TXTCODE, TXTDTA, txtclp,
// TXTSECTION must not be empty, TXTROLL must read whole above 0, txtname must not be empty;
// an empty optional box (TXTCLA, TXTALTADM, txtadty, TXTBDT, txtsex, txtfname,
// txtmname) becomes " ". Every failing box is reported, in order; the card is saved
// only when none fails. Texts are never doubled: values reach the database bound.
// The roll number box as its refusals name it.
inline const QString RollBox = QStringLiteral("ROLL");
// The term figures' boxes as their refusals name them.
inline const QString TermDaysBox = QStringLiteral("TOTAL WORKING DAYS");
inline const QString AttendanceBox = QStringLiteral("ATTENDANCE");
struct FieldFailure
{
    QString message;
    QString box; // the box's name, where the focus goes
};
QList<FieldFailure> CHECK_FIELDS(CardHeader& header);

// The one check of the term figures, at the boxes' Enter, at SAVE and in the store: each
// term's Total Working Days and Attendance, where typed, read as whole days, and the
// attendance is at most the working days (130 of 120 is refused). Each failure names
// its box (txthwk, txthatn, txtawk, txtaatn); an empty box passes.
QList<FieldFailure> termFailures(const TermTexts& terms);


} // namespace reportcard
