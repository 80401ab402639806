// The master search: what it lists for each caller, which selections pick, and what
// Esc, a second master and a closed master do.
#include "common/form/keys/callertag.h"
#include "masters/hospital/frmcla.h"
#include "masters/frmfind.h"
#include "masters/trading/frmsuba.h"
#include "masters/mastersforms.h"
#include "mastersenv.h"
#include "platform/forms/simplecombo.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Checks the search from the side of the masters that open it. FIND in a master loads FRMFIND with
// that master's CallerTag, the tag decides which table is listed, and a pick fills the code and
// name boxes of the master that asked. The ward master FRMCLA with rows in TBL is the usual
// caller, and FRMSUBA joins where a second one is needed. A pointer to the dialog stays good while
// it is open, even when another master takes it over, but Esc or the close box unloads it, and
// findFrom must then fetch the new one.
class MasterSearch : public ::testing::Test
{
protected:
    void SetUp() override { registerMastersForms(); }
    // The user clicks FIND in the master's window, which makes that window active first.
    FRMFIND* findFrom(MasterForm* master)
    {
        QApplication::setActiveWindow(master);
        QTest::mouseClick(master->Command5, Qt::LeftButton);
        settle();
        auto* find = static_cast<FRMFIND*>(forms().loaded("FRMFIND"));
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so does
        // not compile in a function that returns one.
        EXPECT_NE(find, nullptr);
        return find;
    }
    QStringList listed(FRMFIND* find) const
    {
        QStringList out;
        for (int i = 0; i < find->CmbFind->list()->count(); ++i)
            out << find->CmbFind->itemText(i);
        return out;
    }
    YearEnv env;
};

TEST_F(MasterSearch, AnEmptyTableListsNothingAndEscClosesBackToTheMaster)
{
    auto* ward = showActive<FRMCLA>();
    auto* find = findFrom(ward);
    EXPECT_TRUE(listed(find).isEmpty());
    QTest::keyClick(find->CmbFind->edit(), Qt::Key_Escape);
    EXPECT_FALSE(find->isVisible());
    EXPECT_FALSE(forms().isLoaded("FRMFIND"));
    // An empty table is no error: the list is simply empty and no message appears.
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_TRUE(forms().isLoaded("FRMCLA"));
}

TEST_F(MasterSearch, TypingSelectsTheMatchTheArrowsMoveAndOnlyEnterOrAClickPicks)
{
    // Put in out of name order and with two wards of the same name, so that both the sorting and
    // the choice between equals show. The listing becomes GENERAL (4), GENERAL (7), ICU (9).
    env.exec("INSERT INTO TBL VALUES (9, 'ICU', 0)");
    env.exec("INSERT INTO TBL VALUES (4, 'GENERAL', 0)");
    env.exec("INSERT INTO TBL VALUES (7, 'GENERAL', 0)");
    auto* ward = showActive<FRMCLA>();
    auto* find = findFrom(ward);
    EXPECT_EQ(listed(find), (QStringList{"GENERAL", "GENERAL", "ICU"}));

    // Typing selects the entry it begins, whatever the letter case; nothing is picked.
    QTest::keyClicks(find->CmbFind->edit(), "ic");
    EXPECT_EQ(find->CmbFind->list()->currentRow(), 2);
    // The line keeps just what was typed; the match is selected in the list but not completed in
    // the text.
    EXPECT_EQ(find->CmbFind->text(), "ic");
    // The arrows move the selection, the line showing it; nothing is picked either.
    QTest::keyClick(find->CmbFind->edit(), Qt::Key_Up);
    QTest::keyClick(find->CmbFind->edit(), Qt::Key_Up);
    // Two steps up from ICU: row 2, then 1, then 0.
    EXPECT_EQ(find->CmbFind->list()->currentRow(), 0);
    EXPECT_EQ(find->CmbFind->text(), "GENERAL");
    EXPECT_TRUE(find->isVisible());
    EXPECT_TRUE(ward->TXTNAME->text().isEmpty());

    // Enter picks the selected entry: of two equal names the first in the listing wins.
    pressEnter(find->CmbFind->edit());
    EXPECT_FALSE(find->isVisible());
    // The names are equal, so only the code shows which was picked: 4, not 7.
    EXPECT_EQ(ward->TXTCODE->text(), "4");
    EXPECT_EQ(ward->TXTNAME->text(), "GENERAL");

    // A typed name and Enter pick that entry.
    find = findFrom(ward);
    QTest::keyClicks(find->CmbFind->edit(), "ICU");
    pressEnter(find->CmbFind->edit());
    EXPECT_FALSE(find->isVisible());
    EXPECT_EQ(ward->TXTCODE->text(), "9");
    EXPECT_EQ(ward->TXTNAME->text(), "ICU");
}

