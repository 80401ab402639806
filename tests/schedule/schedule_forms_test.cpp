// The schedule screens driven by keys: a new schedule and one found by mobile, the
// save's refusals, the reschedule that keeps the earlier row, and the reminder list's
// sends.
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "db/paths.h"
#include "db/schema.h"
#include "formdriver.h"
#include "httprecorder.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "reminrows.h"
#include "schedule/frmreminl.h"
#include "schedule/frmremi.h"
#include "schedule/scheduleforms.h"
#include "workingyear.h"
#include "testenv.h"
#include "yearenv.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

// Base of the screen tests: a working year with the schedule forms registered, a firm name for the
// messages, and a gateway whose requests are recorded instead of sent.
class ScheduleScreens : public YearTest
{
protected:
    // Runs before each test body, so the forms a test opens find the firm and the gateway already
    // in place. "CITY CARE" is the name the expected message texts end with, and the address
    // stored here is the one the recorded requests are checked against.
    ScheduleScreens()
    {
        registerScheduleForms();
        setWorkingYear();
        storeInYearRecord({{"COMP_N", "CITY CARE"}});
        QSettings s(QDir(paths::configFolder()).filePath(QStringLiteral("hospitaldesk.conf")), QSettings::IniFormat);
        s.setValue(QStringLiteral("sms/gatewayAddress"), QStringLiteral("http://gateway.test"));
        s.setValue(QStringLiteral("sms/gatewayKey"), QStringLiteral("KEY"));
    }

    QList<QStringList> rows() const { return reminRows(env); }

    // Writes a schedule straight into the table, past the form's checks. The values go in by
    // position, so their order must follow the columns of REMIN: purpose, then name, which differs
    // from the order of the parameters. Time and representative are the same for every row, and
    // the inform time is empty.
    void addRow(int number, const QDate& date, const char* name, const char* mobile, const char* purpose)
    {
        env.exec("INSERT INTO REMIN VALUES (?, ?, ?, ?, '09:00 AM', '', ?, 'Dr. Rao')",
                 {number, date.toString(Qt::ISODate), QLatin1String(purpose), QLatin1String(name),
                  QLatin1String(mobile)});
    }

    // Null when no widget has the focus; a comparison with a box then fails without a crash.
    QWidget* focus() const { return QApplication::focusWidget(); }

    HttpRecorder gateway;
};

TEST_F(ScheduleScreens, ANewScheduleIsTypedSavedAndItsMessageSentOnYes)
{
    auto* f = showActive<FRMREMI>();
    EXPECT_EQ(f->windowTitle(), "SCHEDULE  ENTRY SYSTEM");
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_FALSE(f->TXTKOT->isEnabled());
    EXPECT_EQ(focus(), f->TXTRDT);
    EXPECT_EQ(f->TXTRDT->Text(), today());

    typeDate(f->TXTRDT, "24/12/2030");
    pressEnter();
    EXPECT_EQ(focus(), f->TXTTM);
    typeOver(f->TXTTM, "10:30 AM");
    pressEnter();
    typeOver(f->TXTTM2, "9 AM");
    pressEnter();
    ASSERT_EQ(focus(), f->TXTMOB);
    QTest::keyClicks(f->TXTMOB, "9876543210");
    pressEnter(); // known nowhere: on to the name
    ASSERT_EQ(focus(), f->txtname);
    QTest::keyClicks(f->txtname, "Asha");
    pressEnter();
    EXPECT_EQ(focus(), f->TXTMOB);
    // Enter in the name led back to the mobile box, so the click is what takes the focus on to the
    // representative, which is left empty.
    QTest::mouseClick(f->TXT_REP, Qt::LeftButton);
    pressEnter();
    ASSERT_EQ(focus(), f->TXTDES);
    // The leading blank tells two uses of the purpose apart: the message is chosen and worded
    // without it, while the row keeps " BIRTH DAY" as typed.
    QTest::keyClicks(f->TXTDES, " BIRTH DAY");
    pressEnter();
    EXPECT_EQ(f->TXT_MSG->toPlainText(), "Hi Asha Wish you very Happy BIRTH DAY from CITY CARE");
    ASSERT_EQ(focus(), f->Command1);

    // The answer has to be set before the key, since the question comes up while the Enter on the
    // save button is still being handled.
    env.answer(MessageBox::Yes);
    pressEnter();
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SENS SMS", " MESSAGE SEND SUCCESSFULLY"}));
    // The typed 24/12/2030 is stored as 2030-12-24, the times stay as typed, and the empty
    // representative is stored as one blank.
    EXPECT_EQ(rows(), (QList<QStringList>{{"1", "2030-12-24", " BIRTH DAY", "Asha", "10:30 AM", "9 AM",
                                            "9876543210", " "}}));
    ASSERT_EQ(gateway.requests.size(), 1u);
    EXPECT_EQ(gateway.requests[0].url, "http://gateway.test/api/sendhttp.php?");
    // The request carries 91 in front of the typed ten digits.
    EXPECT_EQ(gateway.requests[0].field("mobiles"), "919876543210");
    EXPECT_EQ(gateway.requests[0].field("message"), "Hi+Asha+Wish+you+very+Happy+BIRTH+DAY+from+CITY+CARE");
    // Ready for the next schedule; the message box keeps its text.
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->txtname->text(), "");
    EXPECT_EQ(f->TXTMOB->text(), "");
    EXPECT_EQ(f->TXTRDT->Text(), today());
    EXPECT_EQ(focus(), f->TXTRDT);
    EXPECT_FALSE(f->TXT_MSG->toPlainText().isEmpty());
}

