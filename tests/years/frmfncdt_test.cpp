/*
 * Drives the new-year dialog by key presses and clicks against a fresh test database, then judges
 * it by the messages, the focus and the FFYR rows. Enter carries the dates from the start box to
 * the end box to the button, with a check at each step, and a year is made only at the button.
 * Success closes the form and a refusal leaves it open, so a test that creates again shows the
 * form anew. The tests store a year first, because the new one takes the code after the highest
 * stored.
 */
#include "common/firm/appstate.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "testenv.h"
#include "workingyear.h"
#include "yeartest.h"
#include "years/frmfncdt.h"
#include "years/year_store.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace yeartest;

namespace {

int yearCount(TestEnv& env) { return env.scalar("SELECT COUNT(*) FROM FFYR").toInt(); }

} // namespace

TEST(FRMFNCDT, EnterChecksEachDateAndEndsOnOk)
{
    const QString notValid = "DATE IS NOT VALIED";
    const QString endFirst = "END DATE MUST BE >= STARTING DATE";
    const struct
    {
        const char* start; // nullptr: the start box is passed over
        const char* end;
        // Empty means the pair is accepted and the focus moves on to the button.
        QString message;
    } cases[] = {
        {"02/04/2025", "01/05/2025", ""}, // dates, not texts, are compared
        {"01/04/2025", "01/04/2025", ""},
        {"01/04/2025", "31/03/2025", endFirst},
        {"01/04/2025", "31/02/2026", notValid},
        {nullptr, "31/03/2026", endFirst},
        {"01/04/2025", "01/04/2028", ""}, // no limit on the length
    };
    for (const auto& c : cases) {
        // A new environment for each case keeps messages from adding up, since the whole message
        // list is compared below.
        TestEnv env;
        env.signIn(Supervisor);
        makeYear(env, 4, 2024);
        auto* f = showActive<FRMFNCDT>();
        EXPECT_TRUE(f->txtdt1->hasFocus());
        // An empty date box still holds its two slashes, so its text is never compared with an
        // empty string here.
        EXPECT_EQ(f->txtdt1->Text(), "  /  /    ");
        if (c.start) {
            typeDate(f->txtdt1, c.start);
            pressEnter(f->txtdt1);
            EXPECT_TRUE(f->TXTDT2->hasFocus()) << c.start;
        } else {
            // Tab leaves the box without the check that Enter runs, so the start date is still
            // blank when the end date is checked. The case then expects the order message, not the
            // one for an invalid date.
            QTest::keyClick(f->txtdt1, Qt::Key_Tab);
        }
        typeDate(f->TXTDT2, c.end);
        pressEnter(f->TXTDT2);
        // Joining the texts checks their number as well: no message gives an empty string, and a
        // second message would add a bar and fail.
        EXPECT_EQ(env.msgs.texts().join("|"), c.message) << c.end;
        // The cast gives both branches of the conditional a common pointer type, which a button
        // and a date box do not have by themselves. After a refusal the focus must still be on the
        // end box.
        EXPECT_EQ(c.message.isEmpty() ? static_cast<QWidget*>(f->Command1) : f->TXTDT2, QApplication::focusWidget())
            << c.end;
        EXPECT_EQ(yearCount(env), 1) << "the chain itself creates nothing";
    }
}

