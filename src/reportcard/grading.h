#pragma once

#include "core/result.h"
#include "reportcard/marks_grid.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>

class QSqlDatabase;

// Grade bands and the grading of the marks grid.
namespace reportcard {

// One band of FRMU: marks DCN1 to DCN2 inclusive of one subject and exam give dgrade.
// A Null value stays Null: a band with a Null subject, exam or bound never matches, and
// one with a Null grade matches but writes nothing.
struct Band
{
    QVariant subject, exam, low, high, grade;
};
using Bands = QList<Band>;

// Every row of FRMU by subject (rows of one subject in the order they were stored);
// fails when FRMU cannot be read.
Result<Bands> readBands(QSqlDatabase db);

// A band's subject or exam AnyName serves every subject or exam that has no band of its
// own: (s, h)'s own bands grade it when there are any, else (s, AnyName)'s, else
// (AnyName, h)'s, else the general scale (AnyName, AnyName).
inline const QString AnyName = QStringLiteral("*");

// The first of the bands that grade s and h (names compared exactly: letter case and
// every blank count) whose bounds hold m; null when none does.
const Band* GRADEBAND(const Bands& bands, const QString& s, const QString& h, int m);
// Whether any band grades that subject and exam (its marks then make a term total).
bool namesSubjectAndExam(const Bands& bands, const QString& s, const QString& h);

// The most marks of each marks column as the exam list gives them (exam k's in column
// 2k-1), 0 where none is given.
using Maxima = std::array<double, GridColumns>;

// The most marks a cell can hold: its exam's, or for an exam that gives none (an exam
// made in the department master) the top of the scale that grades it; for a term total
// (columns 7, 15) the sum of the maxima of the exams of its term the row has marks for
// (the total's own maximum when there are none), for total (A+B) (column 17) the two
// terms' together; on the total row the sum of the subject rows' maxima. 0 when not known.
double cellMaximum(const MarksGrid& grid, const Bands& bands, const Maxima& maxima, int row, int column);

// Shown, once per row, when no band grades a row's marks.
inline const QString GradeNotFound = QStringLiteral("Grade not found for this number");
using NotFound = std::function<void()>;

// Writes the grade of marks m for the subject of `row` and the heading of `column` into
// the grade cell to its right: a band's grade (a Null grade leaves the cell), or for no
// band an empty cell and notFound().
// Marks are graded on the scale of their maximum: where the bands that grade them are
// not the subject and exam's own (the general scale's 0-100, say) and top out at
// another figure than the cell's maximum, or are its own but reach above that maximum,
// the marks are taken at that scale first (163 of 200 is graded as 82 of 100, 45 of 50
// as 90, a half to the even neighbour).
void gradeCell(MarksGrid& grid, const Bands& bands, int row, int column, int m, const NotFound& notFound,
               const Maxima& maxima = {});

// Grades the marks column M into the grade column M+1, from row 1 down: on every row,
// or only on the rows whose subject is exactly "TOTAL". Stops at the first graded row
// whose marks value is below 1.
enum class GradedRows { Every, TotalRow };
void gradeColumn(MarksGrid& grid, const Bands& bands, int M, GradedRows rows, const NotFound& notFound,
                 const Maxima& maxima = {});

// The three GENERATE TOTAL buttons: each grades its subject rows' total, refreshes the
// total row's sums, then grades the total row's columns of its exams.
void generateTotalA(MarksGrid& grid, const Bands& bands, const NotFound& notFound, const Maxima& maxima = {});
void generateTotalB(MarksGrid& grid, const Bands& bands, const NotFound& notFound, const Maxima& maxima = {});
void generateTotalAB(MarksGrid& grid, const Bands& bands, const NotFound& notFound, const Maxima& maxima = {});

// Enter in the cell editor on (row, column): the text goes into the cell as typed; on a
// marks column it is graded by its whole text (a text that is no number has no band)
// and, when some band names the row's subject and the column's exam, the row's term
// total of exams 1 to 3 or 5 to 7 is recomputed. Returns the next cell: the next
// exam's marks cell, or column 1 of the next row (of the last row at most).
struct Cell
{
    int row, column;
    bool operator==(const Cell&) const = default;
};
Cell acceptCell(MarksGrid& grid, const Bands& bands, Cell at, const QString& text, const NotFound& notFound,
                const Maxima& maxima = {});

// Whether the exam of a column (its marks column 2k-1 or grade column 2k) was made: one
// of its two headings is not blank. A column of no exam takes no marks.
bool hasExam(const MarksGrid& grid, int column);
// The cell Enter moves to from `at` when the card has fewer exams than columns: the next
// column to its right that has an exam (only marks columns when marksOnly, as after marks
// typed), else the first column with an exam on the next row (the last row at most);
// column 1 when no column has an exam.
Cell nextExamCell(const MarksGrid& grid, Cell at, bool marksOnly);

} // namespace reportcard