TEST_F(ScheduleScreens, AMobileWithAnEarlierScheduleSavesUnderItsNumberAndNoMeansNoSms)
{
    addRow(6, QDate(2025, 1, 5), "Old Name", "9000000001", "FOLLOW UP");
    addRow(8, QDate(2025, 2, 5), "Gopal", "9000000001", "DRESSING");
    auto* f = showActive<FRMREMI>();
    // The highest stored number is 8, so a new schedule is proposed as 9. The look-up below
    // replaces that with 8, the number of the later of the two schedules of this mobile.
    EXPECT_EQ(f->TXTKOT->text(), "9");
    typeOver(f->TXTMOB, "9000000001");
    pressEnter(f->TXTMOB);
    EXPECT_EQ(f->TXTKOT->text(), "8");
    EXPECT_EQ(f->txtname->text(), "Gopal");
    EXPECT_EQ(f->TXTDES->text(), "DRESSING");
    EXPECT_EQ(focus(), f->TXT_REP);
    // The first Enter only moves from the representative to the purpose; the second one, in the
    // purpose, builds the message.
    pressEnter();
    pressEnter(); // the purpose: the representative's notice
    EXPECT_EQ(f->TXT_MSG->toPlainText(),
              "Hi Gopal Our representative Dr. Rao will contact you sonn for DRESSING from CITY CARE");
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"SENS SMS"});
    EXPECT_TRUE(gateway.requests.empty());
    // Two rows were there and one is added: No holds back the SMS, not the save.
    ASSERT_EQ(rows().size(), 3);
    EXPECT_EQ(rows().last().value(0), "8");
}

