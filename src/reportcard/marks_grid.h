#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// The report card's marks grid as plain cell texts, addressed as the screen addresses
// it: row 0 holds the exam headings, column 0 the subjects, rows 1 to n the n subjects
// with "END" in the row after the last one. Exam k has its marks in column 2k-1 and its
// grade in column 2k; the 4th, 8th and 9th exam columns (7, 15, 17) hold total (A),
// total (B) and total (A+B). Every calculation of the card works on this value, so a
// grade or a total is tested without a window.
namespace reportcard {

constexpr int GridRows = 105;
constexpr int GridColumns = 22;
constexpr int LastRow = GridRows - 1;
constexpr int LastColumn = GridColumns - 1;
// The marks and grade columns of the nine exams that the card stores and prints.
constexpr int CardColumns = 18;

class MarksGrid
{
public:
    QString text(int row, int column) const;
    // A cell outside the grid is passed over.
    void setText(int row, int column, const QString& text);

    // Lays out a fresh grid: the subjects from row 1 with "END" after them (at most 103
    // subjects; "END" lands in the last row at the latest), and per exam its name above
    // its marks column and "GR." above the grade column, as far as the grid reaches.
    static MarksGrid laidOut(const QStringList& subjects, const QStringList& exams);

    // The subject rows: from row 1 up to the row before the first whose subject, blanks
    // around it removed, reads "END" (capitals only); the whole grid when there is none.
    int subjectRows() const;

    // Empties the marks and grade cells (columns 1 to 21) of every row below the headings.
    void clearMarks();

private:
    std::array<std::array<QString, GridColumns>, GridRows> m_cells;
};

// The heading of a term-total column that DEPT. MASTER names no exam for, by the exam's
// place (1 to 9) among `names`, the nine exams' names: "TOTAL (A)" for the 4th,
// "TOTAL (B)" for the 8th where the card has an exam of its term (the 5th to the 7th),
// "TOTAL (A+B)" for the 9th; empty for any other exam, for one DEPT. MASTER names, and
// for a card of no exam.
QString totalHeading(int exam, const QStringList& names);

// The subject of the total row.
inline const QString TotalSubject = QStringLiteral("TOTAL");

// An absent paper: its marks cell holds Absent ("AB"), typed in any case. It counts 0
// marks of its paper's whole maximum: the paper stays in the term's and the card's
// maximum, as a paper with marks does (a cell left empty is a paper not written into the
// card and counts in neither). A term whose papers are all absent totals Absent.
inline const QString Absent = QStringLiteral("AB");
bool isAbsent(const QString& text);

// The marks a cell holds, its text read whole (blanks around it): Absent is 0 by rule;
// any other text that is no number ("12ab", never 12), which the grid takes as typed,
// is no marks either and counts 0.
double cellNumber(const QString& text);
// The marks value a column's grading reads from a cell: cellNumber's, rounded to
// the whole number with a half going to the even neighbour (44.5 is 44, 45.5 is 46),
// held within the 16-bit range (beyond it the nearest end of the range).
int16_t columnMarks(const QString& text);
// The marks value of the cell editor's whole text: a number with blanks around it,
// rounded as above; none for any other text or one outside the 16-bit range, which no
// band can grade.
std::optional<int16_t> editorMarks(const QString& text);

} // namespace reportcard
