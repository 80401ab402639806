// The charge details screen by keys: a ward found by its first letters, lines typed
// with the charge and category lists, a line that does not count between two that do,
// the save and the reload; emptying a ward asks first.
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "db/schema.h"
#include "formdriver.h"
#include "moneyshown.h"
#include "hospital/ipd/frmnm.h"
#include "hospital/hospitalforms.h"
#include "yearenv.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ChargeDetailsScreen : public YearTest
{
protected:
    ChargeDetailsScreen()
    {
        registerHospitalForms();
        for (const auto& [no, ward] : {std::pair{1, "PRIVATE"}, {2, "GENERAL"}, {3, "ICU"}})
            EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("TBL"), {no, QLatin1String(ward), 0}));
        for (const char* charge : {"OXYGEN", "DIET", "BED CHARGE"})
            EXPECT_TRUE(putRow(env.db(), db::TableRef::year(Year, "FEEN"),
                               {QLatin1String(charge), "Y", " ", 0, 1, 0, 10.0, 1}));
        for (const auto& [no, cat] : {std::pair{1, "GENERAL CAT"}, {2, "BPL"}})
            EXPECT_TRUE(putRow(env.db(), db::TableRef::year(Year, "FCAT"), {no, QLatin1String(cat)}));
        // GENERAL already has a rate; saving ICU leaves it alone.
        env.exec(
            QStringLiteral("INSERT INTO %1 VALUES ('DIET', 'GENERAL', 'N', 40, 'D', 'BPL')").arg(YearEnv::yt("FEED")));
    }
    ~ChargeDetailsScreen() override { forms().unloadAll(); }

    QList<QStringList> feed() const
    {
        return env.rows(YearEnv::yt("FEED"), {"FEENAME", "CCODE", "FP", "AMOUNT", "FEEREM", "FEECATEG"});
    }

    // The screen opened on ward ICU, its first line OXYGEN with fee mode N: the cursor
    // on its amount.
    static FRMNM* openOnIcuOxygen()
    {
        FRMNM* f = showActive<FRMNM>();
        QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
        QTest::keyClicks(f->TXTNAME, "ic");
        pressEnter(f->TXTNAME);
        cell(f, "ox");
        cell(f, "N");
        return f;
    }
    // Keys on the grid, then Enter in the editor the first one opened.
    static void cell(FRMNM* f, const QString& text)
    {
        QTest::keyClicks(f->MF2, text.left(1));
        QTest::keyClicks(f->Text2, text.mid(1));
        QTest::keyClick(f->Text2, Qt::Key_Return);
    }
};