TEST_F(ScheduleScreens, ARefusedSaveSaysWhyAndWritesNothing)
{
    auto* f = showActive<FRMREMI>();
    struct Case
    {
        const char* date;
        const char* time;
        const char* name;
        const char* purpose;
        const char* message;
    };
    // Each case spoils one field and leaves the others valid, so the message names the field at
    // fault. 31/02/2026 has the right form but is no day of the calendar, and names or purposes of
    // blanks alone count as missing.
    const Case cases[] = {
        {"", "10:00", "A", "B", "DATE IS NOT CORRECT"},
        {"31/02/2026", "10:00", "A", "B", "DATE IS NOT CORRECT"},
        {"01/03/2026", "ten", "A", "B", "TIME IS NOT CORRECT"},
        {"01/03/2026", "10:00", "", "B", "NAME  IS NOT MENTIONED"},
        {"01/03/2026", "10:00", "A", "", "DESCRIPTION IS NOT MENTIONED"},
        {"01/03/2026", "10:00", "   ", "B", "NAME  IS NOT MENTIONED"},
        {"01/03/2026", "10:00", "A", "  ", "DESCRIPTION IS NOT MENTIONED"},
    };
    // The same form serves all cases. Every round therefore types all four fields again and clears
    // the messages, or a fault of the round before would carry over.
    for (const Case& c : cases) {
        env.msgs.clear();
        typeDate(f->TXTRDT, QLatin1String(c.date));
        typeOver(f->TXTTM, QLatin1String(c.time));
        typeOver(f->txtname, QLatin1String(c.name));
        typeOver(f->TXTDES, QLatin1String(c.purpose));
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        // The refusal must be the only message: a question about the SMS here would mean that the
        // save had gone through.
        EXPECT_EQ(env.msgs.texts(), QStringList{QLatin1String(c.message)}) << c.message;
    }
    // The reschedule opened from the desktop has no number until a look-up finds one.
    auto* r = showActive<FRMREMI_E>();
    EXPECT_EQ(r->TXTKOT->text(), "");
    // Name and purpose are filled and the date and time stay as the form opened, which leaves the
    // missing number as the reason for the refusal.
    typeOver(r->txtname, "A");
    typeOver(r->TXTDES, "B");
    env.msgs.clear();
    QTest::mouseClick(r->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"SCHEDULE NOT SAVED: NO OPD NO. (ENTER THE MOBILE NO TO FIND THE SCHEDULE)"});
    // Read once at the end, this covers the refusals of both forms.
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(ScheduleScreens, ReschedulingFromTheListAddsARowAndKeepsTheEarlierOne)
{
    const QDate day = QDate::currentDate();
    // The mobile is a single blank, the way a schedule without a number is stored. It has to come
    // through the reschedule unchanged.
    addRow(4, day, "Meena", " ", "CHECK UP");
    auto* list = showActive<FRMREMINL>();
    EXPECT_EQ(list->MF3->text(0, 0), "4");
    EXPECT_FALSE(list->Frame1->isVisible());
    clickCell(list->MF3, 0, 0);
    pressEnter(list->MF3);
    EXPECT_TRUE(list->Frame1->isVisible());
    ASSERT_EQ(focus(), list->CMDOK);
    // Enter on CMDOK opens the reschedule form for the chosen row; Command1 in the same frame
    // prepares a message instead.
    pressEnter();
    settle();
    auto* r = static_cast<FRMREMI_E*>(forms().loaded("FRMREMI_E"));
    // The form is looked up by name and cast unchecked, so a missing form must stop the test
    // before the pointer is used.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), "RESCHEDULE");
    EXPECT_EQ(r->TXTKOT->text(), "4");
    EXPECT_EQ(r->txtname->text(), "Meena");
    EXPECT_EQ(r->TXTMOB->text(), " ");
    activate(r);
    const QDate next = day.addDays(7);
    typeDate(r->TXTRDT, next.toString("dd/MM/yyyy"));
    QTest::mouseClick(r->TXTDES, Qt::LeftButton);
    pressEnter(); // the message; the focus stays in the purpose
    EXPECT_EQ(focus(), r->TXTDES);
    QTest::mouseClick(r->Command1, Qt::LeftButton);
    // Not even the SMS question comes up for this schedule, whose mobile is blank.
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join("|").toStdString();
    const QList<QStringList> stored = rows();
    ASSERT_EQ(stored.size(), 2);
    // All eight columns of the earlier row are compared, since a reschedule must add a row and not
    // alter the one it starts from.
    EXPECT_EQ(stored[0], (QStringList{"4", day.toString(Qt::ISODate), "CHECK UP", "Meena", "09:00 AM", "", " ",
                                      "Dr. Rao"}));
    EXPECT_EQ(stored[1].mid(0, 4), (QStringList{"4", next.toString(Qt::ISODate), "CHECK UP", "Meena"}));
    EXPECT_EQ(stored[1].value(6), " ");
    // The form goes on as an entry form for a new patient.
    EXPECT_EQ(r->TXTKOT->text(), "5");
}

