#include "app/frmrpl.h"
#include "common/firm/appstate.h"
#include "common/form/keys/callertag.h"
#include "common/grid/picklist.h"
#include "db/schema.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "stubforms.h"
#include "testenv.h"
#include "workingyear.h"
#include "yearenv.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QStringList RplTargets{"FRMOLED", "FRMLEDGER", "FRMSLR"};

// The working year's accounts and admissions.
class RplFixture : public YearTest
{
protected:
    void SetUp() override
    {
        setWorkingYear();
        addAccount("XYZ TRADERS", "D", 10);
        addAccount("ABD", "D", 700);
        addAccount("ABC", "C", 1500);
        addAccount("AAA CASH", "D", 200);
        addAccount("D'SOUZA", "C", 40);
        addAccount("RAMA DEVI", "D", 350);
        addAccount("ODD SIDE", "d", 90);
        env.exec("INSERT INTO \"4AGEN\" (ADNO, NAME) VALUES ('101', 'RAMA DEVI')");
    }

    void addAccount(const QString& name, const QString& adc, const QVariant& opBal)
    {
        env.exec("INSERT INTO \"4ACCOUNT\" (NAME, ADC, OP_BAL) VALUES (?, ?, ?)", {name, adc, opBal});
    }

    QStringList listEntries(FRMRPL* f) const
    {
        QStringList out;
        for (int i = 0; i < f->wlist->count(); ++i)
            out << f->wlist->item(i)->text();
        return out;
    }

    QString selected(FRMRPL* f) const
    {
        const auto items = f->wlist->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }

    StubForms stubs{RplTargets, Form::Kind::TopLevel};
};

TEST_F(RplFixture, LoadListsTheAccountsInNameOrderAndFocusesTheNameBox)
{
    // A name typed on an earlier opening is not this opening's.
    auto* earlier = showActive<FRMRPL>(HandOver{.caller = CallerTag::FRMOLED});
    QTest::keyClicks(earlier->TXTNAME, "ab");
    ASSERT_TRUE(closeWindow(earlier));
    settle();
    auto* f = showActive<FRMRPL>(HandOver{.caller = CallerTag::FRMOLED});
    EXPECT_EQ(f->windowTitle(), "Report Option");
    EXPECT_EQ(listEntries(f), (QStringList{"AAA CASH", "ABC", "ABD", "D'SOUZA", "ODD SIDE", "RAMA DEVI",
                                           "XYZ TRADERS"}));
    EXPECT_FALSE(f->wlist->isVisible());
    EXPECT_TRUE(f->TXTNAME->hasFocus());
    EXPECT_TRUE(f->TXTNAME->text().isEmpty());
    EXPECT_EQ(f->txtdt1->Text(), today());
    EXPECT_EQ(f->TXTDT2->Text(), today());
}

TEST_F(RplFixture, TypingSelectsTheFirstMatchAndEnterRefusesATextNoNameBeginsWith)
{
    auto* f = showActive<FRMRPL>();
    QTest::keyClicks(f->TXTNAME, "ab");
    EXPECT_TRUE(f->wlist->isVisible());
    EXPECT_EQ(selected(f), "ABC");
    EXPECT_EQ(pickListOf(f->TXTNAME)->lastMatch(), 1);
    EXPECT_EQ(pickListOf(f->TXTNAME)->typed(), "ab");
    EXPECT_EQ(pickListOf(f->TXTNAME)->matched(), "ab");

    // A character no name continues stays, the match selected; Enter refuses the text.
    QTest::keyClick(f->TXTNAME, Qt::Key_X);
    EXPECT_EQ(f->TXTNAME->text(), "abx");
    EXPECT_EQ(pickListOf(f->TXTNAME)->typed(), "abx");
    EXPECT_EQ(pickListOf(f->TXTNAME)->matched(), "ab");
    EXPECT_EQ(selected(f), "ABC");
    QTest::keyClick(f->TXTNAME, Qt::Key_Return);
    EXPECT_EQ(env.msgs.texts(), QStringList{"NOT FOUND: \"abx\" IS NOT IN THE LIST"});
    EXPECT_TRUE(f->TXTNAME->hasFocus());
    QTest::keyClick(f->TXTNAME, Qt::Key_Backspace);

    QTest::keyClick(f->TXTNAME, Qt::Key_D);
    EXPECT_EQ(f->TXTNAME->text(), "abd");
    EXPECT_EQ(selected(f), "ABD");
    EXPECT_EQ(pickListOf(f->TXTNAME)->lastMatch(), 2);

    QTest::keyClick(f->TXTNAME, Qt::Key_Backspace);
    EXPECT_EQ(f->TXTNAME->text(), "ab");
    EXPECT_EQ(pickListOf(f->TXTNAME)->matched(), "ab");

    // Enter takes the selected entry with its name as stored.
    QTest::keyClick(f->TXTNAME, Qt::Key_Return);
    EXPECT_EQ(f->TXTNAME->text(), "ABD");
    EXPECT_EQ(pickListOf(f->TXTNAME)->typed(), "ABD");
    EXPECT_FALSE(f->wlist->isVisible());
    EXPECT_TRUE(f->txtdt1->hasFocus());
}

