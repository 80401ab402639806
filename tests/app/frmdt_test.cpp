/*
 * Tests the date dialogs FRMDT and FRMDTS by keyboard and mouse, with stub forms in place of the
 * reports they open. A test makes a TestEnv and sets the working year, then shows a dialog or
 * loads it hidden, types dates and presses Enter, Space, Esc or OK. The outcome is read from the
 * messages collected in env.msgs, the focus, the stubs shown and the HandOver they were given.
 * Year and settings go in before the dialog loads, because its start default comes from them.
 */
#include "app/frmdt.h"
#include "app/frmdts.h"
#include "common/firm/appstate.h"
#include "common/form/keys/callertag.h"
#include "common/form/checks/datecheck.h"
#include "common/form/keys/formworking.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "stubforms.h"
#include "testenv.h"
#include "workingyear.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The 11 forms that OK in FRMDT is expected to open. The 16 tags tried below share some of them:
// four lead to FRMPAYLIST and three to FRMSLLIST. With a stub for each, a wrong choice shows up by
// name in shown().
const QStringList DateRangeTargets{"FRMSLR",   "FRMSLR4",  "FRMSLR15", "FRMTRIAL", "FRMBK", "FRMDB",
                                   "FRMPAYLIST", "FRMSTOCK", "FRMPL",    "FRMABL",   "FRMSLLIST"};

} // namespace

TEST(FRMDT, StartDefaultIsTheYearStartOnlyForAnExactY)
{
    const struct
    {
        const char* setting;
        QDate start;
    } cases[] = {{"Y", yearStart()}, {"y", QDate::currentDate()}, {"N", QDate::currentDate()}, {"", QDate::currentDate()}};
    for (const auto& c : cases) {
        // Each case makes a new TestEnv and stores its setting before get() loads the form, so the
        // defaults read here are those of that setting. The end box starts on today whatever the
        // setting.
        TestEnv env;
        setWorkingYear();
        env.useSettings({{"D_FY_DT", QString::fromLatin1(c.setting)}});
        auto* f = forms().get<FRMDT>();
        EXPECT_FALSE(f->isVisible()) << c.setting;
        EXPECT_EQ(f->txtdt1->Text(), c.start.toString("dd/MM/yyyy")) << c.setting;
        EXPECT_EQ(f->TXTDT2->Text(), today()) << c.setting;
    }
}

TEST(FRMDT, EnterPassesTheYearsOwnDaysAndRefusesTheDaysAround)
{
    const QString outside = "DATE MUST BE01/04/2025 AND 31/03/2026";
    const struct
    {
        // An empty message means the date is accepted. The cases are the year's first and last day
        // and the day on either side of them; 31/02/2025 is no date at all and gets its own
        // message, not the range one.
        const char* typed;
        QString message;
    } cases[] = {{"01/04/2025", ""},
                 {"31/03/2026", ""},
                 {"31/03/2025", outside},
                 {"01/04/2026", outside},
                 {"31/02/2025", "DATE IS NOT VALIED"}};
    TestEnv env;
    setWorkingYear();
    auto* f = showActive<FRMDT>();
    for (const auto& c : cases) {
        // One dialog serves all the cases, so the old messages are dropped first and texts() holds
        // only what this Enter raised.
        env.msgs.clear();
        typeDate(f->txtdt1, c.typed);
        // The box must hold the text as typed, even 31/02/2025, or the checks after Enter would
        // judge some other date.
        ASSERT_EQ(f->txtdt1->Text(), QString::fromLatin1(c.typed));
        pressEnter(f->txtdt1);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(env.msgs.texts().isEmpty()) << c.typed;
            EXPECT_TRUE(f->TXTDT2->hasFocus()) << c.typed;
        } else {
            EXPECT_EQ(env.msgs.texts(), QStringList{c.message}) << c.typed;
            EXPECT_TRUE(f->txtdt1->hasFocus()) << c.typed;
        }
    }
    // The end box checks its own text and then moves to OK.
    env.msgs.clear();
    typeDate(f->txtdt1, "01/04/2025");
    typeDate(f->TXTDT2, "15/01/2026");
    pressEnter(f->TXTDT2);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_TRUE(f->Command1->hasFocus());
}