TEST_F(ScheduleScreens, SendAllPassesBlankNumbersStopsAtAFailureAndPraisesOnlyWhatWent)
{
    const QDate day = QDate::currentDate();
    addRow(1, day, "Anu", "9000000001", "BIRTH DAY");
    addRow(2, day, "Bala", " ", "CHECK UP");
    addRow(3, day, "Chitra", "9000000003", "CHECK UP");
    addRow(4, day, "Dev", "9000000004", "CHECK UP");
    auto* list = showActive<FRMREMINL>();

    // The replies are used in the order of the requests: Anu gets the 200 and Chitra the 401. Bala
    // has a blank number and causes no request, and Dev is never reached because the run stops at
    // the refusal. That makes two requests for four rows.
    gateway.replies = {HttpRecorder::answer(200, "id1"), HttpRecorder::answer(401, "bad key")};
    QTest::mouseClick(list->Command2, Qt::LeftButton);
    ASSERT_EQ(gateway.requests.size(), 2u);
    EXPECT_EQ(gateway.requests[0].field("mobiles"), "919000000001%2C");
    EXPECT_EQ(gateway.requests[0].field("message"), "Hi+Anu+Wish+you+very+Happy+BIRTH+DAY+from+CITY+CARE");
    EXPECT_EQ(gateway.requests[1].field("mobiles"), "919000000003%2C");
    EXPECT_EQ(env.msgs.texts(), QStringList{"ERROR the gateway refused the message (HTTP 401): bad key"});
    // Rows count from 0, so 2 is Chitra. The list stays on the row that failed, with its message
    // in the box.
    EXPECT_EQ(list->MF3->currentRow(), 2);
    EXPECT_EQ(list->TXT_MSG->toPlainText(),
              "Hi Chitra Our representative Dr. Rao will contact you sonn for CHECK UP from CITY CARE");

    // Nothing went: no praise.
    env.msgs.clear();
    gateway.requests.clear();
    // A 200 with an empty body does not count as sent, but unlike the 401 it does not stop the
    // run: all three rows with a number are tried.
    gateway.replies = {HttpRecorder::answer(200, ""), HttpRecorder::answer(200, ""), HttpRecorder::answer(200, "")};
    QTest::mouseClick(list->Command2, Qt::LeftButton);
    EXPECT_EQ(gateway.requests.size(), 3u);
    EXPECT_EQ(env.msgs.texts(), QStringList{"NO MESSAGE SENT"});

    env.msgs.clear();
    // No replies are queued for this run; the recorder's own answer counts as sent, so the praise
    // appears.
    QTest::mouseClick(list->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{" MESSAGE SEND SUCCESSFULLY"});
}

TEST_F(ScheduleScreens, ARowPreparedInTheListIsSentAloneAndTheClearButtonEmptiesTheBox)
{
    addRow(2, QDate::currentDate(), "Bala", " ", "CHECK UP");
    auto* list = showActive<FRMREMINL>();
    clickCell(list->MF3, 0, 0);
    pressEnter(list->MF3);
    QTest::mouseClick(list->Command1, Qt::LeftButton);
    EXPECT_FALSE(list->Frame1->isVisible());
    EXPECT_EQ(list->TXTMOB->text(), " ");
    EXPECT_EQ(focus(), list->SEND);
    pressEnter();
    ASSERT_EQ(gateway.requests.size(), 1u);
    EXPECT_EQ(gateway.requests[0].field("mobiles"), "91");
    EXPECT_EQ(env.msgs.texts(), QStringList{" MESSAGE SEND SUCCESSFULLY"});

    QTest::mouseClick(list->cmd_clear, Qt::LeftButton);
    EXPECT_EQ(list->TXT_MSG->toPlainText(), "");
    EXPECT_EQ(focus(), list->TXT_MSG);
}

TEST_F(ScheduleScreens, AnEmptyDayListsNothingAndSaysSo)
{
    // A row for tomorrow shows that the list goes by the date; an empty table would give the same
    // message without proving that.
    addRow(1, QDate::currentDate().addDays(1), "Tomorrow", "1", "X");
    auto* list = showActive<FRMREMINL>();
    EXPECT_EQ(env.msgs.texts(), QStringList{"NO DATA FOUND"});
    EXPECT_EQ(list->MF3->text(0, 0), "");
    EXPECT_FALSE(list->txtdt1->isVisible());
}

TEST_F(ScheduleScreens, QuitAndTheWindowsCloseAskBeforeATypedScheduleGoesAndNoKeepsIt)
{
    auto* f = showActive<FRMREMI>();
    QTest::mouseClick(f->txtname, Qt::LeftButton);
    QTest::keyClicks(f->txtname, "Asha");
    // Leaves by the button and by the window's own close, which must ask the same single question.
    // Both rounds use the same form, since No keeps it open.
    for (const auto& leave : std::initializer_list<std::function<void()>>{
             [&] { QTest::mouseClick(f->Command2, Qt::LeftButton); },
             [&] { closeWindow(f); }}) {
        env.msgs.clear();
        env.answer(MessageBox::No);
        leave();
        EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
        // Stops the test if the form is gone, because the next line reads through its pointer.
        ASSERT_TRUE(forms().isLoaded(QString::fromLatin1(FRMREMI::Name)));
        EXPECT_EQ(f->txtname->text(), "Asha");
    }
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    EXPECT_FALSE(forms().isLoaded(QString::fromLatin1(FRMREMI::Name)));

    // A schedule as it opened goes without a question.
    f = showActive<FRMREMI>();
    env.msgs.clear();
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join("|").toStdString();
    EXPECT_FALSE(forms().isLoaded(QString::fromLatin1(FRMREMI::Name)));
}
