#pragma once

#include "core/result.h"
#include "reportcard/marks_grid.h"

#include <QList>
#include <QString>
#include <QVariant>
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

// Shown, once per row, when no band grades a row's marks.
inline const QString GradeNotFound = QStringLiteral("Grade not found for this number");
using NotFound = std::function<void()>;

// Writes the grade of marks m for the subject of `row` and the heading of `column` into
// the grade cell to its right: a band's grade (a Null grade leaves the cell), or for no
// band an empty cell and notFound().
void gradeCell(MarksGrid& grid, const Bands& bands, int row, int column, int m, const NotFound& notFound);

// Grades the marks column M into the grade column M+1, from row 1 down: on every row,
// or only on the rows whose subject is exactly "TOTAL". Stops at the first graded row
// whose marks value is below 1.
enum class GradedRows { Every, TotalRow };
void gradeColumn(MarksGrid& grid, const Bands& bands, int M, GradedRows rows, const NotFound& notFound);

// The three GENERATE TOTAL buttons: each grades its subject rows' total, refreshes the
// total row's sums, then grades the total row's columns of its exams.
void generateTotalA(MarksGrid& grid, const Bands& bands, const NotFound& notFound);
void generateTotalB(MarksGrid& grid, const Bands& bands, const NotFound& notFound);
void generateTotalAB(MarksGrid& grid, const Bands& bands, const NotFound& notFound);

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
Cell acceptCell(MarksGrid& grid, const Bands& bands, Cell at, const QString& text, const NotFound& notFound);

} // namespace reportcard
