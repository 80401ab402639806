// The front and second pages of the report card as laid-out pages.
#include "reportcard/card_print.h"
#include "reportcard/second_part.h"

#include <gtest/gtest.h>

using namespace reportcard;

namespace {

RecordSet twoSubjects()
{
    MarksGrid g = MarksGrid::laidOut({"ENGLISH", "HINDI"}, {"HY"});
    g.setText(1, 1, "45");
    g.setText(1, 2, "B1");
    g.setText(2, 1, "AB");
    return cardRowsOf(g);
}

FrontPage page()
{
    FrontPage p{"A1", "ASHA", "SITA", "RAM", "35", "12", "V", "A", {" Maths ", "HINDI", "   "}, {" 80", "100", "50"},
                {"210", " ", "", "", "", "", "", "9"}, "THE SCHOOL", "2026-27"};
    return p;
}

QString textOf(const report::Page& p, const QString& control)
{
    return p.textsOf(control).value(0);
}

} // namespace

TEST(FrontPage, MarksCardHeadsEachNamedExamAndFormatsTheMarks)
{
    const auto d = frontPage(true, twoSubjects(), page());
    ASSERT_TRUE(d.ok()) << d.error().toStdString();
    const report::PageModel m = d->pages();
    ASSERT_EQ(m.pages.size(), 1);
    const report::Page& p = m.pages[0];
    EXPECT_EQ(textOf(p, "lblex1"), "Maths  80");
    EXPECT_EQ(textOf(p, "lblg1"), "Gr.");
    EXPECT_EQ(textOf(p, "lblex2"), "HINDI 100");
    // A name of blanks only, or none, heads nothing; but the term totals DEPT. MASTER
    // names no exam for are headed by what they hold (no exam of the second term here).
    EXPECT_EQ(textOf(p, "lblex3"), "");
    EXPECT_EQ(textOf(p, "lblg3"), "");
    EXPECT_EQ(QStringList({textOf(p, "lblex4"), textOf(p, "lblg4"), textOf(p, "LBLEX8"), textOf(p, "LBLEX9")}),
              (QStringList{"TOTAL (A)", "Gr.", "", "TOTAL (A+B)"}));
    EXPECT_EQ(textOf(p, "lbladno"), "A1");
    EXPECT_EQ(textOf(p, "lblschool"), "THE SCHOOL");
    EXPECT_EQ(textOf(p, "Label1"), "SECONDARY SCHOOL EXAMINATION (SESSION:2026-27)");
    EXPECT_EQ(textOf(p, "Label9"), ""); // the guardian's name is never filled
    EXPECT_EQ(p.textsOf("Text3"), (QStringList{"ENGLISH", "HINDI"}));
    EXPECT_EQ(p.textsOf("Text5"), (QStringList{"45", "AB"})); // marks as typed, whole: no money form
    EXPECT_EQ(p.textsOf("Text1"), (QStringList{"B1", " "}));
    EXPECT_EQ(textOf(p, "LBLHWK"), "210");
    EXPECT_EQ(textOf(p, "lblhatn"), " ");
    EXPECT_EQ(textOf(p, "LBLAR1"), "9");
    // The card holds an absent paper, and says how it counts.
    EXPECT_EQ(textOf(p, "lblAbsent"), AbsentNote);
}

// The card's session is the working year's; its school the firm's name and address.
TEST(FrontPage, SessionAndSchoolComeFromTheYearAndTheFirm)
{
    EXPECT_EQ(sessionOf(QDate(2026, 4, 1), QDate(2027, 3, 31)), "2026-27");
    EXPECT_EQ(sessionOf(QDate(2099, 4, 1), QDate(2100, 3, 31)), "2099-00");
    EXPECT_EQ(sessionOf(QDate(), QDate(2027, 3, 31)), "");
    EXPECT_EQ(schoolOf(" SUNRISE SCHOOL ", "MAIN ROAD"), "SUNRISE SCHOOL, MAIN ROAD");
    EXPECT_EQ(schoolOf("SUNRISE SCHOOL", " "), "SUNRISE SCHOOL");
    EXPECT_EQ(schoolOf("", "MAIN ROAD"), "MAIN ROAD");
}