TEST_F(ChargeDetailsScreen, AWardsLinesAreStoredAlsoBelowALineThatDoesNotCountAndLoadAgain)
{
    FRMNM* f = showActive<FRMNM>();
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    QTest::keyClicks(f->TXTNAME, "ic");
    EXPECT_EQ(f->wlist->currentItem()->text(), "ICU");
    pressEnter(f->TXTNAME);
    EXPECT_EQ(f->TXTNAME->text(), "ICU");
    EXPECT_EQ(QApplication::focusWidget(), f->MF2);

    cell(f, "ox"); // the charge list: OXYGEN
    cell(f, "N");
    cell(f, "150");
    QTest::keyClick(f->MF2, Qt::Key_Return); // no fee mode
    QTest::keyClick(f->MF2, Qt::Key_Return); // the category list opens on its first entry
    QTest::keyClicks(f->Text2, "b");          // which Enter takes only once typed
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(f->MF2->currentRow(), 1);
    EXPECT_EQ(f->MF2->currentColumn(), 0);
    // A line without amount, fee mode or category does not count...
    cell(f, "di");
    cell(f, "O");
    QTest::keyClick(f->MF2, Qt::Key_Down);
    QTest::keyClick(f->MF2, Qt::Key_Left);
    QTest::keyClick(f->MF2, Qt::Key_Left);
    // ...and the line below it does.
    cell(f, "be");
    QTest::keyClick(f->MF2, Qt::Key_Return);
    cell(f, "900");
    cell(f, "D");
    // A rate typed shows in the one money text.
    EXPECT_EQ(f->MF2->rows(), QList<QStringList>({{"OXYGEN", "N", "150.00", "", "BPL"},
                                                  {"DIET", "O", "", "", ""},
                                                  {"BED CHARGE", "", "900.00", "D", ""}}));
    EXPECT_TRUE(moneyshown::marked(f).contains("MF2:2"));
    EXPECT_EQ(moneyshown::faults(f), QStringList());
    QTest::keyClick(f->MF2, Qt::Key_F2);
    EXPECT_EQ(QApplication::focusWidget(), f->Command1);
    pressEnter(f->Command1); // Enter on SAVE saves, as a clerk presses it
    EXPECT_EQ(env.msgs.texts(), QStringList{"CHARGES OF WARD ICU SAVED"});
    EXPECT_EQ(feed(), QList<QStringList>({{"DIET", "GENERAL", "N", "40", "D", "BPL"},
                                          {"OXYGEN", "ICU", "N", "150", " ", "BPL"},
                                          {"BED CHARGE", "ICU", " ", "900", "D", " "}}));
    EXPECT_TRUE(f->MF2->rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->TXTNAME);

    // The box shows the ward saved, not the letters that found it; Enter loads it again.
    EXPECT_EQ(f->TXTNAME->text(), "ICU");
    pressEnter(f->TXTNAME);
    EXPECT_EQ(f->MF2->rows(), QList<QStringList>({{"OXYGEN", "N", "150.00", " ", "BPL"},
                                                  {"BED CHARGE", " ", "900.00", "D", " "}}));
}

// A ward's rate is money: read whole ("1,250" is 1,250) or refused at its cell, naming
// it, never stored from the digits a text begins with.
TEST_F(ChargeDetailsScreen, ARateIsReadWholeOrRefusedAtItsCell)
{
    FRMNM* f = openOnIcuOxygen();
    ASSERT_EQ(f->MF2->currentColumn(), int(FRMNM::AMOUNT));
    for (const char* typed : {"2x", "12 per hour", "0.001"}) {
        SCOPED_TRACE(typed);
        env.msgs.clear();
        cell(f, QLatin1String(typed));
        ASSERT_EQ(env.msgs.texts().size(), 1);
        EXPECT_TRUE(env.msgs.texts().front().startsWith(QStringLiteral("AMOUNT \"%1\"").arg(QLatin1String(typed))))
            << env.msgs.texts().front().toStdString();
        EXPECT_TRUE(f->MF2->text(0, FRMNM::AMOUNT).isEmpty());
        EXPECT_EQ(f->MF2->currentColumn(), int(FRMNM::AMOUNT));
    }
    env.msgs.clear();
    cell(f, "1,250");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    pressEnter(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"CHARGES OF WARD ICU SAVED"});
    EXPECT_EQ(env.rows(YearEnv::yt("FEED"), {"FEENAME", "AMOUNT"}, "WHERE CCODE = 'ICU'"),
              QList<QStringList>({{"OXYGEN", "1250"}}));
}

// A ward found by its first letters stays named in full: going back to the box before
// the save, the save and the box after it all keep the ward, never the letters typed.
TEST_F(ChargeDetailsScreen, AWardFoundByItsFirstLettersIsSavedAndShownUnderItsOwnName)
{
    FRMNM* f = showActive<FRMNM>();
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    QTest::keyClicks(f->TXTNAME, "gen");
    pressEnter(f->TXTNAME);
    ASSERT_EQ(f->MF2->rows(), QList<QStringList>({{"DIET", "N", "40.00", "D", "BPL"}}));
    QTest::keyClick(f->MF2, Qt::Key_Down);
    cell(f, "ox");
    cell(f, "N");
    cell(f, "120");
    // The clerk looks back at the ward box, then saves from the grid.
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    EXPECT_EQ(f->TXTNAME->text(), "GENERAL");
    clickCell(f->MF2, 1, 2);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    pressEnter(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"CHARGES OF WARD GENERAL SAVED"});
    EXPECT_EQ(feed(), QList<QStringList>({{"DIET", "GENERAL", "N", "40", "D", "BPL"},
                                          {"OXYGEN", "GENERAL", "N", "120", " ", " "}}));
    EXPECT_EQ(QApplication::focusWidget(), f->TXTNAME);
    EXPECT_EQ(f->TXTNAME->text(), "GENERAL");
    // A letter typed now starts a new search: "i" finds ICU, not "GENERALi".
    QTest::keyClicks(f->TXTNAME, "i");
    EXPECT_EQ(f->TXTNAME->text(), "i");
    EXPECT_EQ(f->wlist->currentItem()->text(), "ICU");
}