TEST(FRMFNCDT, EnterChecksOtherKeysDoNothingAndEscLeaves)
{
    TestEnv env;
    env.signIn(Supervisor);
    makeYear(env, 4, 2024);
    auto* f = showActive<FRMFNCDT>();
    // Enter on the untouched box is refused, which shows that a blank date counts as invalid and
    // does not let the chain go on.
    pressEnter(f->txtdt1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DATE IS NOT VALIED"});
    EXPECT_TRUE(f->txtdt1->hasFocus());
    for (Qt::Key k : {Qt::Key_F2, Qt::Key_F11, Qt::Key_Up})
        QTest::keyClick(f->txtdt1, k);
    EXPECT_TRUE(f->txtdt1->hasFocus());
    EXPECT_NE(forms().loaded("FRMFNCDT"), nullptr);
    // Leaving a box holding no date by Tab shows nothing.
    env.msgs.clear();
    // Two digits leave the date unfinished. Enter would refuse it, but Tab must let it go
    // silently.
    typeDate(f->txtdt1, "45");
    QTest::keyClick(f->txtdt1, Qt::Key_Tab);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    // Esc closes the dialog, its dates being no work, without a word.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(forms().loaded("FRMFNCDT"), nullptr);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST(FRMFNCDT, OkMakesTheNextYearAndLeavesTheWorkingYearAlone)
{
    TestEnv env;
    env.signIn(Supervisor);
    makeYear(env, 3, 2023, "OLDER");
    makeYear(env, 4, 2024, "NEWER");
    // Only year 3 gets this address, so finding it in year 5 proves that the lines come from the
    // year being worked in and not from year 4, the highest.
    env.exec("UPDATE FFYR SET CADD2 = '12 M.G. ROAD', CADD3 = 'PUNE 411001' WHERE YCODE = 3");
    ASSERT_TRUE(chooseYear(3));
    auto* f = showActive<FRMFNCDT>();
    typeDate(f->txtdt1, "01/04/2025");
    pressEnter(f->txtdt1);
    typeDate(f->TXTDT2, "31/03/2026");
    pressEnter(f->TXTDT2);
    pressEnter(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"FINIANCIAL YEAR CREATED SUCCESSFULLY"});
    // The new year follows the highest, not the selected one.
    EXPECT_EQ(env.scalar("SELECT REMARKS FROM FFYR WHERE YCODE = 5").toString(), "01/04/2025 - 31/03/2026");
    EXPECT_EQ(env.scalar("SELECT COMP_N FROM FFYR WHERE YCODE = 5").toString(), "OLDER");
    // The company's address goes with its name, every line of it.
    const QStringList lines{"CADD2", "CADD3", "CADD4", "CADD5", "CADD6", "CADD7", "CADD8", "CADD9", "CADD10"};
    EXPECT_EQ(tableRows(env.db(), "FFYR", lines, "WHERE YCODE = 5"), tableRows(env.db(), "FFYR", lines, "WHERE YCODE = 3"));
    // The comparison above would also pass if both years had blank lines, so two of them are
    // pinned to their real text.
    EXPECT_EQ(tableRows(env.db(), "FFYR", {"CADD2", "CADD3"}, "WHERE YCODE = 5"),
              (QList<QStringList>{{"12 M.G. ROAD", "PUNE 411001"}}));
    EXPECT_EQ(env.count("5LEDGER"), 0);
    // Making a year must not switch to it: code, first year, start date and label all still belong
    // to year 3.
    EXPECT_EQ(app().YearCode, 3);
    EXPECT_EQ(app().Year1, 2023);
    EXPECT_EQ(app().YearStart, QDate(2023, 4, 1));
    EXPECT_EQ(app().YearLabel, labelOf(2023));
    // Its work done, the screen closes.
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMFNCDT"));

    // The same year made again on the screen opened again is found and said.
    f = showActive<FRMFNCDT>();
    // The success message of the first creation is still in the list and would spoil the exact
    // comparison below.
    env.msgs.clear();
    typeDate(f->txtdt1, "01/04/2025");
    pressEnter(f->txtdt1);
    typeDate(f->TXTDT2, "31/03/2026");
    pressEnter(f->TXTDT2);
    pressEnter(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"FINANCIAL YEAR NOT CREATED: FINANCIAL YEAR 5 ALREADY EXISTS"});
    // Years 3, 4 and 5 remain; the refused attempt added no record.
    EXPECT_EQ(yearCount(env), 3);
    EXPECT_TRUE(forms().isLoaded("FRMFNCDT"));
}

