// The ward master, driven from the keyboard and mouse as a user would: the master form
// template's save / update / delete / find round trip and its messages.
#include "common/form/keys/callertag.h"
#include "masters/hospital/frmcla.h"
#include "masters/frmfind.h"
#include "masters/mastersforms.h"
#include "masters/search_store.h"
#include "../mastersenv.h"
#include "platform/forms/events.h"
#include "platform/forms/simplecombo.h"
#include "looks.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class WardMaster : public ::testing::Test
{
protected:
    void SetUp() override { registerMastersForms(); }
    QString ward(int no) const
    {
        return env.scalar("SELECT TBL_NAME FROM TBL WHERE TBL_NO = ?", {no}).toString();
    }
    YearEnv env;
};

TEST_F(WardMaster, RoundTripThroughTheKeyboardAndTheSearch)
{
    auto* f = showActive<FRMCLA>();
    EXPECT_EQ(f->windowTitle(), "WARD MASTER");
    EXPECT_FALSE(f->TXTCODE->isVisible());
    EXPECT_EQ(f->TXTCODE->text(), "1");
    ASSERT_TRUE(f->TXTNAME->hasFocus());

    // Type, Enter to SAVE, Enter to press it: saved with a word, next number proposed.
    QTest::keyClicks(f->TXTNAME, "GENERAL WARD");
    pressEnter(f->TXTNAME);
    EXPECT_TRUE(f->Command1->hasFocus());
    pressEnter(f->Command1);
    EXPECT_EQ(ward(1), "GENERAL WARD");
    EXPECT_EQ(env.scalar("SELECT BNR FROM TBL WHERE TBL_NO = 1").toInt(), 0);
    EXPECT_EQ(f->TXTCODE->text(), "2");
    EXPECT_TRUE(f->TXTNAME->text().isEmpty());
    EXPECT_TRUE(f->TXTNAME->hasFocus());
    QTest::keyClicks(f->TXTNAME, "O'NEIL WARD");
    pressEnter(f->TXTNAME);
    pressEnter(f->Command1);
    EXPECT_EQ(ward(2), "O'NEIL WARD");
    EXPECT_EQ(env.msgs.texts(), (QStringList{"WARD SAVED: GENERAL WARD", "WARD SAVED: O'NEIL WARD"}));
    env.msgs.clear();

    // FIND lists the wards by name; a click on one fills the master and hides the search.
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    auto* find = static_cast<FRMFIND*>(forms().loaded("FRMFIND"));
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->handOver().caller, CallerTag::FRMCLA);
    EXPECT_TRUE(find->isVisible());
    ASSERT_EQ(find->CmbFind->list()->count(), 2);
    EXPECT_EQ(find->CmbFind->itemText(1), "O'NEIL WARD");
    clickEntry(find->CmbFind->list(), 1);
    EXPECT_FALSE(find->isVisible());
    EXPECT_EQ(f->TXTCODE->text(), "2");
    EXPECT_EQ(f->TXTNAME->text(), "O'NEIL WARD");

    // UPDATE renames the found ward.
    activate(f);
    retype(f->TXTNAME, "ICU");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DATA UPDATED"});
    EXPECT_EQ(ward(2), "ICU");
    EXPECT_EQ(f->TXTCODE->text(), "3");
    EXPECT_TRUE(f->TXTNAME->text().isEmpty());

    // Found again, DELETE by the keyboard removes it without a question.
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    clickEntry(find->CmbFind->list(), 1);
    EXPECT_EQ(f->TXTNAME->text(), "ICU");
    activate(f);
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(f->Command3->hasFocus());
    pressEnter(f->Command3);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"DATA UPDATED", "DATA DELETED"}));
    EXPECT_EQ(env.count("TBL"), 1);
    EXPECT_EQ(f->TXTCODE->text(), "2");
}

