#include "reportcard/grading.h"

#include "db/database.h"
#include "core/numtext.h"
#include "reportcard/term_totals.h"

#include <QSqlRecord>
#include <algorithm>
#include <optional>
#include <utility>

namespace reportcard {

Result<Bands> readBands(QSqlDatabase db)
{
    // Ordered by subject alone as the bands were always read; rows of one subject keep
    // the order they were stored in, so of two overlapping bands the first stored wins.
    const auto rows = db::query(db, QStringLiteral("SELECT SUBJECT, EXAM, DCN1, DCN2, dgrade FROM FRMU "
                                                   "ORDER BY SUBJECT, rowid"));
    if (!rows)
        return rows.status();
    Bands out;
    for (const QSqlRecord& r : *rows)
        out << Band{r.value(0), r.value(1), r.value(2), r.value(3), r.value(4)};
    return out;
}

namespace {

bool namesExactly(const Band& b, const QString& s, const QString& h)
{
    // Exact text: the database compares without regard to case, the bands do not.
    return !b.subject.isNull() && !b.exam.isNull() && b.subject.toString() == s && b.exam.toString() == h;
}

bool namesAny(const Bands& bands, const QString& s, const QString& h)
{
    for (const Band& b : bands)
        if (namesExactly(b, s, h))
            return true;
    return false;
}

// The subject and exam whose bands grade (s, h): their own bands, else the subject's
// bands for every exam, else every subject's bands for the exam, else the general scale.
// So a school that types its own exams and subjects grades them on the general scale
// until it gives them bands of their own.
std::optional<std::pair<QString, QString>> gradedAs(const Bands& bands, const QString& s, const QString& h)
{
    for (const auto& [subject, exam] : {std::pair{s, h}, std::pair{s, AnyName}, std::pair{AnyName, h},
                                        std::pair{AnyName, AnyName}})
        if (namesAny(bands, subject, exam))
            return std::pair{subject, exam};
    return std::nullopt;
}

bool names(const Band& b, const std::optional<std::pair<QString, QString>>& as)
{
    return as && namesExactly(b, as->first, as->second);
}

} // namespace

const Band* GRADEBAND(const Bands& bands, const QString& s, const QString& h, int m)
{
    const auto as = gradedAs(bands, s, h);
    for (const Band& b : bands) {
        if (!names(b, as) || b.low.isNull() || b.high.isNull())
            continue;
        if (b.low.toDouble() <= m && m <= b.high.toDouble())
            return &b;
    }
    return nullptr;
}

bool namesSubjectAndExam(const Bands& bands, const QString& s, const QString& h)
{
    return gradedAs(bands, s, h).has_value();
}

namespace {

// The highest mark the bands that grade (s, h) reach: the figure their scale runs to.
double scaleTop(const Bands& bands, const QString& s, const QString& h)
{
    const auto as = gradedAs(bands, s, h);
    double top = 0;
    for (const Band& b : bands)
        if (names(b, as) && !b.high.isNull())
            top = std::max(top, b.high.toDouble());
    return top;
}

double examMaximum(const MarksGrid& grid, const Bands& bands, const Maxima& maxima, int row, int column)
{
    const double given = column > 0 && column < GridColumns ? maxima[size_t(column)] : 0;
    return given > 0 ? given : scaleTop(bands, grid.text(row, 0), grid.text(0, column));
}

double termMaximum(const MarksGrid& grid, const Bands& bands, const Maxima& maxima, int row,
                   std::initializer_list<int> exams, int own)
{
    double sum = 0;
    for (const int c : exams)
        if (!grid.text(row, c).trimmed().isEmpty())
            sum += examMaximum(grid, bands, maxima, row, c);
    return sum > 0 ? sum : maxima[size_t(own)];
}

double rowMaximum(const MarksGrid& grid, const Bands& bands, const Maxima& maxima, int row, int column)
{
    switch (column) {
    case 7:
        return termMaximum(grid, bands, maxima, row, {1, 3, 5}, 7);
    case 15:
        return termMaximum(grid, bands, maxima, row, {9, 11, 13}, 15);
    case 17: {
        const double both = rowMaximum(grid, bands, maxima, row, 7) + rowMaximum(grid, bands, maxima, row, 15);
        return both > 0 ? both : maxima[17];
    }
    default:
        return examMaximum(grid, bands, maxima, row, column);
    }
}

} // namespace

double cellMaximum(const MarksGrid& grid, const Bands& bands, const Maxima& maxima, int row, int column)
{
    if (grid.text(row, 0) != TotalSubject)
        return rowMaximum(grid, bands, maxima, row, column);
    double sum = 0;
    const int rows = grid.subjectRows();
    for (int r = 1; r <= rows; ++r)
        if (grid.text(r, 0) != TotalSubject && !grid.text(r, column).trimmed().isEmpty())
            sum += rowMaximum(grid, bands, maxima, r, column);
    return sum;
}

void gradeCell(MarksGrid& grid, const Bands& bands, int row, int column, int m, const NotFound& notFound,
               const Maxima& maxima)
{
    const QString s = grid.text(row, 0);
    const QString h = grid.text(0, column);
    // Bands of the subject and exam's own are on their own scale, unless they reach above
    // the marks the exam gives its paper (the 100-mark bands of an exam of 50 marks); those,
    // and a scale borrowed from the subject's, the exam's or the general bands, are taken at
    // the cell's maximum. A term total or the total row has no fixed maximum of its own.
    const auto as = gradedAs(bands, s, h);
    const bool own = as && as->first == s && as->second == h;
    const double top = scaleTop(bands, s, h);
    const bool paperCell = s != TotalSubject && column > 0 && column < GridColumns && column != 7 && column != 15 &&
                           column != 17;
    const double paper = paperCell ? maxima[size_t(column)] : 0;
    const double most = !own ? cellMaximum(grid, bands, maxima, row, column) : top > paper ? paper : 0;
    if (most > 0 && top > 0 && most != top)
        m = int(numtext::roundHalfEven(double(m) * top / most));
    const Band* band = GRADEBAND(bands, s, h, m);
    if (!band) {
        grid.setText(row, column + 1, QString());
        if (notFound)
            notFound();
        return;
    }
    if (!band->grade.isNull())
        grid.setText(row, column + 1, band->grade.toString());
}

void gradeColumn(MarksGrid& grid, const Bands& bands, int M, GradedRows rows, const NotFound& notFound,
                 const Maxima& maxima)
{
    for (int r = 1; r < GridRows; ++r) {
        if (rows == GradedRows::TotalRow && grid.text(r, 0) != TotalSubject)
            continue;
        // An absent paper or term has no grade; the rows below it are graded on.
        if (isAbsent(grid.text(r, M))) {
            grid.setText(r, M + 1, QString());
            continue;
        }
        const int m = columnMarks(grid.text(r, M));
        // Grading stops at the first marks below 1: the rows below keep their grades.
        if (m < 1)
            return;
        gradeCell(grid, bands, r, M, m, notFound, maxima);
    }
}

namespace {

void gradeTotalRow(MarksGrid& grid, const Bands& bands, std::initializer_list<int> columns, const NotFound& notFound,
                   const Maxima& maxima)
{
    for (const int c : columns)
        gradeColumn(grid, bands, c, GradedRows::TotalRow, notFound, maxima);
}

} // namespace

void generateTotalA(MarksGrid& grid, const Bands& bands, const NotFound& notFound, const Maxima& maxima)
{
    gradeColumn(grid, bands, 7, GradedRows::Every, notFound, maxima);
    TOTV(grid);
    gradeTotalRow(grid, bands, {1, 3, 5, 7}, notFound, maxima);
}

void generateTotalB(MarksGrid& grid, const Bands& bands, const NotFound& notFound, const Maxima& maxima)
{
    gradeColumn(grid, bands, 15, GradedRows::Every, notFound, maxima);
    TOTV(grid);
    gradeTotalRow(grid, bands, {9, 11, 13, 15}, notFound, maxima);
}

void generateTotalAB(MarksGrid& grid, const Bands& bands, const NotFound& notFound, const Maxima& maxima)
{
    TOTCALAB(grid);
    gradeColumn(grid, bands, 17, GradedRows::Every, notFound, maxima);
    TOTV(grid);
    gradeTotalRow(grid, bands, {17}, notFound, maxima);
}

Cell acceptCell(MarksGrid& grid, const Bands& bands, Cell at, const QString& text, const NotFound& notFound,
                const Maxima& maxima)
{
    grid.setText(at.row, at.column, text);
    int column = at.column;
    if (column % 2 == 1) {
        const QString s = grid.text(at.row, 0);
        const QString h = grid.text(0, column);
        const auto m = editorMarks(text);
        if (m) {
            gradeCell(grid, bands, at.row, column, *m, notFound, maxima);
        } else if (isAbsent(text)) {
            // An absent paper has no grade.
            grid.setText(at.row, column + 1, QString());
        } else {
            // Cleared marks clear their grade and say nothing; other text has no grade.
            grid.setText(at.row, column + 1, QString());
            if (notFound && !text.trimmed().isEmpty())
                notFound();
        }
        if (namesSubjectAndExam(bands, s, h)) {
            if (column == 1 || column == 3 || column == 5)
                TOTCALR1(grid, at.row);
            else if (column == 9 || column == 11 || column == 13)
                TOTCALR2(grid, at.row);
        }
        ++column;
    }
    if (column < LastColumn)
        return {at.row, column + 1};
    return {qMin(at.row + 1, LastRow), 1};
}

bool hasExam(const MarksGrid& grid, int column)
{
    if (column < 1 || column > LastColumn)
        return false;
    const int marks = column % 2 == 1 ? column : column - 1;
    return !grid.text(0, marks).trimmed().isEmpty() || !grid.text(0, marks + 1).trimmed().isEmpty();
}

Cell nextExamCell(const MarksGrid& grid, Cell at, bool marksOnly)
{
    for (int c = at.column + 1; c <= LastColumn; ++c)
        if ((!marksOnly || c % 2 == 1) && hasExam(grid, c))
            return {at.row, c};
    const int row = qMin(at.row + 1, LastRow);
    for (int c = 1; c <= LastColumn; ++c)
        if (hasExam(grid, c))
            return {row, c};
    return {row, 1};
}

} // namespace reportcard