TEST_F(RplFixture, ANameWithAnApostropheIsFoundLikeAnyOther)
{
    auto* f = showActive<FRMRPL>(HandOver{.caller = CallerTag::FRMOLED});
    QTest::keyClicks(f->TXTNAME, "d'");
    EXPECT_EQ(selected(f), "D'SOUZA");
    pressEnter(f->TXTNAME);
    EXPECT_EQ(pickListOf(f->TXTNAME)->typed(), "D'SOUZA");

    // OK checks the dates as Enter does: both inside the working year.
    typeDate(f->txtdt1, "01/04/2025");
    typeDate(f->TXTDT2, "31/03/2026");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(forms().loaded("FRMOLED")->handOver(), (HandOver{.caller = CallerTag::FRMRPL,
                                                               .name = "D'SOUZA",
                                                               .from = QDate(2025, 4, 1),
                                                               .to = QDate(2026, 3, 31),
                                                               .openCr = money::Paise::wholeRupees(40)}));
}

TEST_F(RplFixture, TwoEntersInTheEmptyBoxTakeTheFirstAccount)
{
    auto* f = showActive<FRMRPL>();
    pressEnter(f->TXTNAME);
    EXPECT_TRUE(f->wlist->isVisible());
    EXPECT_EQ(selected(f), "AAA CASH");
    EXPECT_TRUE(f->TXTNAME->hasFocus());

    pressEnter(f->TXTNAME);
    EXPECT_EQ(f->TXTNAME->text(), "AAA CASH");
    EXPECT_FALSE(f->wlist->isVisible());
    EXPECT_TRUE(f->txtdt1->hasFocus());
}

TEST_F(RplFixture, DownMovesIntoTheListAndEnterThereTakesTheEntry)
{
    auto* f = showActive<FRMRPL>();
    QTest::keyClicks(f->TXTNAME, "ab");
    QTest::keyClick(f->TXTNAME, Qt::Key_Down);
    EXPECT_TRUE(f->wlist->hasFocus());
    EXPECT_EQ(selected(f), "ABD");
    QTest::keyClick(f->wlist, Qt::Key_Down);
    pressEnter(f->wlist);
    EXPECT_EQ(f->TXTNAME->text(), "D'SOUZA");
    EXPECT_EQ(pickListOf(f->TXTNAME)->typed(), "D'SOUZA");
    EXPECT_FALSE(f->wlist->isVisible());
    EXPECT_TRUE(f->txtdt1->hasFocus());
}

// With the pick list open over the dates and OK, the clerk tabs on to each date, types
// its digits and presses OK from the keyboard.
void datesAndOkByKeys(FRMRPL* f, const QString& from, const QString& to)
{
    ASSERT_TRUE(tabTo(f->txtdt1));
    QTest::keyClicks(f->txtdt1, QString(from).remove(QLatin1Char('/')));
    ASSERT_EQ(f->txtdt1->Text(), from);
    ASSERT_TRUE(tabTo(f->TXTDT2));
    QTest::keyClicks(f->TXTDT2, QString(to).remove(QLatin1Char('/')));
    ASSERT_EQ(f->TXTDT2->Text(), to);
    ASSERT_TRUE(tabTo(f->Command1));
    QTest::keyClick(f->Command1, Qt::Key_Space);
}

