// Every window of its own, framed by a real window manager on a real X server (the
// script beside this file starts both), opens whole: its frame, title bar and close box
// included, stands inside the screen on all four edges, at the size the form gives
// itself, each time it opens. The print previews too. The offscreen platform of the
// other tests draws no frames, so a window placed or sized before it was framed would
// pass there.
#include "allforms.h"
#include "app/frmmm.h"
#include "app/mainmenu.h"
#include "formdriver.h"
#include "platform/forms/form.h"
#include "platform/forms/formregistry.h"
#include "platform/report/layout.h"
#include "platform/report/report.h"
#include "previews.h"
#include "program.h"
#include "settings/frmsadm.h"
#include "db/installsettings.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

// The names of the registered forms that are windows of their own.
QStringList topLevelForms()
{
    QStringList names;
    const auto factories = forms().factories();
    for (auto it = factories.cbegin(); it != factories.cend(); ++it) {
        const std::unique_ptr<Form> made(it.value()());
        // The login is the start of each round; the main window is maximized.
        if (made->kind() == Form::Kind::TopLevel && it.key() != QLatin1String("frmlogin")
            && it.key() != QLatin1String(FRMMM::Name))
            names << it.key();
    }
    names.sort();
    return names;
}

// The frame as the window system has it now: the widget's own frame geometry is the one
// of its last move or resize, which may be from before the window was framed.
QRect frameNow(QWidget* w)
{
    const QWindow* handle = w->windowHandle();
    return handle ? w->geometry().marginsAdded(handle->frameMargins()) : w->frameGeometry();
}

// Waits until the window manager has framed the window and the program has had its
// turn to place it again; false when no frame came.
bool framed(QWidget* w)
{
    for (int waited = 0; waited < 10000; waited += 20) {
        if (frameNow(w).top() < w->geometry().top()) {
            QTest::qWait(200);
            return true;
        }
        QTest::qWait(20);
    }
    return false;
}

// The size a window should have: the one the form gives itself, as far as the screen's
// free area holds it with the frame around it; empty for a window that gives itself none.
QSize wantedSize(QWidget* w, const QRect& area)
{
    const auto* form = qobject_cast<Form*>(w);
    if (!form || form->ownSize().isEmpty())
        return {};
    const QMargins m = w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins();
    return form->ownSize().boundedTo(area.size().shrunkBy(m));
}

// The window's size as the X server has it: the widget's own may be the one the program
// asked for, which the window manager need not have given.
QSize serverSize(QWidget* w)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w->winId())});
    if (!info.waitForFinished(5000))
        return {};
    QSize size;
    for (const QByteArray& line : info.readAllStandardOutput().split('\n')) {
        const QByteArray l = line.trimmed();
        if (l.startsWith("Width:"))
            size.setWidth(l.mid(6).trimmed().toInt());
        else if (l.startsWith("Height:"))
            size.setHeight(l.mid(7).trimmed().toInt());
    }
    return size;
}

bool whole(QWidget* w, const QRect& area)
{
    const QSize want = wantedSize(w, area);
    return area.contains(frameNow(w)) && (want.isEmpty() || (w->size() == want && serverSize(w) == want));
}

// A loaded machine lets the window manager and the program's placement take their
// turns late: the window is given up to two seconds to stand whole. A window the
// program never places whole still fails, as it stands by then.
void settleWhole(QWidget* w, const QRect& area)
{
    for (int waited = 0; waited < 2000 && !whole(w, area); waited += 50)
        QTest::qWait(50);
}

QString describe(const QRect& r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window stands whole: the four edges of its frame inside the screen's free area,
// its size the one its form gives itself.
void expectWhole(QWidget* w)
{
    const QRect area = w->screen()->availableGeometry();
    settleWhole(w, area);
    const QRect frame = frameNow(w);
    const std::string seen = describe(frame).toStdString();
    EXPECT_GE(frame.top(), area.top()) << "title bar above the screen: " << seen;
    EXPECT_GE(frame.left(), area.left()) << seen;
    EXPECT_LE(frame.right(), area.right()) << "close box past the screen: " << seen;
    EXPECT_LE(frame.bottom(), area.bottom()) << "bottom below the screen: " << seen;
    if (const QSize want = wantedSize(w, area); !want.isEmpty()) {
        const QSize server = serverSize(w);
        EXPECT_EQ(w->size(), want) << "opened at " << w->width() << " x " << w->height() << " in place of "
                                   << want.width() << " x " << want.height();
        EXPECT_EQ(server, want) << "the X server shows it " << server.width() << " x " << server.height()
                                << " in place of " << want.width() << " x " << want.height();
    }
}

// Closed as the clerk closes it with the close box of its title bar, and Yes should it
// ask whether to quit.
void closeWindow(Program& p, Form* f)
{
    p.env.answer(MessageBox::Yes);
    f->close();
    settle();
    p.env.msgs.answers.clear();
}

constexpr int kOpenings = 3;

// The first opening of the service panel in a run of its own: the run the test below
// starts again and again. Skipped in the ordinary run of this program.
constexpr const char* kFirstOpeningRun = "HD_FRAMED_FIRST_OPENING";

} // namespace

