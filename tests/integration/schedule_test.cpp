// A supervisor's day with schedules, by keyboard from the desktop: a birthday schedule
// is entered and saved, the reminder list shows it, and its message goes to the gateway.
#include "app/frmd.h"
#include "app/picturebutton.h"
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "db/paths.h"
#include "formdriver.h"
#include "httprecorder.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "schedule/frmreminl.h"
#include "schedule/frmremi.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

// Enters a schedule on one form, reads it back from the table, then sends its message from the
// reminder list, all in one login. Most keys go to whichever widget holds the focus, so the number
// and order of the Enter presses must follow the forms' own focus order. Both forms are fetched
// from the registry by name once the desktop's button has opened them. The recorder lives through
// both halves, so its final count covers the save as well as the send.
TEST(Schedules, ABirthdayScheduleIsSavedListedAndSentByKeyboard)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
    QSettings(QDir(paths::configFolder()).filePath("hospitaldesk.conf"), QSettings::IniFormat)
        .setValue("sms/gatewayAddress", "https://gateway.test");
    HttpRecorder gateway;

    auto* schedule = p.desk()->button("Command6");
    ASSERT_TRUE(tabTo(schedule));
    QTest::keyClick(schedule, Qt::Key_Return);
    settle();
    auto* f = static_cast<FRMREMI*>(forms().loaded("FRMREMI"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    QTest::mouseClick(f->TXTRDT, Qt::LeftButton);
    pressEnter(); // today
    pressEnter(); // the time as proposed
    pressEnter(); // inform time
    QTest::keyClicks(QApplication::focusWidget(), "9876500001");
    pressEnter(); // a new mobile: on to the name
    QTest::keyClicks(QApplication::focusWidget(), "Lata");
    QTest::mouseClick(f->TXT_REP, Qt::LeftButton);
    pressEnter();
    QTest::keyClicks(QApplication::focusWidget(), "BIRTH DAY");
    pressEnter();
    const QString text = "Hi Lata Wish you very Happy BIRTH DAY from " + app().CompName;
    EXPECT_EQ(f->TXT_MSG->toPlainText(), text);
    ASSERT_EQ(QApplication::focusWidget(), f->Command1);
    // The answer is queued before Enter presses Command1, because the question comes up during
    // that key press. No keeps the save from sending: the single request counted at the end
    // belongs to the list.
    p.env.answer(MessageBox::No);
    pressEnter();
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"SENS SMS"});
    EXPECT_EQ(p.env.scalar("SELECT COUNT(*) FROM REMIN WHERE CP = 'Lata' AND DES = 'BIRTH DAY' AND RDATE = ?",
                           {QDate::currentDate().toString(Qt::ISODate)})
                  .toInt(),
              1);

    Program::activate(p.desk());
    auto* reminder = p.desk()->button("Command15");
    QTest::mouseClick(reminder, Qt::LeftButton);
    settle();
    auto* list = static_cast<FRMREMINL*>(forms().loaded("FRMREMINL"));
    ASSERT_NE(list, nullptr);
    Program::activate(list);
    EXPECT_EQ(list->MF3->text(0, 3), "Lata");
    clickCell(list->MF3, 0, 3);
    pressEnter(); // the row's actions
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier); // back to SEND SMS
    ASSERT_EQ(QApplication::focusWidget(), list->Command1);
    pressEnter(); // prepares the row and moves to SEND SMS
    ASSERT_EQ(QApplication::focusWidget(), list->SEND);
    // The texts accumulate, and the next check compares the whole list, so "SENS SMS" from the
    // save has to go first.
    p.env.msgs.clear();
    pressEnter();
    EXPECT_EQ(p.env.msgs.texts(), QStringList{" MESSAGE SEND SUCCESSFULLY"});
    // Stops the test here when nothing was sent, since the lines below index the first request.
    ASSERT_EQ(gateway.requests.size(), 1u);
    // The mobile typed as 9876500001 reaches the gateway with 91 in front.
    EXPECT_EQ(gateway.requests[0].field("mobiles"), "919876500001");
    EXPECT_EQ(gateway.requests[0].url, "https://gateway.test/api/sendhttp.php?");
}
