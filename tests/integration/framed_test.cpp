// Every window of its own, framed by a real window manager on a real X server (the
// script beside this file starts both): its frame, with the title bar and the close box,
// stands on the screen. The offscreen platform of the other tests draws no frames, so a
// window placed before it was framed would pass there with its title bar above the
// screen.
#include "allforms.h"
#include "app/frmmm.h"
#include "formdriver.h"
#include "platform/forms/form.h"
#include "platform/forms/formregistry.h"
#include "program.h"

#include <QApplication>
#include <QGuiApplication>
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
    for (int waited = 0; waited < 3000; waited += 20) {
        if (frameNow(w).top() < w->geometry().top()) {
            QTest::qWait(200);
            return true;
        }
        QTest::qWait(20);
    }
    return false;
}

// A loaded machine lets the window manager and the program's placement take their
// turns late: the frame is given up to two seconds to stand inside the area. A window
// the program never places whole still fails, with the frame it has by then.
QRect settledFrame(QWidget* w, const QRect& area)
{
    for (int waited = 0; waited < 2000; waited += 50) {
        const QRect frame = frameNow(w);
        if (frame.top() >= area.top() && frame.left() >= area.left() && frame.right() <= area.right())
            return frame;
        QTest::qWait(50);
    }
    return frameNow(w);
}

QString describe(const QRect& r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

TEST(FramedWindows, EachWindowOfItsOwnStandsOnTheScreenWithItsTitleBarAndCloseBox)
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
        Form* f = showForm(name);
        QTest::qWait(50);
        if (!f || !forms().isLoaded(name) || !f->isVisible() || !f->isWindow())
            continue; // a form that needs what its opener hands it closes itself
        ASSERT_TRUE(framed(f)) << "no frame came for " << f->windowTitle().toStdString();
        checked << name;
        const QRect area = f->screen()->availableGeometry();
        const QRect frame = settledFrame(f, area);
        EXPECT_GE(frame.top(), area.top()) << "title bar above the screen: " << describe(frame).toStdString();
        EXPECT_GE(frame.left(), area.left()) << describe(frame).toStdString();
        EXPECT_LE(frame.right(), area.right()) << "close box past the screen: " << describe(frame).toStdString();
    }
    // The windows that stood above the screen before they were placed once framed.
    for (const char* named : {"FRM_CONFO", "FRMSADM", "FRM_GRAPH"})
        EXPECT_TRUE(checked.contains(QLatin1String(named))) << named << " was not checked";
    std::printf("FRAMED %lld windows: %s\n", static_cast<long long>(checked.size()), qPrintable(checked.join(' ')));
}
