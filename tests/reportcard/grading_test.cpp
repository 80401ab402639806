// Grade bands and the grading of the marks grid, without a window.
#include "reportcard/grading.h"
#include "reportcard/term_totals.h"

#include <gtest/gtest.h>

using namespace reportcard;

namespace {

Band band(const QVariant& subject, const QVariant& exam, const QVariant& low, const QVariant& high, const QVariant& grade)
{
    return {subject, exam, low, high, grade};
}

// ENGLISH under HALF YEARLY and ANNUAL, 0-32 E up to 91-100 A1; TOTAL bands under the
// total's heading.
Bands cardBands()
{
    Bands b;
    for (const char* exam : {"HALF YEARLY", "ANNUAL", "TOTAL (A)"})
        for (const char* subject : {"ENGLISH", "HINDI", "TOTAL"}) {
            const int scale = QString(subject) == "TOTAL" ? 3 : 1;
            b << band(subject, exam, 0, 32 * scale, "E") << band(subject, exam, 33 * scale, 70 * scale, "B2")
              << band(subject, exam, 71 * scale, 80 * scale, "B1") << band(subject, exam, 81 * scale, 100 * scale, "A1");
        }
    return b;
}

MarksGrid cardGrid()
{
    return MarksGrid::laidOut({"ENGLISH", "HINDI", "TOTAL"},
                              {"HALF YEARLY", "ANNUAL", "UNIT", "TOTAL (A)", "E5", "E6", "E7", "TOTAL (B)", "A+B"});
}

} // namespace

TEST(GradeBand, FindsTheFirstBandWhoseSubjectExamAndBoundsMatchExactly)
{
    const Bands bands{band("MATHS", "HY", 40, 50, "C1"), band("MATHS", "HY", 45, 60, "B2"),
                      band("MATHS", "HY", QVariant(), 100, "N1"), band(QVariant(), "HY", 0, 100, "N2"),
                      band("MATHS", "HY", 61, 70, QVariant()), band("MATHS", "HY", 0, 39, "D")};
    const struct
    {
        const char* subject;
        const char* exam;
        int marks;
        const char* grade; // nullptr: no band; "<null>": a band with no grade
    } cases[] = {
        {"MATHS", "HY", 40, "C1"},     // the lower bound holds
        {"MATHS", "HY", 50, "C1"},     // the upper bound holds
        {"MATHS", "HY", 47, "C1"},     // overlapping bands: the first stored wins
        {"MATHS", "HY", 55, "B2"},
        {"MATHS", "HY", 0, "D"},       // a Null bound never matches, so N1 is passed over
        {"MATHS", "HY", 65, "<null>"}, // a matching band without a grade still matches
        {"Maths", "HY", 47, nullptr},  // letter case counts
        {"MATHS ", "HY", 47, nullptr}, // so does a trailing blank
        {"MATHS", "hy", 47, nullptr},
        {"MATHS", "HY", 101, nullptr},
    };
    for (const auto& c : cases) {
        const Band* b = GRADEBAND(bands, c.subject, c.exam, c.marks);
        if (!c.grade) {
            EXPECT_EQ(b, nullptr) << c.subject << " " << c.marks;
            continue;
        }
        ASSERT_NE(b, nullptr) << c.subject << " " << c.marks;
        EXPECT_EQ(b->grade.isNull() ? QString("<null>") : b->grade.toString(), c.grade) << c.marks;
    }
}

