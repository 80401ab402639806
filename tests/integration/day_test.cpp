// A day at the counter in one process: every form the menu and the desktop offer is
// opened and closed, the charge master's quit question meets a press of its EXIT, a
// print preview opens and closes (another stays open), and the desktop's Quit ends the
// session. Built with HD_SANITIZE, a memory fault on the way or at the process's end
// fails the run.
#include "app/frmd.h"
#include "app/frmmm.h"
#include "app/mainmenu.h"
#include "app/picturebutton.h"
#include "common/printout/namedreport.h"
#include "hospital/lab/frmbill.h"
#include "masters/hospital/frmfna.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "realmessageboxes.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QList<QPrintPreviewDialog*> previews()
{
    QList<QPrintPreviewDialog*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible())
            out << d;
    return out;
}

// Runs `during` once the real box now opening is on the screen, then presses No.
void whileTheQuestionIsOpen(std::function<void()> during)
{
    QTimer::singleShot(0, [during = std::move(during)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            whileTheQuestionIsOpen(during);
            return;
        }
        during();
        settle();
        if (QPointer<QMessageBox> still = box; still)
            still->button(QMessageBox::No)->click();
    });
}

} // namespace

TEST(ClinicDay, EveryFormOpensAndClosesAPreviewAmongThemAndTheDesktopQuitEndsTheProgramCleanly)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
    // A window that waits for an answer of its own would stop the day: none may open.
    QStringList modal;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            modal << w->metaObject()->className();
            w->close();
        }
    });
    watch.start(100);

    // Every menu item that opens a form, the form closed again by its window.
    QStringList opened;
    for (const MenuEntry& e : mainmenu::entries()) {
        QAction* item = p.item(QLatin1String(e.name));
        if (!e.action.hasTarget() || !item || !item->isVisible() || !item->isEnabled())
            continue;
        SCOPED_TRACE(e.name);
        p.env.msgs.clear();
        ASSERT_TRUE(p.choose(Program::menuPath(QLatin1String(e.name))));
        if (Form* f = forms().loaded(e.action.target)) {
            opened << e.action.target;
            closeWindow(f);
        }
        EXPECT_FALSE(forms().isLoaded(e.action.target)) << "closed by its window";
        p.activate(p.main());
    }
    EXPECT_GE(opened.size(), 40) << opened.join(' ').toStdString();

    // The desktop's buttons the same way.
    for (const DesktopButton& b : FRMD::buttons()) {
        if (!b.action.hasTarget())
            continue;
        SCOPED_TRACE(b.name);
        p.activate(p.desk());
        QTest::mouseClick(p.desk()->button(QLatin1String(b.name)), Qt::LeftButton);
        settle();
        if (Form* f = forms().loaded(b.action.target))
            closeWindow(f);
    }

    // The charge master: EXIT pressed while its quit question over a typed name is open
    // (as a screen reader presses it) waits for the answer; No keeps the form, EXIT then
    // asks again and Yes closes it.
    ASSERT_TRUE(p.choose({"MAST", "AFEEN", "AFADD"}));
    auto* charges = static_cast<FRMFNA*>(forms().loaded(QLatin1String(FRMFNA::Name)));
    ASSERT_NE(charges, nullptr);
    p.activate(charges);
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    Program::enter(first);
    QTest::keyClicks(QApplication::focusWidget(), "X-RAY");
    watch.stop();
    {
        RealMessageBoxes real;
        QPointer<FRMFNA> watched = charges;
        bool stayed = false;
        whileTheQuestionIsOpen([&] {
            QTest::mouseClick(watched->Command4, Qt::LeftButton);
            settle();
            stayed = !watched.isNull() && forms().loaded(QLatin1String(FRMFNA::Name)) == watched;
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(stayed);
        ASSERT_FALSE(watched.isNull());
        EXPECT_TRUE(forms().isLoaded(QLatin1String(FRMFNA::Name)));
    }
    watch.start(100);
    QTest::mouseClick(charges->Command4, Qt::LeftButton);
    settle();
    EXPECT_FALSE(forms().isLoaded(QLatin1String(FRMFNA::Name)));

    // The lab bill's print preview beside it: one closed, one left open at the quit.
    p.env.msgs.clear();
    ASSERT_TRUE(p.choose({"SAL", "LABBILL"}));
    auto* lab = static_cast<FRMBILL*>(forms().loaded(QLatin1String(FRMBILL::Name)));
    ASSERT_NE(lab, nullptr);
    namedreport::Request bill;
    bill.name = QStringLiteral("LABBILL");
    lab->previewer(bill);
    settle();
    ASSERT_EQ(previews().size(), 1);
    previews().first()->close();
    settle();
    EXPECT_TRUE(previews().isEmpty());
    lab->previewer(bill);
    settle();
    EXPECT_EQ(previews().size(), 1);
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join('|').toStdString();

    // Quit on the desktop, "want to exit", Yes: every form goes, the preview with its form.
    p.env.msgs.clear();
    p.env.answer(MessageBox::Yes);
    p.activate(p.desk());
    QTest::mouseClick(p.desk()->button(QStringLiteral("Command13")), Qt::LeftButton);
    settle();
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"want to exit"});
    EXPECT_FALSE(forms().isLoaded(QLatin1String(FRMMM::Name)));
    EXPECT_FALSE(forms().isLoaded(QLatin1String(FRMD::Name)));
    EXPECT_FALSE(forms().isLoaded(QLatin1String(FRMBILL::Name)));
    EXPECT_TRUE(previews().isEmpty());
    EXPECT_TRUE(modal.isEmpty()) << modal.join(' ').toStdString();
}
