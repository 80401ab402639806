// The desktop: its texts, its layout on activation, its buttons with their user-type
// checks and hand-over values, the keyboard, and Quit.
#include "app/frmd.h"
#include "app/frmmm.h"
#include "app/picturebutton.h"
#include "common/firm/appstate.h"
#include "common/form/keys/callertag.h"
#include "formdriver.h"
#include "settings/frm_confo.h"
#include "app/shellaction.h"
#include "handover.h"
#include "realmessageboxes.h"
#include "stubforms.h"
#include "testenv.h"
#include "users/rights.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One form for each desktop button except Command13, which quits and opens none. A test that
// clicks the buttons passes the whole list to StubForms, because a button whose form is not there
// is greyed and a click on it would show neither a form nor a refusal.
const QStringList kDesktopTargets = {"FRMACN",  "FRMDRE",  "FRMFNA",    "FRMREMI", "FRMREMINL", "FRMREMI_E",
                              "FRMNKOTO", "FRMAC",  "FRMNKOT",   "FRMNKOTR", "FRMRPL",   "FRMHIST",
                              "FRMSEARCH", "FRMLIST"};

// Opens the main window and lets its events run, which brings the desktop up with it, then takes
// the desktop from the form registry. Rows and the signed-in user that the desktop depends on are
// put in place before this call. The result is null when the desktop did not load.
FRMD* showDesktop()
{
    showForm<FRMMM>();
    settle();
    return static_cast<FRMD*>(forms().loaded(FRMD::Name));
}

// Finds a button by its object name. ADD_FAILURE records a failure without ending the test, so an
// unknown name is logged here and the caller gets null.
PictureButton* button(FRMD* desk, const char* name)
{
    PictureButton* b = desk->button(QLatin1String(name));
    if (!b)
        ADD_FAILURE() << "no button " << name;
    return b;
}

// Converts twips to pixels at 15 to the pixel and drops the remainder: 18000 gives 1200, and 10000
// gives 666, not 667. Expected positions go through the same rounding as whole pixels, so they are
// compared exactly.
int px(int twips) { return twips / 15; }

} // namespace