TEST_F(RplFixture, OkComputesTheOpeningBalanceOnItsSideAndShowsTheTagsReport)
{
    const struct
    {
        CallerTag tag;
        const char* name;
        qint64 dr, cr; // whole rupees
        QStringList shown;
        // What the report shown is handed besides the account, the period and the
        // opening: the ledger of one account is told the ledger dialog opened it.
        HandOver handed;
    } cases[] = {
        {CallerTag::FRMOLED, "ABC", 0, 1500, {"FRMOLED"}, {.caller = CallerTag::FRMRPL}},
        {CallerTag::FRMLEDGER, "abd", 700, 0, {"FRMLEDGER"}, {}},
        {CallerTag::FRMOLED, "ODD SIDE", 0, 0, {"FRMOLED"}, {.caller = CallerTag::FRMRPL}}, // side "d" is no side
        {CallerTag::FRMOLED, "", 0, 0, {"FRMOLED"}, {.caller = CallerTag::FRMRPL}},         // no account at all
        {CallerTag::None, "ABC", 0, 1500, {}, {}},                                          // no tag: nothing shown
        {CallerTag::FRMHST, "XYZ TRADERS", 10, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(callertag::word(c.tag).data());
        auto* f = showActive<FRMRPL>(HandOver{.caller = c.tag});
        QTest::keyClicks(f->TXTNAME, QString::fromLatin1(c.name));
        ASSERT_EQ(f->TXTNAME->text(), QString::fromLatin1(c.name));
        datesAndOkByKeys(f, "01/05/2025", "31/05/2025");
        EXPECT_EQ(stubs.shown(), c.shown);
        HandOver handed = c.handed;
        handed.name = QString::fromLatin1(c.name);
        handed.from = QDate(2025, 5, 1);
        handed.to = QDate(2025, 5, 31);
        handed.openDr = money::Paise::wholeRupees(c.dr);
        handed.openCr = money::Paise::wholeRupees(c.cr);
        for (const QString& name : c.shown)
            EXPECT_EQ(forms().loaded(name)->handOver(), handed);
        // Out of sight once its report is open; in sight while none opened.
        EXPECT_EQ(f->isVisible(), c.shown.isEmpty());
        stubs.unloadAll();
        forms().unload("FRMRPL");
        settle();
    }
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

// The report is handed the name as it stood at OK; the box then shows it as stored.
TEST_F(RplFixture, OkHandsTheNameAsTypedAndShowsItAsStored)
{
    auto* f = showActive<FRMRPL>(HandOver{.caller = CallerTag::FRMOLED});
    QTest::keyClicks(f->TXTNAME, "abc");
    ASSERT_TRUE(f->wlist->isVisible());
    // OK checks the dates as Enter does: both inside the working year.
    datesAndOkByKeys(f, "01/04/2025", "31/03/2026");
    EXPECT_EQ(forms().loaded("FRMOLED")->handOver().name, "abc");
    EXPECT_EQ(f->TXTNAME->text(), "ABC");
    EXPECT_EQ(pickListOf(f->TXTNAME)->typed(), "ABC");
}

// The stored opening is a double of rupees; the ledger is handed it to the paisa, never
// a paisa short where the double falls just under it.
TEST_F(RplFixture, OkHandsTheStoredOpeningToThePaisa)
{
    addAccount("PAISE HALL", "C", 0.29);
    auto* f = showActive<FRMRPL>(HandOver{.caller = CallerTag::FRMLEDGER});
    QTest::keyClicks(f->TXTNAME, "PAISE HALL");
    datesAndOkByKeys(f, "01/05/2025", "31/05/2025");
    ASSERT_EQ(stubs.shown(), QStringList{"FRMLEDGER"});
    const HandOver& handed = forms().loaded("FRMLEDGER")->handOver();
    EXPECT_EQ(handed.openCr, money::Paise(29));
    EXPECT_TRUE(handed.openDr.isZero());
}

TEST_F(RplFixture, EmptyDatesAreRefusedAtOk)
{
    auto* f = showActive<FRMRPL>(HandOver{.caller = CallerTag::FRMOLED});
    typeDate(f->txtdt1, "");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"STARTING DATE IS EMPTY"});
    EXPECT_TRUE(f->txtdt1->hasFocus());
    env.msgs.clear();
    typeDate(f->txtdt1, "01/05/2025");
    typeDate(f->TXTDT2, "");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"ENDING DATE IS EMPTY"});
    EXPECT_TRUE(f->TXTDT2->hasFocus());
    EXPECT_TRUE(stubs.shown().isEmpty());
}