TEST_F(WardMaster, UpdateAndDeleteOfANumberNoWardHasSayNothingChanged)
{
    env.exec("INSERT INTO TBL VALUES (1, 'GENERAL', 0)");
    auto* f = showActive<FRMCLA>();
    QTest::keyClicks(f->TXTNAME, "ICU");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    QTest::keyClicks(f->TXTNAME, "ICU");
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{MasterForm::NothingUpdated, MasterForm::NothingDeleted}));
    EXPECT_EQ(ward(1), "GENERAL");
    EXPECT_EQ(env.count("TBL"), 1);
}

// The wards are the kitchen's tables and the report card's classes by name: a ward
// with none, or with blanks only, is refused by Enter and by SAVE alike, and a name the
// list holds is refused; the keyboard stays on the name each time.
TEST_F(WardMaster, AnEmptyBlankOrHeldNameIsRefusedAndTheKeyboardStaysOnIt)
{
    auto* f = showActive<FRMCLA>();
    pressEnter(f->TXTNAME);
    EXPECT_TRUE(f->TXTNAME->hasFocus());
    QTest::keyClicks(f->TXTNAME, "   ");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_TRUE(f->TXTNAME->hasFocus());
    EXPECT_EQ(env.msgs.texts(), (QStringList{"Ward Name is Empty", "Ward Name is Empty"}));
    EXPECT_EQ(env.count("TBL"), 0);
    EXPECT_EQ(f->TXTCODE->text(), "1");

    env.msgs.clear();
    retype(f->TXTNAME, "ICU");
    pressEnter(f->TXTNAME);
    pressEnter(f->Command1);
    QTest::keyClicks(f->TXTNAME, "ICU");
    pressEnter(f->TXTNAME);
    pressEnter(f->Command1);
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{"WARD SAVED: ICU", "WARD \"ICU\" IS IN THE LIST ALREADY: IT WAS NOT SAVED AGAIN"}));
    EXPECT_TRUE(f->TXTNAME->hasFocus());
    EXPECT_EQ(env.count("TBL"), 1);
}

TEST_F(WardMaster, AFailingStatementSaysErrorAndKeepsTheScreen)
{
    auto* f = showActive<FRMCLA>();
    env.exec("DROP TABLE TBL");
    QTest::keyClicks(f->TXTNAME, "ICU");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.last().startsWith("ERROR"));
    EXPECT_GT(env.msgs.last().size(), 5); // the database's own description follows
    EXPECT_EQ(f->TXTNAME->text(), "ICU");
    EXPECT_EQ(f->TXTCODE->text(), "1");
}