TEST(FramedWindows, EachWindowOfItsOwnOpensWholeEveryTime)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under the window manager's script";
    registerAllForms();
    const QStringList names = topLevelForms();
    QStringList checked;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        Program p;
        p.start();
        ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
        for (int opening = 1; opening <= kOpenings; ++opening) {
            SCOPED_TRACE("opening " + std::to_string(opening));
            Form* f = showForm(name);
            QTest::qWait(50);
            if (!f || !forms().isLoaded(name) || !f->isVisible() || !f->isWindow())
                break; // a form that needs what its opener hands it closes itself
            ASSERT_TRUE(framed(f)) << "no frame came for " << f->windowTitle().toStdString();
            expectWhole(f);
            if (opening == 1)
                checked << name;
            closeWindow(p, f);
            ASSERT_FALSE(forms().isLoaded(name)) << "its close box did not close it";
        }
    }
    // The windows that stood above the screen, or short, before they were placed once framed.
    for (const char* named : {"FRM_CONFO", "FRMSADM", "FRM_GRAPH"})
        EXPECT_TRUE(checked.contains(QLatin1String(named))) << named << " was not checked";
    std::printf("FRAMED %lld windows: %s\n", static_cast<long long>(checked.size()), qPrintable(checked.join(' ')));
}

TEST(FramedWindows, APrintPreviewOpensWholeEveryTime)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under the window manager's script";
    Program p;
    p.start();
    ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
    const auto layout = report::loadLayout(QStringLiteral(":/reports/RPTOPD.json"));
    ASSERT_TRUE(layout.ok()) << layout.error().toStdString();
    for (int opening = 1; opening <= kOpenings; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        // No printer is installed: the print opens the preview, as every print does then.
        ASSERT_TRUE(report::print(*layout, RecordSet{}, {}, QString()));
        settle();
        const auto shown = openPreviews();
        ASSERT_EQ(shown.size(), 1);
        QWidget* preview = shown.first();
        ASSERT_TRUE(framed(preview));
        expectWhole(preview);
        // Three quarters of the screen's height, as the preview makes itself.
        EXPECT_GE(preview->height(), preview->screen()->availableGeometry().height() * 3 / 4 - 40);
        closePreviews();
        settle();
    }
}

TEST(FramedWindows, TheServicePanelOpensWholeAtTheFirstOpeningOfEveryRun)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under the window manager's script";
    if (qEnvironmentVariableIsSet(kFirstOpeningRun))
        GTEST_SKIP() << "the run started by this test";
    // Each run of its own: the panel's first opening is what came out short.
    int whole = 0;
    const int runs = 10;
    for (int run = 1; run <= runs; ++run) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kFirstOpeningRun), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=FramedFirstOpening.TheServicePanelOpensWhole")});
        ASSERT_TRUE(child.waitForFinished(60000)) << "run " << run << " did not end";
        const QByteArray said = child.readAll();
        if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && said.contains("[  PASSED  ] 1 test"))
            ++whole;
        else
            ADD_FAILURE() << "run " << run << ":\n" << said.right(2000).toStdString();
    }
    EXPECT_EQ(whole, runs);
}

TEST(FramedFirstOpening, TheServicePanelOpensWhole)
{
    if (!qEnvironmentVariableIsSet(kFirstOpeningRun))
        GTEST_SKIP() << "run by FramedWindows.TheServicePanelOpensWholeAtTheFirstOpeningOfEveryRun";
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    Program p;
    p.start();
    ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
    Program::activate(p.main());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    auto* panel = static_cast<FRMSADM*>(forms().loaded(FRMSADM::Name));
    ASSERT_NE(panel, nullptr) << "Ctrl+Shift+S showed no service panel";
    ASSERT_TRUE(framed(panel));
    expectWhole(panel);
}


namespace {

// The window manager's close of a window: the window system's close event, as a click on
// the close box of its title bar sends it.
void closeBoxOf(QWidget* w)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(w->windowHandle(), &close);
    settle();
    QTest::qWait(300);
}

} // namespace

