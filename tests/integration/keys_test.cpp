// The keys of the main window the README lists, pressed wherever its focus is.
#include "app/frmd.h"
#include "app/frmmm.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "settings/frmsadm.h"
#include "db/installsettings.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QTest>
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