TEST(FrontPage, GradesOnlyCardHasNoGradeHeadsAndNoMarks)
{
    const auto d = frontPage(false, twoSubjects(), page());
    ASSERT_TRUE(d.ok());
    report::Designer copy = *d;
    EXPECT_EQ(copy.control(report::Designer::PageHeader, "LBLG1"), nullptr);
    const report::Page p = d->pages().pages.value(0);
    EXPECT_EQ(textOf(p, "lblex1"), "Maths  80");
    // The absent paper shows as absent in its grade column, the card's only figures.
    EXPECT_EQ(p.textsOf("Text1"), (QStringList{"B1", "AB"}));
    EXPECT_TRUE(p.textsOf("Text5").isEmpty());
    EXPECT_EQ(textOf(p, "lblAbsent"), AbsentNote);
}

TEST(FrontPage, ALongExamHeadPrintsWholeAndTheSubjectsFollowBelowIt)
{
    for (const bool withMarks : {true, false}) {
        FrontPage shortHeads = page();
        FrontPage longHeads = page();
        longHeads.examNames[0] = "HALF YEARLY EXAMINATION";
        const auto narrow = frontPage(withMarks, twoSubjects(), shortHeads);
        const auto wide = frontPage(withMarks, twoSubjects(), longHeads);
        ASSERT_TRUE(narrow.ok() && wide.ok());
        const report::Page before = narrow->pages().pages.value(0);
        const report::Page after = wide->pages().pages.value(0);
        const report::PageItem head = after.itemsOf("lblex1").value(0);
        EXPECT_EQ(head.text, "HALF YEARLY EXAMINATION  80") << withMarks;
        const int growth = head.rect.height() - before.itemsOf("lblex1").value(0).rect.height();
        // Drawn at half its size (lines of over 100 twips), with "EXAMINATION" still
        // broken: four lines or more, each with its room.
        EXPECT_GE(head.lines.size(), 4) << withMarks;
        EXPECT_GE(head.rect.height(), int(head.lines.size()) * 100) << withMarks;
        EXPECT_GT(growth, 0) << withMarks;
        // The subject rows start below the grown heading.
        EXPECT_EQ(after.itemsOf("Text3").value(0).rect.top(), before.itemsOf("Text3").value(0).rect.top() + growth)
            << withMarks;
    }
}

TEST(SecondPage, EveryLabelComesFromItsBoxAndThePageShowsWithoutRows)
{
    Boxes boxes;
    QStringList names;
    for (int n = 1; n <= 30; ++n)
        names << QStringLiteral("TXTW%1").arg(n);
    for (const QString& b : names + descriptiveBoxes() + gradeBoxes())
        boxes.insert(b, b.mid(3).toLower());
    const auto d = secondPage(boxes);
    ASSERT_TRUE(d.ok()) << d.error().toStdString();
    const report::PageModel m = d->pages();
    ASSERT_EQ(m.pages.size(), 1);
    const report::Page& p = m.pages[0];
    // Row 16 takes the second set's first slot; the heading rows print their own box.
    EXPECT_EQ(textOf(p, "lblw16"), "w16");
    EXPECT_EQ(textOf(p, "lblw1_g2"), "w1_g2");
    EXPECT_EQ(textOf(p, "lblw1_d2"), "w1_d2");
    EXPECT_EQ(textOf(p, "lblw5"), "w5");
    EXPECT_EQ(textOf(p, "lblw22"), "w22");
    EXPECT_EQ(textOf(p, "lblw10_d2"), "w10_d2");
    EXPECT_EQ(textOf(p, "LBLW12_G2"), "w12_g2");
    // The boxes of the heading slots and of lines 28 to 30 print nowhere.
    int texts = 0;
    for (const report::PageItem& i : p.items) {
        if (i.kind != report::PageItem::Text)
            continue;
        ++texts;
        for (const char* never : {"w5_g1", "w2_g2", "w7_d2", "w13_g2", "w28", "w30"})
            EXPECT_NE(i.text, never);
    }
    EXPECT_EQ(texts, 73);
}