// Closed by its close box, locked or open, the service panel comes again at the next
// Ctrl+Shift+S pressed where the keyboard then stands.
TEST(FramedWindows, TheServicePanelOpensAgainAfterItsCloseBox)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under the window manager's script";
    Program p;
    p.start();
    ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
    ASSERT_TRUE(installsettings::setServiceCode("DESK-CODE-0042").ok());
    Program::activate(p.main());
    for (int opening = 1; opening <= 4; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "nothing holds the keyboard after the close";
        QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        settle();
        auto* panel = static_cast<FRMSADM*>(forms().loaded(FRMSADM::Name));
        ASSERT_NE(panel, nullptr) << "Ctrl+Shift+S showed no service panel";
        ASSERT_TRUE(framed(panel));
        EXPECT_TRUE(panel->isVisible());
        if (opening % 2 == 0) {
            Program::typeOver(panel->TXTPASS, "DESK-CODE-0042");
            Program::enter(panel->TXTPASS);
            EXPECT_TRUE(panel->Frame1->isVisible());
        }
        closeBoxOf(panel);
        EXPECT_FALSE(forms().isLoaded(FRMSADM::Name));
    }
}

namespace {

// What holds the keyboard, as a screen reader finds it: a focused control or panel, not a
// filler, which it passes over as if nothing held the keys.
void expectHeardByAScreenReader(QWidget* focus)
{
    const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(focus);
    ASSERT_NE(heard, nullptr) << "a screen reader finds nothing holding the keyboard";
    EXPECT_NE(heard->role(), QAccessible::Client) << "a filler holds the keyboard";
    EXPECT_TRUE(heard->state().focused);
}

} // namespace

// A window the menu opened, of the main window's or of its own, closed by Esc from the
// focus it gives, nothing typed: the main window is in front again and holds the
// keyboard, so the clerk's next key (here F1, the help) does what it does there.
TEST(FramedWindows, EscBackToTheDesktopLeavesTheKeyboardOnTheMainWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under the window manager's script";
    Program p;
    p.start();
    FRMMM* mm = p.logIn("ADMIN", Program::Password);
    ASSERT_NE(mm, nullptr);
    // The OPD bill, a window of the main window's; the doctor master, one of its own.
    for (const char* item : {"BLAD", "FDM", "BLAD"}) {
        SCOPED_TRACE(item);
        Program::activate(mm);
        ASSERT_TRUE(p.choose(Program::menuPath(QLatin1String(item))));
        QTest::qWait(300);
        Form* f = nullptr;
        for (const MenuEntry& e : mainmenu::entries())
            if (QLatin1String(e.name) == QLatin1String(item))
                f = forms().loaded(e.action.target);
        ASSERT_NE(f, nullptr);
        if (f->isWindow()) {
            ASSERT_TRUE(framed(f));
        }
        const QString name = f->formName();
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000))
            << "the form opened with the keyboard nowhere";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::qWait(300);
        ASSERT_FALSE(forms().isLoaded(name)) << "Esc did not close it";
        const bool back =
            QTest::qWaitFor([mm] { return QApplication::activeWindow() == mm && QApplication::focusWidget(); }, 2000);
        EXPECT_TRUE(back);
        EXPECT_EQ(QApplication::activeWindow(), mm) << "the main window is not in front";
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "nothing holds the keyboard after the close";
        EXPECT_EQ(focus->window(), mm);
        expectHeardByAScreenReader(focus);
        QTest::keyClick(focus, Qt::Key_F1);
        QTest::qWait(300);
        EXPECT_TRUE(forms().isLoaded(QLatin1String(FRMMM::HelpForm))) << "F1 went nowhere";
        forms().unload(QLatin1String(FRMMM::HelpForm));
        QTest::qWait(200);
    }
    // The day book over the year, its period typed into the dialog: Esc closes the report
    // and the keyboard is the main window's again.
    Program::activate(mm);
    ASSERT_NO_FATAL_FAILURE(p.chooseOverTheYear({"RPT", "DBK"}, "FRMDT"));
    QTest::qWait(300);
    Form* report = forms().loaded(QStringLiteral("FRMDB"));
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::qWait(300);
    ASSERT_FALSE(forms().isLoaded(QStringLiteral("FRMDB"))) << "Esc did not close the day book";
    EXPECT_TRUE(QTest::qWaitFor([mm] { return QApplication::activeWindow() == mm && QApplication::focusWidget(); }, 2000))
        << "the keyboard is nowhere after the report closed";
    expectHeardByAScreenReader(QApplication::focusWidget());
}
