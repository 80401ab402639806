#pragma once

#include "common/grid/cellread.h"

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
    cellreader::Taken<qint64> roll; // TXTROLL, as its reader took it (rollTyped)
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
// A roll number's text read as its box reads it: a whole number, "12x" refused naming
// the text. A stored roll the program reads back goes through it too.
cellreader::Taken<qint64> rollTyped(const QString& text);
// The text the roll box and the card show: as typed, or the number a stored card holds;
// blank for none.
QString rollText(const cellreader::Taken<qint64>& roll);
// The refusal of a roll number no card is saved under, or an empty text: one its reader
// refused (its words), none or one below 1 (RollMissing), one the card's single-precision
// column cannot hold exactly. The check before a save and the store refuse by it.
inline const QString RollMissing = QStringLiteral("ROLL NO IS BLANK");
QString rollRefusal(const cellreader::Taken<qint64>& roll);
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
