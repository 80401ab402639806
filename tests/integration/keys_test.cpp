// The keys of the main window the README lists, pressed wherever its focus is.
#include "app/frmd.h"
#include "app/frmmm.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "settings/frmsadm.h"
#include "db/installsettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The service panel is open when its boxes and its UPDATE button show.
bool servicePanelOpen(const FRMSADM* f) { return f->Frame1->isVisibleTo(f) && f->Command7->isVisibleTo(f); }

} // namespace

TEST(MainWindowKeys, HelpServicePanelAndOrientationOpenFromTheDesktop)
{
    Program p;
    p.start();
    FRMMM* mm = p.logIn("ADMIN", Program::Password);
    ASSERT_NE(mm, nullptr);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_EQ(focus->window(), mm);

    QTest::keyClick(focus, Qt::Key_F1);
    settle();
    ASSERT_TRUE(forms().isLoaded("FRMHL"));
    EXPECT_TRUE(forms().loaded("FRMHL")->isVisible());

    Program::activate(mm);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    EXPECT_TRUE(forms().isLoaded("PRINTER2"));

    // The service panel opens locked; the installation's own access code opens it.
    ASSERT_TRUE(installsettings::setServiceCode("DESK-CODE-0042").ok());
    Program::activate(mm);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    auto* panel = static_cast<FRMSADM*>(forms().loaded("FRMSADM"));
    ASSERT_NE(panel, nullptr);
    Program::activate(panel);
    EXPECT_FALSE(servicePanelOpen(panel));
    Program::typeOver(panel->TXTPASS, "DESK-CODE-004");
    Program::enter(panel->TXTPASS);
    EXPECT_FALSE(servicePanelOpen(panel));
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"THAT IS NOT THE SERVICE ACCESS CODE: THE PANEL STAYS LOCKED"});
    p.env.msgs.clear();
    Program::typeOver(panel->TXTPASS, "DESK-CODE-0042");
    Program::enter(panel->TXTPASS);
    EXPECT_TRUE(servicePanelOpen(panel));
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
}

// The windows the main window's keys open come again each time they are asked for,
// however the last one was closed: by the close box of its title bar (the window
// system's close, as the window manager sends it) or by Ctrl+F4. The orientation window
// carries its screen's name.
TEST(MainWindowKeys, TheServicePanelAndTheOrientationOpenAgainHoweverTheyWereClosed)
{
    Program p;
    p.start();
    FRMMM* mm = p.logIn("SUPERVISOR", Program::Password);
    ASSERT_NE(mm, nullptr);
    ASSERT_TRUE(installsettings::setServiceCode("DESK-CODE-0042").ok());
    const struct
    {
        Qt::Key key;
        const char* form;
        const char* title;
    } windows[] = {{Qt::Key_S, "FRMSADM", "SERVICE PANEL"}, {Qt::Key_O, "PRINTER2", "PRINTER ORIENTATION"}};
    const std::function<void(QWidget*)> closes[] = {
        [](QWidget* w) {
            QCloseEvent close;
            QCoreApplication::sendEvent(w->windowHandle(), &close);
        },
        [](QWidget* w) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_F4, Qt::ControlModifier); },
    };
    for (const auto& w : windows) {
        for (int opening = 1; opening <= 4; ++opening) {
            SCOPED_TRACE(std::string(w.form) + " opening " + std::to_string(opening));
            // The keyboard where the closed window left it: the main window.
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            ASSERT_EQ(focus->window(), mm);
            QTest::keyClick(focus, w.key, Qt::ControlModifier | Qt::ShiftModifier);
            settle();
            Form* f = forms().loaded(QLatin1String(w.form));
            ASSERT_NE(f, nullptr) << "the keys opened nothing";
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(QApplication::activeWindow(), f);
            EXPECT_EQ(f->windowTitle(), w.title);
            if (f == forms().loaded("FRMSADM"))
                Program::typeOver(static_cast<FRMSADM*>(f)->TXTPASS, "DESK-CODE-0042");
            closes[opening % 2](f);
            settle();
            ASSERT_FALSE(forms().isLoaded(QLatin1String(w.form))) << "it did not close";
        }
    }
}
