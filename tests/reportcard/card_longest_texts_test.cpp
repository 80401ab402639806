// Both front pages and the second page of the report card with the longest texts a
// school gives them: every character inside its box and the page, every rule of the marks
// table within its frame and meeting it.
#include "pagecheck.h"
#include "qtprint.h"
#include "reportcard/card_print.h"
#include "reportcard/second_part.h"

#include <gtest/gtest.h>

using namespace reportcard;

namespace {

RecordSet longSubjects()
{
    MarksGrid g = MarksGrid::laidOut({"ENGLISH", "SOCIAL SCIENCE", "MATHEMATICS", "COMPUTER APPLICATIONS"},
                                     {"HALF YEARLY", "ANNUAL"});
    for (int row = 1; row <= 4; ++row) {
        g.setText(row, 1, "100.00");
        g.setText(row, 2, "A1");
    }
    return cardRowsOf(g);
}

FrontPage longParticulars()
{
    return FrontPage{"2025/10234",
                     "RAMESHWAR PRASAD CHATURVEDI",
                     "SAVITRI DEVI CHATURVEDI",
                     "MAHESHWAR PRASAD CHATURVEDI",
                     "28/02/2012",
                     "120",
                     "GENERAL WARD",
                     "A",
                     {"HALF YEARLY", "ANNUAL"},
                     {"100", "100"},
                     {"210", "198", "A1", "1", "210", "205", "A1", "1"},
                     "ST. XAVIER'S HIGHER SECONDARY SCHOOL, 12 STATION ROAD, MAIN ROAD",
                     "2025-26"};
}

} // namespace

TEST(CardLongestTexts, EveryTextOfBothFrontPagesAndTheSecondPageStaysInItsBox)
{
    for (const bool withMarks : {true, false}) {
        SCOPED_TRACE(withMarks ? "marks card" : "grades-only card");
        const auto page = frontPage(withMarks, longSubjects(), longParticulars());
        ASSERT_TRUE(page.ok()) << page.error().toStdString();
        const report::PageModel model = page->pages();
        EXPECT_EQ(pagecheck::cutOnPages(model), QStringList());
        EXPECT_EQ(pagecheck::rulesOffTheFrame(model), QStringList());
        // The texts the card printed cut before have the room to print at their own size.
        const report::Page& first = model.pages.value(0);
        for (const report::PageItem& subject : first.itemsOf("Text3")) {
            if (subject.text == "SOCIAL SCIENCE") {
                EXPECT_TRUE(subject.lines.isEmpty()) << subject.lines.join('|').toStdString();
            }
        }
        EXPECT_EQ(first.textsOf("Text3").count("SOCIAL SCIENCE"), 1);
        ASSERT_EQ(first.itemsOf("lblclass").size(), 1);
        EXPECT_EQ(first.itemsOf("lblclass")[0].text, "GENERAL WARD");
        EXPECT_TRUE(first.itemsOf("lblclass")[0].lines.isEmpty());
    }
    Boxes boxes = designTexts();
    boxes.insert(QStringLiteral("TXTW3"), QStringLiteral("Physical and Health Education"));
    boxes.insert(QStringLiteral("TXTW14"), QStringLiteral("Sports Indigenous/ Sports"));
    const auto second = secondPage(boxes);
    ASSERT_TRUE(second.ok()) << second.error().toStdString();
    const report::PageModel secondPages = second->pages();
    EXPECT_EQ(pagecheck::cutOnPages(secondPages), QStringList());
    EXPECT_EQ(pagecheck::rulesOffTheFrame(secondPages), QStringList());
    // The indicator's name has its column's room, up to the grades' rule.
    const report::PageItem physical = secondPages.pages.value(0).itemsOf("lblw3").value(0);
    EXPECT_EQ(physical.text, "Physical and Health Education");
    EXPECT_TRUE(physical.lines.isEmpty()) << physical.lines.join('|').toStdString();
}
