// The help page: six hints, two empty labels, OK closes it, and it opens again whole.
#include "app/frmhl.h"
#include "app/frmmm.h"
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "testenv.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// F1 on the active main window is the way in, and the OK button is the way out. The form is looked
// up in the registry after each key press, since the pointer from one round is dead once OK has
// unloaded the form.
TEST(HelpForm, ShowsSixHintsMaximisedInsideTheMainWindowAndOkClosesIt)
{
    TestEnv env;
    // Only the help form is real here: the other shell forms are stood in for.
    forms().add(FRMHL::Name, [] { return new FRMHL; });
    auto* mm = showForm<FRMMM>();
    mm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mm));
    // The spelling, capitals and trailing blanks of these hints are compared verbatim, so tidying
    // a text here or on the form alone breaks the test.
    const QStringList hints = {
        "1. NO FIELDS SHOULD EMPTY ",
        "2. FIRTS SET RULES OF COMPANY IN COMPANY DETAILS IN MASTER",
        "3. ENTER EMPLOYEE DETAILS IN MASTER THEN PROCED FOR SALARY",
        "4. BEFORE USE UPDATE/PRINT/EXIT BUTTON YOU HAVE TO CLICK REFRESH",
        "5. BEFORE REPEATING ANY PROCESS YOU HAVE TO REFRESH IF REFRESH BUTTON IS EXSIST",
        "6. IN REPORT 3A USE PAPER SIZE = LETTER OR IN OTHER REPORTS USE PAPER SIZE CUSTOM ",
    };
    // The second round starts with the form unloaded, so F1 has to build the page anew with the
    // same content.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QTest::keyClick(mm, Qt::Key_F1);
        settle();
        auto* help = static_cast<FRMHL*>(forms().loaded(FRMHL::Name));
        ASSERT_NE(help, nullptr);
        ASSERT_NE(help->subWindow(), nullptr);
        EXPECT_TRUE(help->subWindow()->isMaximized());
        EXPECT_EQ(help->subWindow()->windowTitle(), "HOW TO USE THE SOFTWARE");
        EXPECT_EQ(help->palette().color(QPalette::Window), QColor(138, 255, 255));
        EXPECT_EQ(help->Label1->text(), "HOW TO USE SOFTWARE");
        // Label2 to Label7 carry hints 1 to 6 in that order; comparing whole lists also catches
        // two swapped labels.
        const QStringList shown = {help->Label2->text(), help->Label3->text(), help->Label4->text(),
                                   help->Label5->text(), help->Label6->text(), help->Label7->text()};
        EXPECT_EQ(shown, hints);
        EXPECT_EQ(help->Label7->palette().color(QPalette::WindowText), QColor(150, 10, 10));
        EXPECT_TRUE(help->Label8->text().isEmpty());
        EXPECT_TRUE(help->Label9->text().isEmpty());
        EXPECT_GT(help->Command1->x(), help->Label7->geometry().right());
        EXPECT_EQ(help->Command1->text(), "OK");

        QTest::mouseClick(help->Command1, Qt::LeftButton);
        settle();
        EXPECT_FALSE(forms().isLoaded(FRMHL::Name));
        // The next F1 reaches the main window only when it is active again after the page closes.
        mm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mm));
    }
}