TEST_F(MasterSearch, EnterOnATextNoEntryBeginsPicksNothing)
{
    env.exec("INSERT INTO TBL VALUES (9, 'ICU', 0)");
    auto* ward = showActive<FRMCLA>();
    auto* find = findFrom(ward);
    QTest::keyClicks(find->CmbFind->edit(), "IC");
    EXPECT_EQ(find->CmbFind->list()->currentRow(), 0);
    QTest::keyClicks(find->CmbFind->edit(), "X");
    // "IC" had selected ICU, and "ICX" begins no entry, so the selection is dropped. Were it left
    // on row 0, the Enter below would pick ICU.
    EXPECT_EQ(find->CmbFind->list()->currentRow(), -1);
    pressEnter(find->CmbFind->edit());
    EXPECT_TRUE(find->isVisible());
    EXPECT_TRUE(ward->TXTNAME->text().isEmpty());
}

TEST_F(MasterSearch, EachActivationListsAfreshAndDropsWhatWasTyped)
{
    env.exec("INSERT INTO TBL VALUES (1, 'GENERAL', 0)");
    auto* ward = showActive<FRMCLA>();
    auto* find = findFrom(ward);
    QTest::keyClicks(find->CmbFind->edit(), "GEN");
    env.exec("INSERT INTO TBL VALUES (2, 'ICU', 0)");
    // Going back to the master and pressing FIND again activates the same dialog once more, so
    // find still points to it and the result is not needed. The ward added just before appears
    // only through this new listing.
    findFrom(ward);
    EXPECT_TRUE(find->CmbFind->text().isEmpty());
    EXPECT_EQ(listed(find), (QStringList{"GENERAL", "ICU"}));
}

TEST_F(MasterSearch, FindInASecondMasterSwitchesTheListAndFillsOnlyThatMaster)
{
    env.exec("INSERT INTO TBL VALUES (1, 'GENERAL', 0)");
    // Sundries are kept in a table of the working year, while the wards' TBL has one fixed name.
    env.exec("INSERT INTO " + YearEnv::yt("SUBM") + " VALUES (3, 'FREIGHT', 'Additive', 'Absolute', 50)");
    auto* ward = showActive<FRMCLA>();
    auto* find = findFrom(ward);
    EXPECT_EQ(listed(find), QStringList{"GENERAL"});

    auto* sundry = showActive<FRMSUBA>();
    findFrom(sundry);
    EXPECT_EQ(find->handOver().caller, CallerTag::FRMSUBA);
    EXPECT_EQ(listed(find), QStringList{"FREIGHT"});
    clickEntry(find->CmbFind->list(), 0);
    EXPECT_EQ(sundry->TXTNAME->text(), "FREIGHT");
    EXPECT_EQ(sundry->TXTCODE->text(), "3");
    // The ward master opened the search first but is no longer its caller, so the pick must leave
    // it untouched.
    EXPECT_TRUE(ward->TXTNAME->text().isEmpty());
}

TEST_F(MasterSearch, AWordNoMasterUsesListsNothing)
{
    // A ward exists, so an empty list below comes from the caller's word and not from an empty
    // table.
    env.exec("INSERT INTO TBL VALUES (1, 'GENERAL', 0)");
    // Shown directly, with no master behind it, to hand over a word that no FIND button sends.
    auto* find = forms().show<FRMFIND>(HandOver{.caller = CallerTag::SUNDRY});
    activate(find);
    EXPECT_TRUE(listed(find).isEmpty());
    ASSERT_TRUE(closeWindow(find));
    find = forms().show<FRMFIND>(HandOver{}); // no word at all
    activate(find);
    EXPECT_TRUE(listed(find).isEmpty());
}

TEST_F(MasterSearch, APickForAMasterClosedMeanwhileIsIgnored)
{
    env.exec("INSERT INTO TBL VALUES (1, 'GENERAL', 0)");
    auto* ward = showActive<FRMCLA>();
    auto* find = findFrom(ward);
    // The master goes away while the search still lists its rows, so the click below picks for a
    // form that is no longer loaded. It must neither load the master again nor leave the search
    // open.
    ward->Unload();
    settle();
    clickEntry(find->CmbFind->list(), 0);
    EXPECT_FALSE(forms().isLoaded("FRMCLA"));
    EXPECT_FALSE(find->isVisible());
}

TEST_F(MasterSearch, TheCloseBoxUnloadsTheDialogAsEscDoes)
{
    env.exec("INSERT INTO TBL VALUES (1, 'GENERAL', 0)");
    auto* ward = showActive<FRMCLA>();
    auto* find = findFrom(ward);
    find->close();
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMFIND"));
    // The old pointer is dead after the unload; FIND loads a new dialog, which has to list the
    // wards again.
    find = findFrom(ward);
    EXPECT_EQ(listed(find), QStringList{"GENERAL"});
}

} // namespace