// A year that shares a day with a stored one, or does not run twelve months, is
// refused with words, nothing is made, and the keyboard is back on the start date.
TEST(FRMFNCDT, AnOverlappingOrLongYearIsRefusedWithWords)
{
    const struct
    {
        const char* start;
        const char* end;
        // The first case starts on 01/10/2024, inside year 4, which ends on 31/03/2025. The second
        // starts on the first free day but runs 24 months. Both pass the Enter checks, so the
        // refusal comes only at the button.
        const char* said;
    } cases[] = {
        {"01/10/2024", "30/09/2025",
         "FINANCIAL YEAR NOT CREATED: FINANCIAL YEAR 4 ALREADY RUNS FROM 01/04/2024 TO 31/03/2025, WHICH THIS YEAR OVERLAPS"},
        {"01/04/2025", "31/03/2027",
         "FINANCIAL YEAR NOT CREATED: A FINANCIAL YEAR RUNS TWELVE MONTHS: ONE THAT STARTS ON 01/04/2025 ENDS ON 31/03/2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        TestEnv env;
        env.signIn(Supervisor);
        makeYear(env, 4, 2024);
        auto* f = showActive<FRMFNCDT>();
        typeDate(f->txtdt1, c.start);
        pressEnter(f->txtdt1);
        typeDate(f->TXTDT2, c.end);
        pressEnter(f->TXTDT2);
        pressEnter(f->Command1);
        EXPECT_EQ(env.msgs.texts(), QStringList{c.said});
        EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM FFYR").toInt(), 1);
        EXPECT_EQ(QApplication::focusWidget(), f->txtdt1);
        // A refusal leaves the form loaded, so it is unloaded here before the environment goes and
        // the next case shows a new one.
        forms().unload("FRMFNCDT");
    }
}

// Checks that the source of the copied masters moves along: year 6 must be filled from year 5, the
// one just made, and not from year 4.
TEST(FRMFNCDT, ASecondYearInARowFollowsTheYearJustMade)
{
    TestEnv env;
    env.signIn(Supervisor);
    makeYear(env, 4, 2024);
    addRow(env, 4, "FEEN", {"X-RAY", "7"});
    FRMFNCDT* f = nullptr;
    const auto create = [&](const char* start, const char* end) {
        // Lets the form closed by the previous creation go before the next one is shown; f is then
        // set again, as the old pointer is of no more use.
        settle();
        f = showActive<FRMFNCDT>();
        typeDate(f->txtdt1, start);
        pressEnter(f->txtdt1);
        typeDate(f->TXTDT2, end);
        pressEnter(f->TXTDT2);
        pressEnter(f->Command1);
    };
    create("01/04/2025", "31/03/2026");
    // A master added to the year just made goes on into the year after it.
    addRow(env, 5, "FEEN", {"ECG", "8"});
    create("01/04/2026", "31/03/2027");
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{"FINIANCIAL YEAR CREATED SUCCESSFULLY", "FINIANCIAL YEAR CREATED SUCCESSFULLY"}));
    EXPECT_EQ(env.scalar("SELECT REMARKS FROM FFYR WHERE YCODE = 6").toString(), "01/04/2026 - 31/03/2027");
    // X-RAY came from year 4 through year 5 and ECG was added in year 5, which makes two. A copy
    // taken straight from year 4 would hold one.
    EXPECT_EQ(env.count("6FEEN"), 2);
    EXPECT_EQ(env.count("6LEDGER"), 0);

    // The same dates again are the year just made, not a third one.
    env.msgs.clear();
    create("01/04/2026", "31/03/2027");
    EXPECT_EQ(env.msgs.texts(), QStringList{"FINANCIAL YEAR NOT CREATED: FINANCIAL YEAR 6 ALREADY EXISTS"});
    EXPECT_EQ(yearCount(env), 3);
    // A third creation would have used code 7, so even a table left behind by a half-made year
    // would show here.
    EXPECT_TRUE(tablesOfYear(env, 7).isEmpty());
}

// Fills both boxes without Enter and clicks the button, so none of the checks of the Enter chain
// has run. The button has to repeat them itself.
TEST(FRMFNCDT, OkClickedDirectlyRefusesWhatEnterWouldHave)
{
    const struct
    {
        const char* start;
        const char* end;
        // The button words a blank date differently from Enter, which says DATE IS NOT VALIED; the
        // order message is the same in both.
        const char* message;
    } cases[] = {{"01/04/2025", "31/03/2025", "END DATE MUST BE >= STARTING DATE"},
                 {"01/04/2025", "", "DATE IS NOT CORRECT"},
                 {"", "31/03/2026", "DATE IS NOT CORRECT"}};
    for (const auto& c : cases) {
        TestEnv env;
        env.signIn(Supervisor);
        makeYear(env, 4, 2024);
        auto* f = showActive<FRMFNCDT>();
        typeDate(f->txtdt1, c.start);
        typeDate(f->TXTDT2, c.end);
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts(), QStringList{c.message}) << c.start << " " << c.end;
        EXPECT_EQ(yearCount(env), 1);
        EXPECT_TRUE(tablesOfYear(env, 5).isEmpty());
    }
}
