// Every entry form the menu opens in the main window, opened by the menu as the clerk
// opens it: the first key typed, with no focus placed by the test, lands in the form's
// first box, and the form's window lies inside the main window's area.
#include "app/frmmm.h"
#include "app/mainmenu.h"
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "program.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

QString targetOf(const QString& item)
{
    for (const MenuEntry& e : mainmenu::entries())
        if (QLatin1String(e.name) == item)
            return e.action.target;
    return {};
}

QString textOf(const QWidget* w)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(w))
        return box->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    return {};
}

std::string describe(const QWidget* w)
{
    return w ? (w->objectName() + QStringLiteral(" (") + QLatin1String(w->metaObject()->className()) + QLatin1Char(')'))
                   .toStdString()
             : std::string("nothing");
}

// A menu item and the box its form takes the first key in: the date of a new bill, the
// number of a screen that starts from its number, the search of a screen that starts
// by finding the patient.
struct EntryForm
{
    const char* item;
    const char* firstBox;
};

const EntryForm entryForms[] = {
    {"ACAD", "MF3"},          {"SLAD", "TXTCODE"},     {"BLAD", "txtdt"},        {"BLLIST", "TXTKOT"},
    {"LABBILL", "TXTRDT"},    {"BLRPT", "TXTKOT"},     {"SRADD", "txtdt"},      {"SRRAD", "TXTKOT"},
    {"PURADD", "txtdt"},      {"PRADD", "txtdt"},      {"PRRAD", "TXTKOT"},     {"KOTE", "txtkot"},
    {"CSALE", "TXTKOT"},      {"VATPUR", "txtdt"},     {"VATSRR", "txtdt"},     {"VATPRR", "txtdt"},
    {"PAY1", "TXTKOT"},       {"RCAD", "MF4"},         {"RCJAD", "TXTKOT"},     {"CNAD", "TXTKOT"},
    {"rptst", "txtdt1"},      {"SSHEET", "Combo1"},    {"FORM3A", "txtyr"},     {"EMPMAST", "TXTEMP_CODE"},
    {"SALENTRY", "txtyr"},    {"PFDET", "txtyr"},      {"FORM6", "TXT_EN"},     {"BONUS", "Option1"},
    {"ADM", "Text1"},
};

} // namespace

TEST(MenuWindows, EachEntryFormTakesTheFirstKeyInItsFirstBoxInsideTheMainWindow)
{
    for (const EntryForm& e : entryForms) {
        const QString item = QLatin1String(e.item);
        SCOPED_TRACE(e.item);
        Program p;
        p.start();
        FRMMM* mm = p.logIn("ADMIN", Program::Password);
        ASSERT_NE(mm, nullptr);
        ASSERT_TRUE(p.choose(Program::menuPath(item)));
        // The menu closes and the window system gives the main window the activation back.
        Program::activate(mm);
        Form* f = forms().loaded(targetOf(item));
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f->subWindow(), nullptr) << "not a window of the main window";
        auto* box = f->findChild<QWidget*>(QLatin1String(e.firstBox));
        ASSERT_NE(box, nullptr);

        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, box) << "the keys go to " << describe(focus);
        const QString before = textOf(box);
        ASSERT_TRUE(typeIntoFocus("7"));
        if (qobject_cast<QLineEdit*>(box) && focus == box) {
            EXPECT_NE(textOf(box), before) << "the key did not reach the box";
        }

        const QRect area = forms().mdiArea()->viewport()->rect();
        EXPECT_TRUE(area.contains(f->subWindow()->geometry()))
            << f->subWindow()->x() << "," << f->subWindow()->y() << " " << f->subWindow()->width() << "x"
            << f->subWindow()->height() << " in " << area.width() << "x" << area.height();
        // A form wider than a small screen may run on past the area; its first box is in sight.
        EXPECT_TRUE(area.contains(box->mapTo(forms().mdiArea()->viewport(), QPoint(0, 0)))) << "the first box is not in sight";
    }
}

// A form opened by the menu and left behind while the clerk works in the main window,
// then unloaded (its QUIT, a save that closes it, the end of the session): the program
// goes on, and the next key typed reaches a live widget.
TEST(MenuWindows, EachEntryFormUnloadsAfterTheMainWindowWasActivated)
{
    for (const EntryForm& e : entryForms) {
        const QString item = QLatin1String(e.item);
        SCOPED_TRACE(e.item);
        Program p;
        p.start();
        FRMMM* mm = p.logIn("ADMIN", Program::Password);
        ASSERT_NE(mm, nullptr);
        ASSERT_TRUE(p.choose(Program::menuPath(item)));
        Program::activate(mm);
        QPointer<Form> f = forms().loaded(targetOf(item));
        ASSERT_NE(f, nullptr);
        QPointer<QMdiSubWindow> sub = f->subWindow();

        const size_t questions = p.env.msgs.shown.size();
        f->Unload();
        // Leaving does not run the first box's checks: no "ADMISSION NO IS BLANK".
        EXPECT_EQ(p.env.msgs.shown.size(), questions);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.isNull());
        EXPECT_TRUE(sub.isNull());
        EXPECT_EQ(forms().loaded(targetOf(item)), nullptr);
        // The keys go on to the main window, not to a widget of the unloaded form.
        QWidget* focus = QApplication::focusWidget();
        if (focus) {
            EXPECT_EQ(focus->window(), mm) << describe(focus);
        }
        ASSERT_TRUE(p.choose(Program::menuPath(item))) << "the menu no longer opens the form";
        EXPECT_NE(forms().loaded(targetOf(item)), nullptr);
    }
}
