// The second part's template and the student's co-scholastic cells.
#include "cardfixture.h"
#include "reportcard/second_part.h"

using namespace reportcard;

class SecondPart : public CardFixture
{
};

namespace {

// Gives a row of 60 values, W1 to W30 and two texts each for W1 to W15. Each value carries its own
// number, so a text that lands in the wrong box shows: W12_D2 is "text 12.2" and can come from no
// other entry.
Template templateRow()
{
    Template t;
    for (int n = 1; n <= 30; ++n)
        t.insert(QString("W%1").arg(n), QString("name %1").arg(n));
    for (int i = 1; i <= 15; ++i)
        for (int k = 1; k <= 2; ++k)
            t.insert(QString("W%1_D%2").arg(i).arg(k), QString("text %1.%2").arg(i).arg(k));
    return t;
}

} // namespace

TEST(SecondPartLoad, AHeadingLineShowsGradeAndTheStudentsOwnText)
{
    Template t = templateRow();
    t["W3_D1"] = HeadingText;
    t["W7_D2"] = HeadingText;
    t["W4_D1"] = "descriptive indicator"; // other letter case: no heading
    t["W5_D1"] = QVariant();              // no value: no heading, the box keeps its text
    CoScholCells cells{{"W3_D1", "Own words"}, {"W3_G1", "A"}, {"W4_G1", "B"}, {"W7_G1", "C"}, {"W5_D1", "old"}};
    Boxes boxes = designTexts();
    // The load changes both arguments, so the checks below read the boxes and the cells. "Grade"
    // goes into the cell as well as the box, replacing the stored "A" of W3_G1.
    loadSecondPart(t, cells, boxes);
    EXPECT_EQ(boxes["TXTW3_G1"], "Grade");
    EXPECT_EQ(cells["W3_G1"], "Grade");
    EXPECT_EQ(boxes["TXTW3_D1"], "Own words");
    EXPECT_EQ(boxes["TXTW4_D1"], "descriptive indicator");
    EXPECT_EQ(boxes["TXTW4_G1"], "B");
    // The heading stands in the second line of W7, so only G2 turns into "Grade"; G1 keeps the
    // student's "C".
    EXPECT_EQ(boxes["TXTW7_G2"], "Grade");
    EXPECT_EQ(boxes["TXTW7_G1"], "C");
    EXPECT_EQ(boxes["TXTW5_D1"], "Is creative and original and displays keen observation skills");
    EXPECT_FALSE(cells.contains("W5_D1"));
    EXPECT_EQ(boxes["TXTW12_D2"], "text 12.2");
    EXPECT_EQ(cells["W12_D2"], "text 12.2");
    EXPECT_EQ(boxes["TXTW27"], "name 27");
}

TEST(SecondPartLoad, WithoutATemplateRowTheBoxesShowTheDesignTextsAndTheCells)
{
    CoScholCells cells{{"W1_G1", "A"}};
    Boxes boxes = designTexts();
    loadSecondPart(std::nullopt, cells, boxes);
    EXPECT_EQ(boxes["TXTW1"], "Work Experince");
    EXPECT_EQ(boxes["TXTW1_G1"], "A");
    EXPECT_EQ(boxes["TXTW1_D1"], "");
    // Handed back, every empty box becomes one blank and the rest stay as typed.
    boxes["TXTW2_D1"] = "  spaced ";
    const CoScholCells back = handBack(boxes);
    // The 60 cells are 15 items with two lines, each a text and a grade. The 30 names are not
    // handed back.
    EXPECT_EQ(back.size(), 60);
    EXPECT_EQ(back["W1_G1"], "A");
    EXPECT_EQ(back["W1_D1"], " ");
    EXPECT_EQ(back["W2_D1"], "  spaced ");
}

TEST_F(SecondPart, TheUpdateGivesEveryTemplateRowTheTextsOfTheBoxes)
{
    // Makes two rows in RESULTM, so the update is seen to reach both.
    env.exec("INSERT INTO RESULTM (W1) VALUES ('second row')");
    Boxes boxes = designTexts();
    boxes["TXTW1"] = "Children's work";
    boxes["TXTW15_D2"] = "";
    boxes["TXTW1_G1"] = "never stored";
    db::Tx tx(env.db());
    ASSERT_TRUE(updateTemplate(tx, boxes).ok());
    ASSERT_TRUE(tx.commit().ok());
    EXPECT_EQ(tableRows(env.db(), "RESULTM", {"W1", "W15_D2", "W30"}),
              (QList<QStringList>{{"Children's work", "", "Yoga"}, {"Children's work", "", "Yoga"}}));
    const auto read = readTemplate(env.db());
    // The read gives a result around an optional. Both must hold before the value is used: the
    // query worked and there was a row.
    ASSERT_TRUE(read && read->has_value());
    const auto& t = *read;
    EXPECT_EQ(t->value("W1").toString(), "Children's work");

    // A database without the template row gets it back: the edit is not lost.
    env.exec("DELETE FROM RESULTM");
    // With the row gone, W30 can only come from the boxes, whose design text is "Yoga".
    boxes["TXTW1"] = "Work Education";
    db::Tx again(env.db());
    ASSERT_TRUE(updateTemplate(again, boxes).ok());
    ASSERT_TRUE(again.commit().ok());
    EXPECT_EQ(tableRows(env.db(), "RESULTM", {"W1", "W30"}), (QList<QStringList>{{"Work Education", "Yoga"}}));
}
