// The term totals of the marks grid.
#include "reportcard/term_totals.h"

#include <gtest/gtest.h>

using namespace reportcard;

// A row total follows its marks: a sum of 0 or less (the marks cleared) clears it, never
// leaving the total of marks no longer there. A cell that is no number ("AB", "12ab")
// adds nothing, never the number it begins with.
TEST(TermTotals, RowTotalsReadWholeMarksAndClearWithTheMarks)
{
    const struct
    {
        const char *a, *b, *c;
        const char* before;
        const char* total;
    } cases[] = {
        {"45", "38.5", "", "", "83.5"}, {"4 5", "", "", "", ""},     {"0.1", "0.2", "", "", "0.3"},
        {"12ab", "AB", "1", "", "1"},  {"", "", "", "99", ""},        {"-5", "3", "", "7", ""},
    };
    for (const auto& c : cases) {
        MarksGrid g = MarksGrid::laidOut({"ENGLISH"}, {});
        g.setText(1, 1, c.a);
        g.setText(1, 3, c.b);
        g.setText(1, 5, c.c);
        g.setText(1, 7, c.before);
        TOTCALR1(g, 1);
        EXPECT_EQ(g.text(1, 7), c.total) << c.a << "+" << c.b << "+" << c.c;
        g.setText(1, 9, c.a);
        g.setText(1, 11, c.b);
        g.setText(1, 13, c.c);
        g.setText(1, 15, c.before);
        TOTCALR2(g, 1);
        EXPECT_EQ(g.text(1, 15), c.total);
    }
}

TEST(TermTotals, TheTotalRowSumsTheSubjectRowsAboveItAndTwiceIsTheSame)
{
    MarksGrid g = MarksGrid::laidOut({"A", "B", "TOTAL", "total", "TOTAL ", "C", "TOTAL"}, {});
    const QStringList marks{"10", "20", "", "1", "2", "5", ""};
    for (int r = 1; r <= marks.size(); ++r)
        for (const int c : {1, 17})
            g.setText(r, c, marks[r - 1]);
    TOTV(g);
    const MarksGrid once = g;
    TOTV(g);
    for (int c : {1, 17}) {
        EXPECT_EQ(g.text(3, c), "30");
        // Other spellings of total are summed as subjects and receive nothing.
        EXPECT_EQ(g.text(4, c), "1");
        EXPECT_EQ(g.text(5, c), "2");
        EXPECT_EQ(g.text(7, c), "38");
        for (int r = 1; r < GridRows; ++r)
            EXPECT_EQ(g.text(r, c), once.text(r, c));
    }
    // Columns without sums keep their text.
    EXPECT_EQ(g.text(3, 3), "");
}

TEST(TermTotals, APlusBAddsTheTwoTermTotalsOfEveryRow)
{
    MarksGrid g = MarksGrid::laidOut({"A", "B"}, {});
    g.setText(1, 7, "83.5");
    g.setText(1, 15, "90");
    g.setText(2, 17, "keep");
    TOTCALAB(g);
    EXPECT_EQ(g.text(1, 17), "173.5");
    EXPECT_EQ(g.text(2, 17), "keep");
}