TEST(FRMDT, OkShowsTheFormOfTheTagItWasShownFor)
{
    using T = CallerTag;
    const struct
    {
        // Several tags may share a target, and None is a case of its own: it falls to FRMSLLIST.
        CallerTag tag;
        const char* target;
    } cases[] = {{T::FRMSLR, "FRMSLR"},         {T::FRMSLR4, "FRMSLR4"},       {T::FRMSLR15, "FRMSLR15"},
                 {T::FRMTRIAL, "FRMTRIAL"},     {T::FRMBK, "FRMBK"},           {T::FRMDB, "FRMDB"},
                 {T::FRMRECLIST, "FRMPAYLIST"}, {T::FRMPAYLIST, "FRMPAYLIST"}, {T::FRMJVMLIST, "FRMPAYLIST"},
                 {T::FRMCNLIST, "FRMPAYLIST"},  {T::FRMSTOCK, "FRMSTOCK"},     {T::PL, "FRMPL"},
                 {T::BSHEET, "FRMABL"},         {T::SALES, "FRMSLLIST"},       {T::FRMSRLIST, "FRMSLLIST"},
                 {T::None, "FRMSLLIST"}};
    TestEnv env;
    setWorkingYear();
    StubForms stubs(DateRangeTargets, Form::Kind::TopLevel);
    for (const auto& c : cases) {
        SCOPED_TRACE(callertag::word(c.tag).data());
        // The caller shows the dialog handed its tag; another form opened with its own
        // tag while the dialog is open does not change the report.
        auto* f = showActive<FRMDT>(HandOver{.caller = c.tag});
        forms().show(QStringLiteral("FRMSLR4"), HandOver{.caller = CallerTag::FRMCLA});
        // FRMSLR4 is itself one of the targets, so it is unloaded before OK; otherwise shown()
        // would list it beside the report under test. The dialog is then made active again to
        // receive the keys.
        stubs.unloadAll();
        activate(f);
        typeDate(f->txtdt1, "01/04/2025"); // inside the working year, as OK requires
        typeDate(f->TXTDT2, "31/03/2026");
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        EXPECT_EQ(stubs.shown(), QStringList{c.target});
        // The report is handed the tag, so that a report shared by several knows which.
        EXPECT_EQ(forms().loaded(QLatin1String(c.target))->handOver(), HandOver{.caller = c.tag});
        // The dialog goes from sight but stays loaded while its report is open, and
        // goes with it.
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(forms().isLoaded("FRMDT"));
        // Unloading the report also unloads the dialog, so the next tag starts with a newly loaded
        // FRMDT.
        stubs.unloadAll();
        EXPECT_FALSE(forms().isLoaded("FRMDT"));
    }
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

// OK by a click or Space checks both dates as Enter does: a date that does not exist
// is refused with Enter's message and the keyboard stays in its box; no report opens.
TEST(FRMDT, OkChecksBothDatesAsEnterDoesAndEnterOnOkClicks)
{
    const struct
    {
        const char* from;
        const char* to;
        bool clickOk;
        // Names the box at fault, which picks the text to check and the widget that must have the
        // focus. Only one box is wrong in each case, so the single message can come from no other.
        const char* refusedIn;
    } cases[] = {{"31/02/2026", "10/03/2026", true, "txtdt1"},
                 {"10/04/2025", "31/02/2026", false, "TXTDT2"},
                 {"", "10/03/2026", true, "txtdt1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to);
        TestEnv env;
        setWorkingYear();
        StubForms stubs(DateRangeTargets, Form::Kind::TopLevel);
        auto* f = showActive<FRMDT>(HandOver{.caller = CallerTag::FRMTRIAL});
        typeDate(f->txtdt1, c.from);
        typeDate(f->TXTDT2, c.to);
        if (c.clickOk) {
            QTest::mouseClick(f->Command1, Qt::LeftButton);
        } else {
            // Tabbing out of a box with a bad date must raise nothing: the count of one below
            // leaves room only for the message from OK.
            ASSERT_TRUE(tabTo(f->Command1));
            QTest::keyClick(f->Command1, Qt::Key_Space);
        }
        ASSERT_EQ(env.msgs.texts().size(), 1);
        // The expected wording is worked out by datecheck::problem from the text still in the
        // refused box, so this ties OK to that check and not to a fixed string.
        EXPECT_EQ(env.msgs.last(), datecheck::problem(working(*f), QString(c.refusedIn) == "txtdt1" ? f->txtdt1->Text()
                                                                                     : f->TXTDT2->Text(),
                                                      true));
        EXPECT_TRUE(f->findChild<QWidget*>(c.refusedIn)->hasFocus());
        EXPECT_TRUE(stubs.shown().isEmpty());
    }

    // With both dates good, Enter on the focused OK button opens the report just as a click does.
    TestEnv env;
    setWorkingYear();
    StubForms stubs(DateRangeTargets, Form::Kind::TopLevel);
    auto* f = showActive<FRMDT>(HandOver{.caller = CallerTag::FRMTRIAL});
    typeDate(f->txtdt1, "01/04/2025");
    typeDate(f->TXTDT2, "10/03/2026");
    ASSERT_TRUE(tabTo(f->Command1));
    pressEnter(f->Command1);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(stubs.shown(), QStringList{"FRMTRIAL"});
}

// The dialog stays loaded behind its report; opened again from the menu (for the same
// report or another) it starts on its first box, not on the OK the clerk last pressed.
TEST(FRMDT, OpenedAgainFromTheMenuStartsOnTheFirstBox)
{
    TestEnv env;
    setWorkingYear();
    StubForms stubs(DateRangeTargets, Form::Kind::TopLevel);
    auto* f = showActive<FRMDT>(HandOver{.caller = CallerTag::FRMTRIAL});
    EXPECT_TRUE(f->txtdt1->hasFocus());
    // The first pass opens the dialog again for the same report, the second for another. The stubs
    // stay loaded between passes, because unloading the report would take the dialog with it and
    // there would be nothing to reopen.
    for (CallerTag again : {CallerTag::FRMTRIAL, CallerTag::FRMDB}) {
        SCOPED_TRACE(callertag::word(again).data());
        typeDate(f->txtdt1, "01/04/2025");
        pressEnter(f->txtdt1);
        typeDate(f->TXTDT2, "10/03/2026");
        pressEnter(f->TXTDT2);
        ASSERT_TRUE(f->Command1->hasFocus());
        pressEnter(f->Command1);
        ASSERT_FALSE(stubs.shown().isEmpty());
        ASSERT_TRUE(forms().isLoaded("FRMDT"));
        // The same object must come back, which shows that the focus was moved on a dialog already
        // loaded and not set by a new load.
        EXPECT_EQ(showActive<FRMDT>(HandOver{.caller = again}), f);
        EXPECT_TRUE(f->txtdt1->hasFocus());
    }
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST(FRMDT, EscUnloadsAndALaterReadGetsTheLoadDefaults)
{
    // Esc is tried from a date box and from the button, as either may have the focus when it is
    // pressed.
    for (QString from : {"txtdt1", "Command1"}) {
        TestEnv env;
        setWorkingYear();
        env.useSettings({{"D_FY_DT", "Y"}});
        auto* f = showActive<FRMDT>();
        typeDate(f->txtdt1, "15/05/2025");
        typeDate(f->TXTDT2, "20/05/2025");
        auto* target = f->findChild<QWidget*>(from);
        ASSERT_TRUE(tabTo(target)) << from.toStdString();
        pressEsc(target);
        settle();
        EXPECT_FALSE(forms().isLoaded("FRMDT")) << from.toStdString();

        // The old pointer is not used after Esc. This get() loads the form anew, so the typed
        // 15/05/2025 and 20/05/2025 are gone: the start is the year's first day again, by the
        // setting "Y", and the end is today.
        auto* again = forms().get<FRMDT>();
        EXPECT_FALSE(again->isVisible());
        EXPECT_EQ(again->txtdt1->Text(), "01/04/2025");
        EXPECT_EQ(again->TXTDT2->Text(), today());
    }
}

TEST(FRMDTS, ReadBeforeEverShownGivesTodayHidden)
{
    TestEnv env;
    setWorkingYear();
    // The setting that moves FRMDT's start to 01/04/2025 has no effect here: FRMDTS still starts
    // on today.
    env.useSettings({{"D_FY_DT", "Y"}});
    auto* f = forms().get<FRMDTS>();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->txtdt1->Text(), today());
}

TEST(FRMDT, TheTwoDateDialogsHaveAnEmptyCaption)
{
    TestEnv env;
    setWorkingYear();
    EXPECT_EQ(showActive<FRMDT>()->windowTitle(), "");
    EXPECT_EQ(showActive<FRMDTS>()->windowTitle(), "");
}

TEST(FRMDTS, OutsideDateIsRefusedOnEnterYetOkHandsItToTheDayBook)
{
    TestEnv env;
    setWorkingYear();
    StubForms stubs({"FRMDB"}, Form::Kind::TopLevel);
    auto* f = showActive<FRMDTS>();
    // Unlike FRMDT, which starts on its first date box, this dialog starts on OK.
    EXPECT_TRUE(f->Command1->hasFocus());

    typeDate(f->txtdt1, "01/04/2026");
    pressEnter(f->txtdt1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DATE MUST BE01/04/2025 AND 31/03/2026"});
    EXPECT_TRUE(f->txtdt1->hasFocus());

    // OK refuses it as Enter does.
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    // The messages are not cleared in between, so the second copy is the one raised by OK.
    EXPECT_EQ(env.msgs.texts(), (QStringList{"DATE MUST BE01/04/2025 AND 31/03/2026", "DATE MUST BE01/04/2025 AND 31/03/2026"}));
    EXPECT_TRUE(f->txtdt1->hasFocus());
    EXPECT_TRUE(stubs.shown().isEmpty());

    // The last day of the year is accepted where the day after it was refused. The count stays at
    // two because neither this Enter nor the OK that opens the report adds a message.
    typeDate(f->txtdt1, "31/03/2026");
    pressEnter(f->txtdt1);
    EXPECT_TRUE(f->Command1->hasFocus());
    EXPECT_EQ(env.msgs.texts().size(), 2);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(stubs.shown(), QStringList{"FRMDB"});
    // Only the end date is handed over; caller and start keep their defaults, since FRMDTS has a
    // single date.
    EXPECT_EQ(forms().loaded("FRMDB")->handOver(), HandOver{.to = QDate(2026, 3, 31)});
    // Out of sight, still loaded: the day book reads its date again.
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(forms().isLoaded("FRMDTS"));
}