TEST(GradeBand, ASubjectOrExamWithoutBandsOfItsOwnIsGradedOnTheMoreGeneralBands)
{
    const Bands bands{band("MATHS", "HY", 0, 100, "OWN"),   band("MATHS", "*", 0, 100, "SUBJECT"),
                      band("*", "UNIT 1", 0, 100, "EXAM"),  band("*", "*", 0, 49, "GEN-LOW"),
                      band("*", "*", 50, 100, "GEN-HIGH"),  band("ART", "HY", 10, 20, "ART")};
    const struct
    {
        const char* subject;
        const char* exam;
        int marks;
        const char* grade; // nullptr: no band
    } cases[] = {
        {"MATHS", "HY", 78, "OWN"},          // its own bands first
        {"MATHS", "UNIT 1", 78, "SUBJECT"},  // then the subject's bands for every exam
        {"HINDI", "UNIT 1", 78, "EXAM"},     // then every subject's bands for the exam
        {"HINDI", "PHARMACY", 78, "GEN-HIGH"}, // then the general scale
        {"HINDI", "PHARMACY", 12, "GEN-LOW"},
        {"ART", "HY", 78, nullptr},          // bands of its own that miss the marks: none
        {"HINDI", "PHARMACY", 101, nullptr},
    };
    for (const auto& c : cases) {
        const Band* b = GRADEBAND(bands, c.subject, c.exam, c.marks);
        EXPECT_EQ(b ? b->grade.toString() : QString(), QString(c.grade ? c.grade : "")) << c.subject << " " << c.exam;
        EXPECT_TRUE(namesSubjectAndExam(bands, c.subject, c.exam)) << c.subject << " " << c.exam;
    }
    EXPECT_FALSE(namesSubjectAndExam(Bands{band("ART", "HY", 0, 10, "A")}, "MATHS", "HY"));
}

TEST(GradeBand, ColumnMarksRoundHalfToEvenFromTheWholeText)
{
    const struct
    {
        const char* text;
        int marks;
    } cases[] = {{"44.5", 44}, {"45.5", 46}, {"0.5", 0}, {"4 5", 0}, {"12ab", 0}, {"AB", 0}, {"", 0},
                 {"-3", -3},   {"99999", 32767}};
    for (const auto& c : cases)
        EXPECT_EQ(columnMarks(c.text), c.marks) << c.text;
    EXPECT_EQ(editorMarks(" 44.5 "), std::optional<int16_t>(44));
    EXPECT_EQ(editorMarks("12ab"), std::nullopt);
    EXPECT_EQ(editorMarks("40000"), std::nullopt);
}

TEST(GradeColumn, StopsAtTheFirstMarksBelowOneAndLeavesTheRowsBelow)
{
    MarksGrid g = MarksGrid::laidOut({"ENGLISH", "HINDI", "ENGLISH", "ENGLISH"}, {"HALF YEARLY"});
    g.setText(1, 1, "75");
    g.setText(2, 1, "0"); // grading ends here
    g.setText(3, 1, "90");
    g.setText(3, 2, "old");
    int messages = 0;
    gradeColumn(g, cardBands(), 1, GradedRows::Every, [&] { ++messages; });
    EXPECT_EQ(g.text(1, 2), "B1");
    EXPECT_EQ(g.text(3, 2), "old");
    EXPECT_EQ(messages, 0);
    // An absent paper has no grade and is passed over: the rows below are graded.
    g.setText(2, 1, "AB");
    g.setText(2, 2, "old");
    gradeColumn(g, cardBands(), 1, GradedRows::Every, [&] { ++messages; });
    EXPECT_EQ(g.text(2, 2), "");
    EXPECT_EQ(g.text(3, 2), "A1");
    EXPECT_EQ(messages, 0);

    // A row without a band is emptied and reported, and grading goes on.
    MarksGrid h = MarksGrid::laidOut({"English", "ENGLISH"}, {"HALF YEARLY"});
    h.setText(1, 1, "75");
    h.setText(1, 2, "old");
    h.setText(2, 1, "85");
    gradeColumn(h, cardBands(), 1, GradedRows::Every, [&] { ++messages; });
    EXPECT_EQ(h.text(1, 2), "");
    EXPECT_EQ(h.text(2, 2), "A1");
    EXPECT_EQ(messages, 1);
}

TEST(GradeColumn, GenerateTotalAGradesTheSubjectTotalsThenTheFreshTotalRow)
{
    MarksGrid g = cardGrid();
    g.setText(1, 1, "78");
    g.setText(1, 7, "78");
    g.setText(2, 1, "90");
    g.setText(2, 7, "90");
    g.setText(3, 7, "5"); // a stale total the grading of the total row replaces
    int messages = 0;
    generateTotalA(g, cardBands(), [&] { ++messages; });
    EXPECT_EQ(g.text(1, 8), "B1");
    EXPECT_EQ(g.text(2, 8), "A1");
    EXPECT_EQ(g.text(3, 1), "168");
    EXPECT_EQ(g.text(3, 7), "168");
    EXPECT_EQ(g.text(3, 2), "B2"); // 168 of 300 under HALF YEARLY
    EXPECT_EQ(g.text(3, 8), "B2");
    // Exam 2 and 3 have no marks in the total row: their grading ends without a message.
    EXPECT_EQ(g.text(3, 4), "");
    EXPECT_EQ(messages, 0);
}

