/*
 * Drives the FRMCLEAR screen by keys and clicks, then counts rows in the tables that carry the
 * year's code in front, such as 3ACCOUNT. The tick boxes choose the groups of tables, TEXTB takes
 * the year code and Command1 starts the clearing, which asks before it empties anything. A test
 * has to set the reply to that question before it clicks, since the click runs through to the
 * closing message.
 */
#include "common/firm/appstate.h"
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "testenv.h"
#include "workingyear.h"
#include "yeartest.h"
#include "years/frmclear.h"
#include "years/year_store.h"
#include "db/tx.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace yeartest;

TEST(FRMCLEAR, ClearsTheTickedGroupOfTheTypedYear)
{
    const struct
    {
        // Each spelling has to be read as code 3: a leading blank and a fraction of zeros do not
        // matter.
        const char* typed;
        int cleared;
    } cases[] = {{"3", 3}, {" 3", 3}, {"3.00", 3}};
    for (const auto& c : cases) {
        // Each case needs its own environment, because the clearing empties 3ACCOUNT and the
        // messages are counted from none.
        TestEnv env;
        env.signIn(Supervisor);
        // Years 2 and 4 stand on either side of 3 and show whether a neighbour is touched. FEEN is
        // outside the ticked group, so its rows must stay.
        for (int code : {2, 3, 4}) {
            makeYear(env, code, 2020 + code);
            addRow(env, code, "ACCOUNT", {"CASH"});
            addRow(env, code, "FEEN", {"X-RAY"});
        }
        // The working year differs from the typed one, which shows that the box decides what is
        // cleared.
        EXPECT_TRUE(chooseYear(4));
        auto* f = showActive<FRMCLEAR>();
        EXPECT_TRUE(f->Check1->hasFocus());
        QTest::keyClick(f->Check1, Qt::Key_Space);
        typeOver(f->TEXTB, c.typed);
        // It asks first, naming the year, its label and the tables; Yes clears.
        env.answer(MessageBox::Yes);
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        ASSERT_EQ(env.msgs.texts().size(), 2) << c.typed;
        // The code appears as a plain number even when typed as 3.00, and it fills both places of
        // %1: year 3 gives the table name 3ACCOUNT and the label of 2023.
        EXPECT_EQ(env.msgs.shown[0].text,
                  QStringLiteral("CLEAR ACCOUNT OF FINANCIAL YEAR %1 (%2)? THE TABLES %1ACCOUNT ARE EMPTIED AND "
                                 "CANNOT BE GOT BACK.")
                      .arg(c.cleared)
                      .arg(labelOf(2020 + c.cleared)))
            << env.msgs.shown[0].text.toStdString();
        EXPECT_EQ(env.msgs.shown[0].enterAnswers, MessageBox::No);
        EXPECT_EQ(env.msgs.last(), "DATA IS CLEARED") << c.typed;
        for (int code : {2, 3, 4}) {
            // Only 3ACCOUNT drops to 0 rows; 2ACCOUNT and 4ACCOUNT keep their one.
            EXPECT_EQ(env.count(QString("%1ACCOUNT").arg(code)), code == c.cleared ? 0 : 1) << c.typed;
            EXPECT_EQ(env.count(QString("%1FEEN").arg(code)), 1) << c.typed;
        }
        EXPECT_EQ(app().YearCode, 4);
        EXPECT_TRUE(f->Check1->isChecked());
        EXPECT_EQ(f->TEXTB->text(), QString(c.typed));
    }
}

// Enter alone on the question clears nothing.
TEST(FRMCLEAR, EnterAloneOnTheQuestionClearsNothing)
{
    TestEnv env;
    env.signIn(Supervisor);
    makeYear(env, 3, 2023);
    addRow(env, 3, "ACCOUNT", {"CASH"});
    auto* f = showActive<FRMCLEAR>();
    ASSERT_TRUE(f->Check1->hasFocus());
    QTest::keyClick(f->Check1, Qt::Key_Space);
    ASSERT_TRUE(tabTo(f->Check3));
    QTest::keyClick(f->Check3, Qt::Key_Space);
    ASSERT_TRUE(f->Check3->isChecked());
    typeOver(f->TEXTB, "3");
    // With no answer queued, the question is answered by Enter, which stands for No.
    env.msgs.enterWhenOut = true;
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    // After No there is no closing message, so the question is the only one.
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.last().startsWith("CLEAR ACCOUNT, ALL TRANSACTION OF FINANCIAL YEAR 3")) << env.msgs.last().toStdString();
    EXPECT_EQ(env.count("3ACCOUNT"), 1);
}

