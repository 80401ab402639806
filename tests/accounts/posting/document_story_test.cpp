// An act's snapshot holds the document's counted lines in their stored order, each
// numbered by its place among them, and its totals row, as the store left them.
#include "accounts/posting/document_story.h"
#include "db/database.h"
#include "yearenv.h"

namespace {

constexpr qint64 Bill = 7;

// The lines of the document's last act: place, item and amount, in their places' order.
QList<QStringList> lastActLines(const YearEnv& env)
{
    return env.rows(YearEnv::yt("STORY_SALES"), {"SEQ", "ITEM", "AMOUNT"},
                    "WHERE ACT_ID = (SELECT MAX(rowid) FROM " + YearEnv::yt("DOC_STORY") + ")", "SEQ");
}

// One store's act on the bill: `change` writes its rows between open and close.
void act(const YearEnv& env, const QStringList& change)
{
    db::Tx tx(db::data());
    const auto before = story::open(tx.db(), YearEnv::Year, story::opdKind(), Bill);
    ASSERT_TRUE(before.ok()) << before.error().toStdString();
    for (const QString& sql : change)
        env.exec(sql);
    const Status closed = story::close(tx, YearEnv::Year, story::opdKind(), Bill, *before, story::Act::Saved);
    ASSERT_TRUE(closed.ok()) << closed.error().toStdString();
    ASSERT_TRUE(tx.commit().ok());
}

} // namespace

TEST(DocumentStory, AnActKeepsTheCountedLinesNumberedInStoredOrderAndTheTotalsRow)
{
    YearEnv env;
    const QString lines = YearEnv::yt("SALES");
    const QString line = "INSERT INTO " + lines + " (BILL_NO, BILL_DT, ITEM, AMOUNT, BREMARK) VALUES (7, '2024-05-02', ";
    // A new bill whose middle line is cancelled in place: it takes no place.
    act(env, {line + "'X-RAY', 400, '')", line + "'ECG', 150, 'CANCEL')", line + "'  BLOOD  ', 90, NULL)",
              "INSERT INTO " + YearEnv::yt("DSALE") + " (BILL_NO, BILL_DT, net_amount) VALUES (7, '2024-05-02', 490)"});
    EXPECT_EQ(lastActLines(env), (QList<QStringList>{{"0", "X-RAY", "400"}, {"1", "BLOOD", "90"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("STORY_DSALE"), {"SEQ", "net_amount"}, {}, "ACT_ID, SEQ"), (QList<QStringList>{{"0", "490"}}));

    // The line counts again and a line is stored after the others: every line in its place.
    act(env, {"UPDATE " + lines + " SET BREMARK = NULL WHERE ITEM = 'ECG'", line + "'URINE', 60, NULL)"});
    EXPECT_EQ(lastActLines(env), (QList<QStringList>{
                                     {"0", "X-RAY", "400"}, {"1", "ECG", "150"}, {"2", "BLOOD", "90"}, {"3", "URINE", "60"}}));
}
