#include "reportcard/grading.h"

#include "db/database.h"
#include "reportcard/term_totals.h"

#include <QSqlRecord>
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

void gradeCell(MarksGrid& grid, const Bands& bands, int row, int column, int m, const NotFound& notFound)
{
    const Band* band = GRADEBAND(bands, grid.text(row, 0), grid.text(0, column), m);
    if (!band) {
        grid.setText(row, column + 1, QString());
        if (notFound)
            notFound();
        return;
    }
    if (!band->grade.isNull())
        grid.setText(row, column + 1, band->grade.toString());
}

void gradeColumn(MarksGrid& grid, const Bands& bands, int M, GradedRows rows, const NotFound& notFound)
{
    for (int r = 1; r < GridRows; ++r) {
        if (rows == GradedRows::TotalRow && grid.text(r, 0) != TotalSubject)
            continue;
        const int m = columnMarks(grid.text(r, M));
        // Grading stops at the first marks below 1: the rows below keep their grades.
        if (m < 1)
            return;
        gradeCell(grid, bands, r, M, m, notFound);
    }
}

namespace {

void gradeTotalRow(MarksGrid& grid, const Bands& bands, std::initializer_list<int> columns, const NotFound& notFound)
{
    for (const int c : columns)
        gradeColumn(grid, bands, c, GradedRows::TotalRow, notFound);
}

} // namespace

void generateTotalA(MarksGrid& grid, const Bands& bands, const NotFound& notFound)
{
    gradeColumn(grid, bands, 7, GradedRows::Every, notFound);
    TOTV(grid);
    gradeTotalRow(grid, bands, {1, 3, 5, 7}, notFound);
}

void generateTotalB(MarksGrid& grid, const Bands& bands, const NotFound& notFound)
{
    gradeColumn(grid, bands, 15, GradedRows::Every, notFound);
    TOTV(grid);
    gradeTotalRow(grid, bands, {9, 11, 13, 15}, notFound);
}

void generateTotalAB(MarksGrid& grid, const Bands& bands, const NotFound& notFound)
{
    TOTCALAB(grid);
    gradeColumn(grid, bands, 17, GradedRows::Every, notFound);
    TOTV(grid);
    gradeTotalRow(grid, bands, {17}, notFound);
}

Cell acceptCell(MarksGrid& grid, const Bands& bands, Cell at, const QString& text, const NotFound& notFound)
{
    grid.setText(at.row, at.column, text);
    int column = at.column;
    if (column % 2 == 1) {
        const QString s = grid.text(at.row, 0);
        const QString h = grid.text(0, column);
        const auto m = editorMarks(text);
        if (m) {
            gradeCell(grid, bands, at.row, column, *m, notFound);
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

} // namespace reportcard