TEST(FRMCLEAR, SaysWhenNothingWasCleared)
{
    TestEnv env;
    env.signIn(Supervisor);
    makeYear(env, 4, 2024);
    addRow(env, 4, "ACCOUNT", {"CASH"});
    auto* f = showActive<FRMCLEAR>();
    typeOver(f->TEXTB, "4");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    // A click on the tick box itself, at the left of the wide control.
    QTest::mouseClick(f->Check1, Qt::LeftButton, {}, QPoint(8, f->Check1->height() / 2));
    ASSERT_TRUE(f->Check1->isChecked());
    // The first of these two clicks empties the one row in 4ACCOUNT, so the second finds the same
    // tables without data and says so.
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    // An empty box counts as code 0 and is refused as a year that does not exist.
    typeOver(f->TEXTB, "");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    // The question has other buttons than OK alone, so this keeps just the closing messages, one
    // for each of the four clicks.
    QStringList shown;
    for (const auto& m : env.msgs.shown)
        if (m.buttons == MessageBox::OkOnly)
            shown << m.text;
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0], "NOTHING CLEARED: NO OPTION IS TICKED");
    EXPECT_EQ(shown[1], "DATA IS CLEARED");
    EXPECT_EQ(shown[2], "NOTHING CLEARED: THE TABLES HOLD NO DATA");
    EXPECT_EQ(shown[3], years::noSuchYear(0));
}

// A code that names no year is refused before the question, and nothing is cleared.
TEST(FRMCLEAR, AYearCodeThatNamesNoYearIsRefusedBeforeAsking)
{
    TestEnv env;
    env.signIn(Supervisor);
    makeYear(env, 4, 2024);
    addRow(env, 4, "ACCOUNT", {"CASH"});
    auto* f = showActive<FRMCLEAR>();
    QTest::keyClick(f->Check1, Qt::Key_Space);
    typeOver(f->TEXTB, "7");
    // Yes is ready in case the question comes, so a missing check would really clear; the single
    // message below shows it was never asked.
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DATA NOT CLEARED: THERE IS NO FINANCIAL YEAR 7"});
    EXPECT_EQ(env.count("4ACCOUNT"), 1);
    // The store refuses it too, whatever the screen did.
    db::Tx tx(env.db());
    // All three groups are requested straight from the store, and the error is the same noSuchYear
    // text.
    EXPECT_EQ(years::clearYear(tx, 7, {true, true, true}, Supervisor).error(), years::noSuchYear(7));
}

// A year code is read whole or refused at Enter in its box, naming the text, with the
// keyboard kept there; the button refuses it the same way, before it asks anything.
TEST(FRMCLEAR, AYearCodeThatIsNoWholeNumberIsRefusedInItsBox)
{
    TestEnv env;
    env.signIn(Supervisor);
    makeYear(env, 3, 2023);
    addRow(env, 3, "ACCOUNT", {"CASH"});
    auto* f = showActive<FRMCLEAR>();
    QTest::keyClick(f->Check1, Qt::Key_Space);
    // Year 3 exists and its group is ticked, so reading "3A", "3.5" or "-3" as 3 would hit a real
    // table. 99999 is whole but is refused with the same kind of message.
    for (const char* typed : {"3A", "3.5", "-3", "0.125", "99999"}) {
        SCOPED_TRACE(typed);
        // Emptied for each text, so that Enter brings the count to 1 and the button to 2.
        env.msgs.clear();
        typeOver(f->TEXTB, typed);
        ASSERT_TRUE(f->TEXTB->hasFocus());
        pressEnter(f->TEXTB);
        ASSERT_EQ(env.msgs.texts().size(), 1);
        EXPECT_TRUE(env.msgs.last().startsWith("YEAR CODE ")) << env.msgs.last().toStdString();
        EXPECT_TRUE(env.msgs.last().contains("\"" + QString(typed) + "\"")) << env.msgs.last().toStdString();
        EXPECT_TRUE(f->TEXTB->hasFocus());
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts().size(), 2);
        // A lone OK button marks the second message as a refusal and not the question.
        EXPECT_EQ(env.msgs.shown.back().buttons, MessageBox::OkOnly);
        EXPECT_EQ(env.count("3ACCOUNT"), 1);
    }
}