TEST_F(ChargeDetailsScreen, SavingAWardWithoutALineAsksFirst)
{
    FRMNM* f = showActive<FRMNM>();
    // The list's first ward is found by typing, as every other.
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    QTest::keyClicks(f->TXTNAME, "g");
    EXPECT_EQ(f->wlist->currentItem()->text(), "GENERAL");
    pressEnter(f->TXTNAME);
    EXPECT_EQ(f->TXTNAME->text(), "GENERAL");
    EXPECT_EQ(f->MF2->rows().size(), 1);
    clickCell(f->MF2, 0, 0);
    ASSERT_EQ(QApplication::focusWidget(), f->MF2);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    EXPECT_TRUE(f->MF2->rows().isEmpty());
    EXPECT_EQ(f->lbltot->text(), "0.00");
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts().size(), 1);
    EXPECT_EQ(feed().size(), 1) << "No keeps the ward's rate";
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_TRUE(feed().isEmpty());
}

// Esc leaves the screen; with a change not saved it asks first, and Enter alone (No)
// keeps the change. The window's close asks the same.
TEST_F(ChargeDetailsScreen, EscLeavesAndAsksFirstWhenAChangeIsNotSaved)
{
    FRMNM* f = showActive<FRMNM>();
    pressEsc(f->TXTNAME);
    settle();
    EXPECT_FALSE(forms().isLoaded(FRMNM::Name));
    EXPECT_TRUE(env.msgs.texts().isEmpty());

    f = showActive<FRMNM>();
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    QTest::keyClicks(f->TXTNAME, "g");
    pressEnter(f->TXTNAME);
    ASSERT_EQ(f->MF2->rows().size(), 1);
    clickCell(f->MF2, 0, 0);
    ASSERT_EQ(QApplication::focusWidget(), f->MF2);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    env.msgs.enterWhenOut = true;
    pressEsc(f->MF2);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    EXPECT_TRUE(forms().isLoaded(FRMNM::Name));
    EXPECT_FALSE(closeWindow(f));
    EXPECT_TRUE(forms().isLoaded(FRMNM::Name));
    // EXIT asks the same, and No keeps the screen.
    env.msgs.clear();
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    EXPECT_TRUE(forms().isLoaded(FRMNM::Name));
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    settle();
    EXPECT_FALSE(forms().isLoaded(FRMNM::Name));
    EXPECT_EQ(feed().size(), 1) << "nothing was saved";
}

} // namespace

namespace {

// A year without charge categories says where they are made, for they come from another
// menu than this screen's.
TEST_F(ChargeDetailsScreen, ACategoryRefusedInAYearWithoutCategoriesSaysWhereTheyAreAdded)
{
    env.exec(QStringLiteral("DELETE FROM %1").arg(YearEnv::yt("FCAT")));
    FRMNM* f = openOnIcuOxygen();
    cell(f, "150");
    QTest::keyClick(f->MF2, Qt::Key_Return); // no fee mode
    env.msgs.clear();
    cell(f, "GEN");
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.texts().first().startsWith("FEE CATEGORY NOT FOUND")) << env.msgs.texts().first().toStdString();
    EXPECT_TRUE(env.msgs.texts().first().endsWith("\nCHARGE CATEGORIES ARE ADDED IN MASTER > CHARGE CATEGORY > ADD"))
        << env.msgs.texts().first().toStdString();
}

} // namespace
