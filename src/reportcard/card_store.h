#pragma once

#include "core/result.h"
#include "db/tx.h"
#include "reportcard/card.h"

#include <QSqlDatabase>
#include <QVariant>
#include <optional>

// Where the report card's data is read and written: the subjects (SUBM) and exams (WTM)
// of the grid, the student's particulars (the working year's AGEN), the stored card
// (RESULT, RESULTA) and its save.
namespace reportcard {

// The reads fail with the database's reason: a screen that acts on what it read says
// so and never saves an empty read over what is stored.

// The subject names in SU_NO order.
Result<QStringList> readSubjects(QSqlDatabase db);
// The exams in WT_NO order: name and marks figure (DMARKS as text).
struct Exam
{
    QString name, marks;
};
Result<QList<Exam>> readExams(QSqlDatabase db);

// The admission row of a student, as the header boxes show it. The admission number is
// looked up without regard to letter case; the row's own number is the one shown.
struct Student
{
    // AGEN's ADNO, ADATE, ROLL, CLASS, SECTION, NAME, FNAME, MNAME, DBIRTH
    QString admissionNo, admissionDate, roll, presentClass, section, name, fatherName, motherName, birthDate;
};
Result<std::optional<Student>> findStudent(QSqlDatabase db, int yearCode, const QString& adno);

// What is stored for an admission number: per RESULT row in SL order its 18 marks and
// grade values (Null where the column holds none), the term values of the first row,
// and the co-scholastic cells of its RESULTA row (none when it has none).
struct StoredCard
{
    QList<std::array<QVariant, CardColumns>> rows;
    std::array<QVariant, 8> terms;
    std::optional<CoScholCells> cells;
    // The particulars of the first row, as the screen shows them (none when nothing is
    // stored).
    std::optional<CardHeader> header;
};
// Fails when either table could not be read.
Result<StoredCard> readCard(QSqlDatabase db, const QString& adno);

// A card to save: the checked header, the term boxes, the grid and the cells.
struct CardToSave
{
    CardHeader header;
    TermTexts terms;
    MarksGrid grid;
    CoScholCells cells;
};
// Replaces everything stored for the admission number: its RESULT rows (one per
// subject row, SL 1 to k, empty cells and terms as " ") and its RESULTA row. The date
// and the roll are read first; a date that is no date or a roll that is not wholly a
// number refuses the save before anything is deleted. Inside the unit of work handed in.
Status saveCard(db::Tx& tx, const CardToSave& card);

// The rank in class of a term total: 1 and one more for each other student of the same
// class and section (letter case aside) whose stored card holds a higher figure in the
// same total row (`row`, the row's SL) and marks column. Fails when RESULT cannot be read.
Result<int> rankInClass(QSqlDatabase db, const QString& cls, const QString& section, const QString& adno, int row,
                        int column, double total);

} // namespace reportcard