TEST_F(WardMaster, EscAsksToQuitOverTypedWorkExceptOnDelete)
{
    auto* f = showActive<FRMCLA>();
    QTest::keyClicks(f->TXTNAME, "ICU");
    env.answer(MessageBox::No);
    ASSERT_TRUE(f->TXTNAME->hasFocus());
    QTest::keyClick(f->TXTNAME, Qt::Key_Escape);
    ASSERT_EQ(env.msgs.shown.size(), 1u);
    EXPECT_EQ(env.msgs.shown[0].text, "DO WANT TO QUIT ");
    EXPECT_EQ(env.msgs.shown[0].buttons, MessageBox::YesNo);
    EXPECT_EQ(env.msgs.shown[0].icon, MessageBox::Question);
    EXPECT_TRUE(forms().isLoaded("FRMCLA"));
    EXPECT_EQ(f->TXTNAME->text(), "ICU");

    ASSERT_TRUE(tabTo(f->Command3));
    QTest::keyClick(f->Command3, Qt::Key_Escape);
    EXPECT_EQ(env.msgs.shown.size(), 1u);

    env.answer(MessageBox::Yes);
    ASSERT_TRUE(tabTo(f->Command5));
    QTest::keyClick(f->Command5, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMCLA"));
    EXPECT_EQ(env.msgs.shown.size(), 2u);
}

// The quit question guards typed work only: each way out (Esc in the name box, Esc on
// a button, EXIT, the window's close) leaves at once with nothing typed, or nothing
// typed since a SAVE, and asks over a name typed and not saved.
TEST_F(WardMaster, EveryWayOutAsksOnlyOverUnsavedTypedWork)
{
    enum class Before { Nothing, Typed, Saved };
    enum class Way { EscInName, EscOnFind, Exit, Close };
    struct Case
    {
        const char* what;
        Before before;
        Way way;
        bool asks;
    };
    const Case cases[] = {
        {"Esc, nothing typed", Before::Nothing, Way::EscInName, false},
        {"Esc after a SAVE", Before::Saved, Way::EscInName, false},
        {"Esc over a typed name", Before::Typed, Way::EscInName, true},
        {"Esc on FIND after a SAVE", Before::Saved, Way::EscOnFind, false},
        {"EXIT after a SAVE", Before::Saved, Way::Exit, false},
        {"EXIT over a typed name", Before::Typed, Way::Exit, true},
        {"the close after a SAVE", Before::Saved, Way::Close, false},
        {"the close over a typed name", Before::Typed, Way::Close, true},
    };
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.msgs.clear();
        auto* f = showActive<FRMCLA>();
        ASSERT_TRUE(f->TXTNAME->hasFocus());
        if (c.before != Before::Nothing)
            QTest::keyClicks(f->TXTNAME, QStringLiteral("WARD %1").arg(++saved));
        if (c.before == Before::Saved) {
            pressEnter(f->TXTNAME);
            pressEnter(f->Command1);
            ASSERT_EQ(env.msgs.texts(), QStringList{QStringLiteral("WARD SAVED: WARD %1").arg(saved)});
            env.msgs.clear();
        }
        env.answer(MessageBox::Yes);
        switch (c.way) {
        case Way::EscInName:
            QTest::keyClick(f->TXTNAME, Qt::Key_Escape);
            break;
        case Way::EscOnFind:
            ASSERT_TRUE(tabTo(f->Command5));
            QTest::keyClick(f->Command5, Qt::Key_Escape);
            break;
        case Way::Exit:
            QTest::mouseClick(f->Command4, Qt::LeftButton);
            break;
        case Way::Close:
            f->window()->close();
            break;
        }
        settle();
        EXPECT_FALSE(forms().isLoaded("FRMCLA"));
        EXPECT_EQ(env.msgs.texts(), c.asks ? QStringList{"DO WANT TO QUIT "} : QStringList());
        env.msgs.answers.clear();
    }
}

TEST_F(WardMaster, ButtonsTakeTheirFocusColours)
{
    auto* f = showActive<FRMCLA>();
    EXPECT_EQ(backColor(f->Command2), QColor(224, 224, 224));
    // Tab from the name box along the buttons to UPDATE, then back to EXIT.
    ASSERT_TRUE(f->TXTNAME->hasFocus());
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(f->Command2->hasFocus());
    EXPECT_EQ(backColor(f->Command2), QColor(255, 204, 204));
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(f->Command4->hasFocus());
    EXPECT_EQ(backColor(f->Command2), QColor(240, 240, 240));
    EXPECT_EQ(backColor(f->TXTNAME), QColor(192, 192, 255));
}

TEST_F(WardMaster, ANumberTakenByAnotherSaveMeanwhileGivesWayToTheNextFreeOne)
{
    auto* f = showActive<FRMCLA>();
    ASSERT_EQ(f->TXTCODE->text(), "1");
    env.exec("INSERT INTO TBL VALUES (1, 'ICU', 0)"); // a second workstation
    QTest::keyClicks(f->TXTNAME, "GENERAL");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"WARD SAVED: GENERAL"});
    EXPECT_EQ(ward(1), "ICU");
    EXPECT_EQ(ward(2), "GENERAL");
    EXPECT_EQ(f->TXTCODE->text(), "3");

    // A number found by the search is the user's: SAVE stores it as given.
    f->FILLFIELDS({.code = "1", .name = "ICU 2"});
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM TBL WHERE TBL_NO = 1").toInt(), 2);
}

} // namespace