TEST_F(RplFixture, DateBoxesCheckTheYearAndEscClosesTheDialog)
{
    auto* f = showActive<FRMRPL>();
    typeDate(f->txtdt1, "31/03/2025");
    pressEnter(f->txtdt1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DATE MUST BE01/04/2025 AND 31/03/2026"});
    EXPECT_TRUE(f->txtdt1->hasFocus());
    typeDate(f->txtdt1, "01/04/2025");
    pressEnter(f->txtdt1);
    EXPECT_TRUE(f->TXTDT2->hasFocus());
    typeDate(f->TXTDT2, "31/03/2026");
    pressEnter(f->TXTDT2);
    EXPECT_TRUE(f->Command1->hasFocus());
    // A period is no work: Esc closes the dialog without a question.
    env.msgs.clear();
    pressEsc(f->Command1);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMRPL"));
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST_F(RplFixture, IpdNumberFillsThePatientsNameAndEnterThenTakesItsAccount)
{
    auto* f = showActive<FRMRPL>();
    QTest::mouseClick(f->txtadno, Qt::LeftButton);
    QTest::keyClicks(f->txtadno, "999");
    pressEnter(f->txtadno);
    EXPECT_TRUE(f->TXTNAME->hasFocus());
    EXPECT_TRUE(f->TXTNAME->text().isEmpty());

    typeOver(f->txtadno, "101");
    pressEnter(f->txtadno);
    EXPECT_TRUE(f->TXTNAME->hasFocus());
    EXPECT_EQ(f->TXTNAME->text(), "RAMA DEVI");
    EXPECT_EQ(pickListOf(f->TXTNAME)->typed(), "RAMA DEVI");
    EXPECT_TRUE(env.msgs.texts().isEmpty());

    // Enter takes the account the box shows, whatever entry the list was left on.
    const int entries = f->wlist->count();
    pressEnter(f->TXTNAME);
    EXPECT_EQ(f->wlist->currentItem()->text(), "RAMA DEVI");
    EXPECT_EQ(f->wlist->count(), entries);
    EXPECT_EQ(f->TXTNAME->text(), "RAMA DEVI");
    EXPECT_TRUE(f->txtdt1->hasFocus());
}

TEST_F(RplFixture, UnknownNameLeavesTheFocusInTheBox)
{
    // The patient has no account of that name.
    env.exec("INSERT INTO \"4AGEN\" (ADNO, NAME) VALUES ('102', 'NOBODY')");
    auto* f = showActive<FRMRPL>();
    typeOver(f->txtadno, "102");
    pressEnter(f->txtadno);
    ASSERT_EQ(f->TXTNAME->text(), "NOBODY");
    pressEnter(f->TXTNAME);
    EXPECT_TRUE(f->TXTNAME->hasFocus());
}

TEST_F(RplFixture, IpdRegisterTagShowsOnlyThePeriod)
{
    env.useSettings({{"D_FY_DT", "Y"}});
    auto* f = showActive<FRMRPL>(HandOver{.caller = CallerTag::FRMSLR});
    for (QWidget* w : std::initializer_list<QWidget*>{f->LBL1, f->LBL2, f->txtadno, f->TXTNAME, f->wlist})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(f->txtdt1->isVisible());
    EXPECT_TRUE(f->TXTDT2->isVisible());
    EXPECT_TRUE(f->txtdt1->hasFocus());
    EXPECT_EQ(f->txtdt1->Text(), "01/04/2025");
    EXPECT_EQ(f->TXTDT2->Text(), today());

    // OK checks the dates as Enter does: both inside the working year.
    typeDate(f->txtdt1, "01/04/2025");
    typeDate(f->TXTDT2, "31/03/2026");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(stubs.shown(), QStringList{"FRMSLR"});
    EXPECT_EQ(forms().loaded("FRMSLR")->handOver().name, "");
}

TEST_F(RplFixture, TheBoxAlwaysShowsTheTypedNameAndTheNextOpeningStartsEmpty)
{
    auto* f = showActive<FRMRPL>();
    QTest::keyClicks(f->TXTNAME, "ra");
    // A change that is not typing goes back to what was typed.
    f->TXTNAME->setText("SOMETHING ELSE");
    EXPECT_EQ(f->TXTNAME->text(), "ra");
    f->Unload();
    settle();
    auto* next = showActive<FRMRPL>();
    EXPECT_TRUE(next->TXTNAME->text().isEmpty());
    EXPECT_TRUE(pickListOf(next->TXTNAME)->typed().isEmpty());
}

} // namespace