TEST(CellEditor, EnterOnAMarksCellGradesTotalsAndMovesToTheNextExam)
{
    MarksGrid g = cardGrid();
    g.setText(1, 3, "38.5");
    int messages = 0;
    const NotFound count = [&] { ++messages; };
    EXPECT_EQ(acceptCell(g, cardBands(), {1, 1}, "45", count), (Cell{1, 3}));
    EXPECT_EQ(g.text(1, 1), "45");
    EXPECT_EQ(g.text(1, 2), "B2");
    EXPECT_EQ(g.text(1, 7), "83.5");

    // Marks 0 are looked up like any other: the band from 0 grades them.
    EXPECT_EQ(acceptCell(g, cardBands(), {2, 1}, "0", count), (Cell{2, 3}));
    EXPECT_EQ(g.text(2, 2), "E");

    // Text that is no number has no band: the grade goes and the message shows.
    g.setText(2, 4, "old");
    acceptCell(g, cardBands(), {2, 3}, "12ab", count);
    EXPECT_EQ(g.text(2, 4), "");
    EXPECT_EQ(messages, 1);
    // An absent paper has no grade either, and no band is looked for.
    g.setText(2, 4, "old");
    acceptCell(g, cardBands(), {2, 3}, "AB", count);
    EXPECT_EQ(g.text(2, 4), "");
    EXPECT_EQ(messages, 1);

    // A subject without a band for the exam recomputes no total.
    MarksGrid h = MarksGrid::laidOut({"ART"}, {"HALF YEARLY"});
    h.setText(1, 7, "12");
    acceptCell(h, cardBands(), {1, 1}, "40", count);
    EXPECT_EQ(h.text(1, 7), "12");
    EXPECT_EQ(messages, 2);

    // The last marks column goes on to column 1 of the next row, the last row stays.
    EXPECT_EQ(acceptCell(g, cardBands(), {5, 21}, "1", {}), (Cell{6, 1}));
    EXPECT_EQ(acceptCell(g, cardBands(), {LastRow, 21}, "1", {}), (Cell{LastRow, 1}));
    EXPECT_EQ(acceptCell(g, cardBands(), {5, 19}, "1", {}), (Cell{5, 21}));
}

TEST(MarksGridLayout, SubjectsEndAtTheLastRowAndHeadingsAtTheLastColumn)
{
    EXPECT_EQ(MarksGrid::laidOut({}, {}).text(1, 0), "END");
    QStringList many;
    for (int i = 1; i <= 110; ++i)
        many << QString("S%1").arg(i);
    const MarksGrid full = MarksGrid::laidOut(many, {});
    EXPECT_EQ(full.text(103, 0), "S103");
    EXPECT_EQ(full.text(LastRow, 0), "END");
    EXPECT_EQ(full.subjectRows(), 103);

    QStringList exams;
    for (int i = 1; i <= 11; ++i)
        exams << QString("E%1").arg(i);
    const MarksGrid wide = MarksGrid::laidOut({"A"}, exams);
    EXPECT_EQ(wide.text(0, 17), "E9");
    EXPECT_EQ(wide.text(0, 18), "GR.");
    EXPECT_EQ(wide.text(0, 19), "E10");
    EXPECT_EQ(wide.text(0, 20), "GR.");
    EXPECT_EQ(wide.text(0, 21), "GR."); // the eleventh exam's grade lands on the last column
    // Only " END " in capitals, blanks around it allowed, ends the subjects.
    const MarksGrid ends = MarksGrid::laidOut({"End", " END "}, {});
    EXPECT_EQ(ends.subjectRows(), 1);
}