// The width is read from SC again on each activation, not only on load. The test therefore changes
// the stored width while another child window is active, and then expects the new width once the
// desktop is active again.
TEST(Desktop, LaysItselfOutFromTheScreenWidthOnEveryActivation)
{
    TestEnv env;
    env.exec("UPDATE SC SET s_WIDTH = 18000");
    StubForms stubs({"FRMSEARCH"});
    FRMD* desk = showDesktop();
    ASSERT_NE(desk, nullptr);
    // As large as the settings say, within the main window's area.
    auto* mdi = static_cast<FRMMM*>(forms().loaded(FRMMM::Name))->mdiArea();
    EXPECT_EQ(desk->subWindow()->size(), QSize(px(18000), px(10000)).boundedTo(mdi->viewport()->size()));
    // The picture starts 260 pixels in but is still as wide as the whole screen setting, 1200, so
    // it runs past the right edge of the desktop.
    EXPECT_EQ(desk->img1->geometry(), QRect(px(3900), px(100), px(18000), px(6400)));
    EXPECT_EQ(desk->LBLFY->geometry().top(), px(9300));
    for (const char* name : {"Command7", "Command8", "Command9", "Command10", "Command11", "Command12",
                             "Command14", "Command17"})
        EXPECT_EQ(button(desk, name)->x(), px(16800)) << name;
    for (const char* name : {"Command1", "Command2", "Command3", "Command6", "Command15", "Command16", "Command13"})
        EXPECT_EQ(button(desk, name)->x(), px(360)) << name;
    EXPECT_EQ(button(desk, "Command14")->geometry(), QRect(px(16800), px(6360), px(3135), px(495)));
    EXPECT_EQ(button(desk, "Command13")->y(), px(5520));

    // Another child window comes and goes; the desktop, active again, takes the new width.
    // The button runs on past the narrow desktop's edge: the clerk clicks the part in sight.
    QWidget* search = button(desk, "Command17");
    // A click without a position lands in the middle of the button, at about 1120 + 104 = 1224,
    // which is outside a desktop 1200 wide. Ten pixels in from the left edge is 1130, still in
    // sight.
    QTest::mouseClick(search, Qt::LeftButton, {}, QPoint(10, search->height() / 2));
    settle();
    ASSERT_TRUE(forms().isLoaded("FRMSEARCH"));
    // The settings screen saves a wider screen meanwhile.
    auto* settings = showActive<FRM_CONFO>();
    retype(settings->box("TXT_WTH"), "21000");
    QTest::mouseClick(settings->Command7, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts(), QStringList{"DATA UPDATED SUCESSFULLY"});
    ASSERT_TRUE(closeWindow(settings));
    forms().loaded("FRMSEARCH")->subWindow()->close();
    settle();
    // Qt may already have activated the desktop when the other window closed. The click is needed
    // only if it did not, and it aims at a corner so that it presses no button.
    if (mdi->activeSubWindow() != desk->subWindow())
        QTest::mouseClick(desk, Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_EQ(mdi->activeSubWindow(), desk->subWindow());
    EXPECT_EQ(desk->subWindow()->width(), std::min(px(21000), mdi->viewport()->width()));
    // The label takes the full new width of 1400 pixels even where the main window's area limits
    // the desktop itself to less.
    EXPECT_EQ(desk->Label1->width(), px(21000));
    // The right-hand column has a fixed position: it stays at 1120 pixels although the screen grew
    // from 1200 to 1400.
    EXPECT_EQ(button(desk, "Command7")->x(), px(16800));
}

// The three texts come from the FFYR row, so the row must exist before the desktop opens: COMP_N
// gives the first label, CADD2 the second and REMARKS the year.
TEST(Desktop, ShowsTheFirmTheYearAndHasNoCaption)
{
    TestEnv env;
    env.exec("INSERT INTO FFYR (YCODE, REMARKS, COMP_N, CADD2) VALUES (1, '2025-2026', 'SUNRISE CLINIC', 'Lake Road')");
    FRMD* desk = showDesktop();
    EXPECT_EQ(desk->Label1->text(), "SUNRISE CLINIC");
    EXPECT_EQ(desk->Label2->text(), "Lake Road");
    EXPECT_EQ(desk->LBLFY->text(), "2025-2026");
    EXPECT_TRUE(desk->subWindow()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(desk->windowTitle().isEmpty());
    EXPECT_EQ(desk->palette().color(QPalette::Window), QColor(192, 192, 255));
}

// The label is painted into the face picture and the button's own text stays empty, so the
// accessible name is what tells a screen reader which button this is.
TEST(Desktop, ButtonFacesShowTheLabelInWhiteOnViolet)
{
    TestEnv env;
    FRMD* desk = showDesktop();
    PictureButton* opd = button(desk, "Command7");
    EXPECT_TRUE(opd->text().isEmpty());
    EXPECT_EQ(opd->accessibleName(), "OPD");
    const QImage face = opd->face().toImage();
    EXPECT_EQ(face.size(), QSize(210, 54));
    // A point near the corner lies outside the lettering, so it shows the plain ground colour.
    EXPECT_EQ(face.pixelColor(2, 2), PictureButton::ground);
    // Looks along the middle row, 27 of 54, for one pixel of pure white. The blended edges of
    // letters do not count, and the search stops at the first hit.
    bool white = false;
    for (int x = 0; x < face.width() && !white; ++x)
        white = face.pixelColor(x, 27) == QColor(Qt::white);
    EXPECT_TRUE(white);
}

TEST(Desktop, ReservedButtonsRefuseEveryoneButSadmWithTheirOwnMessage)
{
    const struct
    {
        const char* button;
        const char* refusal;
        const char* form;
    } buttons[] = {
        {"Command6", "You are not Authorised", "FRMREMI"},
        {"Command11", "You are not Authorised", "FRMRPL"},
        {"Command14", "You are not Authorised", "FRMLIST"},
        {"Command15", "YOU ARE NOT AUTHORISED", "FRMREMINL"},
        {"Command16", "YOU ARE NOT AUTHORISED", "FRMREMI_E"},
    };
    // The type is compared exactly, so small "sadm" is refused like the others. Four blanks is the
    // type that a newly created user gets.
    for (const char* type : {"SUADM", "ADM", "    ", "sadm", "SADM"}) {
        // The user of that type signed in, then the desktop opens.
        TestEnv env;
        StubForms stubs(kDesktopTargets);
        env.signInAs(QLatin1String(type));
        FRMD* desk = showDesktop();
        for (const auto& b : buttons) {
            SCOPED_TRACE(QStringLiteral("%1 / %2").arg(type, b.button).toStdString());
            // Every button starts with no form shown and no message logged, so what is checked
            // below comes from this click alone.
            stubs.unloadAll();
            env.msgs.clear();
            QTest::mouseClick(button(desk, b.button), Qt::LeftButton);
            settle();
            if (QLatin1String(type) == QLatin1String("SADM")) {
                EXPECT_TRUE(env.msgs.texts().isEmpty());
                EXPECT_EQ(stubs.shown(), QStringList{b.form});
            } else {
                // Each button's own words first, then who may.
                EXPECT_EQ(env.msgs.texts(), QStringList{rights::refusalText(rights::Step::SupervisorDesktop,
                                                                            QLatin1String(type), QLatin1String(b.refusal))});
                EXPECT_TRUE(stubs.shown().isEmpty());
                // Checked besides the shown list, because a form could be loaded without being
                // shown.
                EXPECT_FALSE(forms().isLoaded(QLatin1String(b.form)));
            }
        }
    }
}

TEST(Desktop, EachButtonSetsItsHandOverValuesAndShowsItsForm)
{
    const struct
    {
        const char* button;
        const char* form;
        // The values expected after the click. A field not named in a case keeps HandOver's
        // default, so {} expects the button to set nothing.
        HandOver after;
    } cases[] = {
        {"Command1", "FRMACN", {}},
        {"Command2", "FRMDRE", {.caller = CallerTag::PRODUCT}},
        {"Command3", "FRMFNA", {}},
        {"Command6", "FRMREMI", {}},
        {"Command15", "FRMREMINL", {}},
        {"Command16", "FRMREMI_E", {.caller = CallerTag::FRMOLED}},
        {"Command7", "FRMNKOTO", {}},
        {"Command8", "FRMAC", {}},
        {"Command9", "FRMNKOT", {}},
        {"Command10", "FRMNKOTR", {.caller = CallerTag::FRMHST}},
        {"Command11", "FRMRPL", {.caller = CallerTag::FRMOLED}},
        {"Command12", "FRMHIST", {.caller = CallerTag::FRMHST}},
        {"Command17", "FRMSEARCH", {}},
        {"Command14", "FRMLIST", {.caller = CallerTag::FRMSTOCK}},
    };
    TestEnv env;
    StubForms stubs(kDesktopTargets);
    // Five of these buttons refuse every other type, so only SADM can go through the whole table.
    env.signInAs(QStringLiteral("SADM"));
    FRMD* desk = showDesktop();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        expectShownWithHandOver(
            stubs, [&] { QTest::mouseClick(button(desk, c.button), Qt::LeftButton); }, c.form, c.after);
    }
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

// Only the form of Command7 is there, so Command10 and Command14 are greyed. Command13 quits and
// needs no form, so it stays enabled.
TEST(Desktop, ButtonsOfFormsNotBuiltAreGreyed)
{
    TestEnv env;
    StubForms stubs({"FRMNKOTO"});
    FRMD* desk = showDesktop();
    EXPECT_TRUE(button(desk, "Command7")->isEnabled());
    EXPECT_FALSE(button(desk, "Command10")->isEnabled());
    EXPECT_FALSE(button(desk, "Command14")->isEnabled());
    EXPECT_TRUE(button(desk, "Command13")->isEnabled());
}

TEST(Desktop, NoButtonHoldsTheKeyboardAtFirstAndTabEnterAndSpaceWork)
{
    TestEnv env;
    // Tab skips disabled buttons, so every form must be there for the full order of fifteen to be
    // walked.
    StubForms stubs(kDesktopTargets);
    env.signInAs(QStringLiteral("SADM"));
    FRMD* desk = showDesktop();
    auto* mm = forms().loaded(FRMMM::Name);
    mm->activateWindow();
    // Qt reports a focus widget only while one of the program's windows is active, so the test
    // waits for that before it asks where the keyboard is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(mm));
    settle();
    // The keyboard rests on the desktop: a stray Enter or Space opens nothing.
    EXPECT_EQ(QApplication::focusWidget(), desk);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    settle();
    EXPECT_EQ(stubs.shown(), QStringList());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(desk, "Command15"));

    const QStringList order = {"Command15", "Command1", "Command2", "Command3", "Command6",
                               "Command7",  "Command8", "Command9", "Command10", "Command11",
                               "Command12", "Command13", "Command14", "Command16", "Command17"};
    QStringList visited;
    // The Tab before this loop already stands on Command15, so each round notes the name first and
    // then moves on. The last Tab leaves Command17, and where it lands is not checked.
    for (int i = 0; i < order.size(); ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, order);

    ASSERT_TRUE(tabTo(button(desk, "Command7")));
    QTest::keyClick(button(desk, "Command7"), Qt::Key_Return);
    settle();
    EXPECT_EQ(stubs.shown(), QStringList{"FRMNKOTO"});
    // Back on the desktop by a click on it, then Tab to the button.
    QTest::mouseClick(desk, Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    ASSERT_TRUE(tabTo(button(desk, "Command17")));
    QTest::keyClick(button(desk, "Command17"), Qt::Key_Space);
    settle();
    // FRMNKOTO was never closed, so the list may hold both forms, and the test asks only whether
    // FRMSEARCH is among them.
    EXPECT_TRUE(stubs.shown().contains("FRMSEARCH"));
}

TEST(Desktop, QuitAsksAndOnYesClosesDesktopAndMainWindow)
{
    TestEnv env;
    FRMD* desk = showDesktop();
    env.answer(MessageBox::No);
    QTest::mouseClick(button(desk, "Command13"), Qt::LeftButton);
    settle();
    EXPECT_EQ(env.msgs.texts(), QStringList{"want to exit"});
    EXPECT_EQ(env.msgs.shown.back().buttons, MessageBox::YesNo);
    EXPECT_TRUE(forms().isLoaded(FRMD::Name));
    EXPECT_TRUE(forms().isLoaded(FRMMM::Name));

    // The No above left both windows loaded, so the same desktop pointer still serves for the
    // second click.
    env.answer(MessageBox::Yes);
    QTest::mouseClick(button(desk, "Command13"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(forms().isLoaded(FRMD::Name));
    EXPECT_FALSE(forms().isLoaded(FRMMM::Name));
}

TEST(Desktop, AQuitThatArrivesWhileAQuestionIsOpenEndsTheProgramOnlyAfterTheAnswer)
{
    // A screen reader can press Quit while a question asked on the main window waits:
    // the windows stay until it is answered (the code that asked runs on them), then go.
    TestEnv env;
    FRMD* desk = showDesktop();
    QApplication::setActiveWindow(desk->window());
    ASSERT_TRUE(tabTo(button(desk, "Command13")));
    bool stayedWhileAsking = false;
    // A real QMessageBox is needed here, because the lambda looks for the active modal widget and
    // presses its button.
    RealMessageBoxes real;
    // Set before the box is shown, because MessageBox::show returns only after the answer. The
    // timer fires inside the box's own event loop, while the question is open.
    QTimer::singleShot(0, [&] {
        // The exit below could destroy the box. QPointer then turns null, and the check before the
        // click keeps it from using a deleted object.
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_FALSE(box.isNull());
        // Called directly, since Command13 would first ask its own question.
        shell::exitProgram();
        // Lets pending events run while the box is still open, so windows that closed too early
        // would be noticed in the next line.
        settle();
        stayedWhileAsking = forms().isLoaded(FRMMM::Name) && forms().isLoaded(FRMD::Name);
        if (box)
            box->button(QMessageBox::Ok)->click();
    });
    MessageBox::show("ACCOUNT SAVED");
    EXPECT_TRUE(stayedWhileAsking);
    settle();
    EXPECT_FALSE(forms().isLoaded(FRMD::Name));
    EXPECT_FALSE(forms().isLoaded(FRMMM::Name));
}

// After a screen opened from the desktop closes, the keyboard rests on the desktop, not
// on the button that opened it: a stray Enter or Space opens nothing. A screen reader
// hears where it rests: a focused panel, never a nameless filler it passes over.
TEST(Desktop, AfterAScreenClosesNoButtonHoldsTheKeyboard)
{
    // A child window closes inside the main window, while a top-level form takes the activation
    // away from it, so the focus comes back by two different ways.
    for (const Form::Kind kind : {Form::Kind::MdiChild, Form::Kind::TopLevel}) {
        TestEnv env;
        StubForms stubs(kDesktopTargets, kind);
        FRMD* desk = showDesktop();
        auto* mm = forms().loaded(FRMMM::Name);
        mm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mm));
        ASSERT_TRUE(tabTo(button(desk, "Command7")));
        QTest::keyClick(button(desk, "Command7"), Qt::Key_Return);
        settle();
        ASSERT_EQ(stubs.shown(), QStringList{"FRMNKOTO"});
        Form* opd = forms().loaded("FRMNKOTO");
        ASSERT_TRUE(closeWindow(opd));
        if (kind == Form::Kind::TopLevel) {
            mm->activateWindow();
            QApplication::setActiveWindow(mm);
        }
        settle();
        EXPECT_TRUE(stubs.shown().isEmpty());
        // The cast also gives null when nothing has the focus, so this check alone would pass
        // then. The accessibility check below catches that case, as it finds no interface and
        // fails.
        EXPECT_EQ(qobject_cast<PictureButton*>(QApplication::focusWidget()), nullptr)
            << QApplication::focusWidget()->objectName().toStdString();
        if (QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(QApplication::focusWidget())) {
            EXPECT_EQ(heard->role(), QAccessible::Pane);
            EXPECT_TRUE(heard->state().focused);
            EXPECT_EQ(heard->text(QAccessible::Name), "Desktop");
        } else {
            ADD_FAILURE() << "a screen reader finds nothing holding the keyboard";
        }
        if (QWidget* held = QApplication::focusWidget()) {
            QTest::keyClick(held, Qt::Key_Return);
            QTest::keyClick(held, Qt::Key_Space);
        }
        settle();
        EXPECT_TRUE(stubs.shown().isEmpty());
        // Unloads the forms while this round's stubs and environment still exist, before the next
        // kind begins with new ones.
        forms().unloadAll();
    }
}
