// A new installation: the first start makes the database, the seed users log in with
// the first password the README gives, and the main window opens on the desktop of
// the current financial year with the menu items of the built screens enabled.
#include "app/frmd.h"
#include "app/frmlogin.h"
#include "app/frmmm.h"
#include "app/mainmenu.h"
#include "app/shellaction.h"
#include "app/picturebutton.h"
#include "common/firm/appstate.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "years/frmcpdt.h"
#include "years/year_store.h"
#include "db/database.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>

// Drives the running program as a user would, by login, menu choices, keystrokes and button
// clicks, and checks the windows, message texts and stored rows that result. Each test builds its
// own Program, calls start() or restart() for a login window, then logIn() for the main window;
// the menu and desktop checks come after that. The tests read the program's shared state through
// app(), forms() and db::data(), so a check sees whatever the last step left there. Message texts
// collect in p.env.msgs, which is why some tests clear them before the step whose messages they
// compare exactly.
TEST(FirstStart, TheSeedUsersLogInToTheDesktopOfTheCurrentYear)
{
    Program p;
    // Checked before the first restart() below, so the file must be there once Program is
    // constructed.
    ASSERT_TRUE(QFile::exists(p.env.folder() + "/EMPLOYEE.db"));
    // Worked out from today's date, so the expected year moves on with the calendar.
    const QDate start = Program::yearStartOf(QDate::currentDate());

    const struct
    {
        const char* name;
        const char* type;
    } users[] = {{"ADMIN", "SUADM"}, {"MANAGER", "ADM"}, {"SUPERVISOR", "SADM"}};
    // Each pass starts the program again over the same data, so the second and third users meet a
    // database that already exists.
    for (const auto& u : users) {
        SCOPED_TRACE(u.name);
        frmlogin* login = p.restart();
        ASSERT_TRUE(login->TXTUSER->hasFocus());
        FRMMM* mm = p.logIn(u.name, Program::Password);
        // Fatal, because the lines below go through mm.
        ASSERT_NE(mm, nullptr);
        EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
        EXPECT_FALSE(forms().isLoaded("frmlogin"));
        EXPECT_TRUE(mm->isVisible());
        EXPECT_EQ(app().UserName, u.name);
        EXPECT_EQ(app().UserType, u.type);

        // The desktop stands inside the main window with the firm and the year.
        FRMD* desk = p.desk();
        ASSERT_NE(desk, nullptr);
        ASSERT_NE(desk->subWindow(), nullptr);
        EXPECT_EQ(desk->subWindow()->mdiArea(), mm->mdiArea());
        EXPECT_TRUE(desk->isVisible());
        EXPECT_EQ(desk->Label1->text(), "YOUR HOSPITAL NAME");
        EXPECT_EQ(desk->Label2->text(), "Hospital Road");
        EXPECT_EQ(desk->LBLFY->text(), Program::yearLabel(start));
        EXPECT_EQ(app().YearCode, 1);
        EXPECT_EQ(app().YearStart, start);
        // The year ends the day before the next one starts: a start of 1 April 2026 would give 31
        // March 2027.
        EXPECT_EQ(app().YearEnd, start.addYears(1).addDays(-1));
    }
    // The first year's tables are there to work in.
    EXPECT_EQ(p.env.count("1LEDGER"), 0);
    // Still one row after three starts: a restart must not add the year again.
    EXPECT_EQ(p.env.count("FFYR"), 1);
}

TEST(FirstStart, AFirstPasswordSetBeforeTheFirstStartIsTheOneTheSeedUsersGet)
{
    Program p(QStringLiteral("Dawn2027"));
    frmlogin* login = p.start();
    // The usual test password must fail here, which holds only while it differs from the one given
    // to the constructor.
    Program::typeLogin(login, "SUPERVISOR", Program::Password);
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"Incorrect Password"});
    EXPECT_FALSE(login->Command1->isEnabled());

    p.restart();
    p.env.msgs.clear();
    ASSERT_NE(p.logIn("SUPERVISOR", "Dawn2027"), nullptr);
    EXPECT_EQ(app().UserType, "SADM");
}

TEST(FirstStart, TheMenuOffersEveryBuiltScreen)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);

    const QStringList built = {"fnc", "fns", "cpd", "ACADA", "ME", "CLAD", "AFADD", "CHAD", "EXAD", "SUA", "FCAD",
                               "CSAD", "SDMAD", "CNFG", "PRT_SP", "ADM", "rptled", "rptledi", "trb", "APL", "ABL", "DBK", "BR", "RDCR", "FDM",
                               "EX", "BLAD", "ACAD", "PUADD", "ACLIST", "RCAD", "LABBILL", "BLRPT", "PAY1",
                               "BLLIST", "EMPM", "RCJAD", "CNAD", "RCVAD", "RCJADD", "CNADD", "ACLISTA", "PAY2", "JRLIST", "CNLIST", "RCLIST",
                               "DBTLIST", "CBTLIST", "PDL", "SL3", "rptst", "SRADD"};
    for (const QString& name : built) {
        // A missing item ends the test, since the next line goes through the pointer; a greyed one
        // is only recorded, so one run lists all greyed items.
        ASSERT_NE(p.item(name), nullptr) << name.toStdString();
        EXPECT_TRUE(p.item(name)->isEnabled()) << name.toStdString();
    }
    // An enabled item opens its screen.
    EXPECT_TRUE(p.choose({"SAL", "slr", "SRADD"}));
    // The path given to choose() runs from the top menu down to the item, and the form that loads
    // has a name of its own.
    EXPECT_TRUE(forms().isLoaded("FRMSRR2"));
    EXPECT_TRUE(p.choose({"RPT", "rptst"}));
    EXPECT_TRUE(forms().isLoaded("frmreg"));
    EXPECT_TRUE(p.choose({"MAST", "CL", "CLAD"}));
    EXPECT_TRUE(forms().isLoaded("FRMCLA"));
    EXPECT_TRUE(p.choose({"SAL", "LABBILL"}));
    EXPECT_TRUE(forms().isLoaded("FRMBILL"));

    // The desktop greys its buttons the same way.
    EXPECT_TRUE(p.desk()->button("Command11")->isEnabled()); // Ledger
    EXPECT_TRUE(p.desk()->button("Command2")->isEnabled());  // Doctor Master
    EXPECT_TRUE(p.desk()->button("Command1")->isEnabled());  // Ledger Creation
    EXPECT_TRUE(p.desk()->button("Command3")->isEnabled());  // Charge Master
    EXPECT_TRUE(p.desk()->button("Command6")->isEnabled());  // Schedule
    EXPECT_TRUE(p.desk()->button("Command15")->isEnabled()); // Reminder
    EXPECT_TRUE(p.desk()->button("Command16")->isEnabled()); // Reschedule
    EXPECT_TRUE(p.desk()->button("Command7")->isEnabled()); // OPD
    EXPECT_TRUE(p.desk()->button("Command8")->isEnabled()); // IPD Registration
    EXPECT_TRUE(p.desk()->button("Command9")->isEnabled()); // IPD
    EXPECT_TRUE(p.desk()->button("Command10")->isEnabled()); // Receipt
    EXPECT_TRUE(p.desk()->button("Command12")->isEnabled()); // Discharge
    EXPECT_TRUE(p.desk()->button("Command17")->isEnabled()); // Search
}

TEST(FirstStart, ExitAsksAndYesClosesTheMainWindowAndTheDesktop)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    // The answer is set before the choice because the question is asked while choose() runs.
    p.env.answer(MessageBox::No);
    EXPECT_TRUE(p.choose({"EX"}));
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"want to exit"});
    EXPECT_TRUE(forms().isLoaded("FRMMM"));

    p.env.answer(MessageBox::Yes);
    EXPECT_TRUE(p.choose({"EX"}));
    // The windows are looked up only after settle(), so that closing work still waiting can
    // finish.
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMMM"));
    EXPECT_FALSE(forms().isLoaded("FRMD"));
}

TEST(FirstStart, CompanyDetailsTypedInHeadTheDesktopNowAndAtTheNextStart)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    ASSERT_TRUE(p.choose({"fn", "cpd"}));
    // The cast does not check the type: the registered name must belong to an FRMCPDT. A form that
    // is not loaded stays null through the cast and is caught on the next line.
    auto* f = static_cast<FRMCPDT*>(forms().loaded("FRMCPDT"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    ASSERT_TRUE(f->TXT_COMP->hasFocus());
    EXPECT_EQ(f->TXT_COMP->text(), "YOUR HOSPITAL NAME");
    EXPECT_EQ(f->TXTAD2->text(), "Hospital Road");

    // The first key typed where the keyboard arrives replaces what the box held.
    QTest::keyClicks(f->TXT_COMP, "CITY CARE HOSPITAL");
    // Passes only if the old name was replaced on arrival; otherwise it would still be mixed with
    // the typed text.
    EXPECT_EQ(f->TXT_COMP->text(), "CITY CARE HOSPITAL");
    // Enter from the name goes on to the address, past the year's label.
    Program::enter(f->TXT_COMP);
    ASSERT_TRUE(f->TXTAD2->hasFocus());
    QTest::keyClicks(f->TXTAD2, "12 Station Road");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"Data saved successfully"});
    // The desktop that was already open must show the new name, with no restart between.
    EXPECT_EQ(p.desk()->Label1->text(), "CITY CARE HOSPITAL");
    EXPECT_EQ(p.desk()->Label2->text(), "12 Station Road");

    p.restart();
    // A different user logs in, so the details must belong to the firm and not to the user who
    // typed them.
    ASSERT_NE(p.logIn("MANAGER", Program::Password), nullptr);
    EXPECT_EQ(p.desk()->Label1->text(), "CITY CARE HOSPITAL");
    EXPECT_EQ(p.desk()->Label2->text(), "12 Station Road");
    EXPECT_EQ(p.desk()->LBLFY->text(), Program::yearLabel(Program::yearStartOf(QDate::currentDate())));
    EXPECT_EQ(app().CompName, "CITY CARE HOSPITAL");
}

// A fourth address line typed into Mobile No and left by Tab is refused at SAVE as Enter
// refuses it there: stored, it would print where the phone number belongs.
TEST(FirstStart, AnAddressLineLeftInTheMobileBoxByTabIsRefusedAtSave)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    ASSERT_TRUE(p.choose({"fn", "cpd"}));
    auto* f = static_cast<FRMCPDT*>(forms().loaded("FRMCPDT"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    ASSERT_TRUE(f->TXT_COMP->hasFocus());
    // Enter goes to whichever box has the focus: from the name, the first reaches TXTAD2, two more
    // pass the other address lines, and the fourth lands in TXTMOBILE.
    for (int i = 0; i < 4; ++i)
        Program::enter(QApplication::focusWidget());
    ASSERT_TRUE(f->TXTMOBILE->hasFocus());
    QTest::keyClicks(f->TXTMOBILE, "NEAR BUS STAND");
    // Tab gets out of the box with the bad text still in it, leaving SAVE to catch it.
    QTest::keyClick(f->TXTMOBILE, Qt::Key_Tab);
    ASSERT_TRUE(f->TXTEMAIL->hasFocus());
    // The limit of 12 turns a focus order that misses Command1 into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 12 && !f->Command1->hasFocus(); ++i)
        Program::enter(QApplication::focusWidget());
    ASSERT_TRUE(f->Command1->hasFocus());
    Program::enter(f->Command1);
    EXPECT_EQ(p.env.msgs.texts(),
              QStringList{"MOBILE NO \"NEAR BUS STAND\" IS NOT A PHONE NUMBER: THE ADDRESS TAKES THREE LINES, THE BOXES ABOVE"});
    EXPECT_TRUE(f->TXTMOBILE->hasFocus());
    // Read back from the database, as the screen still shows the refused text. Both the query's
    // success and the row's presence are checked before the value is used.
    const auto stored = years::loadCompany(db::data(), app().YearCode);
    ASSERT_TRUE(stored.ok());
    ASSERT_TRUE(stored.value().has_value());
    EXPECT_NE(stored.value()->CADD5, "NEAR BUS STAND");

    p.env.msgs.clear();
    // Selects the refused text so that the number replaces it.
    QTest::keyClick(f->TXTMOBILE, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->TXTMOBILE, "98450 12345");
    QTest::keyClick(f->TXTMOBILE, Qt::Key_Tab);
    for (int i = 0; i < 12 && !f->Command1->hasFocus(); ++i)
        Program::enter(QApplication::focusWidget());
    Program::enter(f->Command1);
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"Data saved successfully"});
    EXPECT_EQ(years::loadCompany(db::data(), app().YearCode).value()->CADD5, "98450 12345");
}

TEST(FirstStart, EveryEnabledMenuItemOpensItsScreenOrSaysWhyNot)
{
    Program p;
    // Holds pointers into the list mainmenu::entries() gives, so that list must outlive the map
    // and stay in place.
    QHash<QString, const MenuEntry*> byName;
    for (const MenuEntry& e : mainmenu::entries())
        byName.insert(QLatin1String(e.name), &e);
    // What a screen rightly says when it opens on a new database.
    const QHash<QString, QStringList> saysOnANewDatabase{{"EMPMU", {"NO RECORS FOUND"}}};

    // Two user types, since userAllowed() decides by type whether an item opens or is refused.
    for (const char* user : {"ADMIN", "SUPERVISOR"}) {
        p.restart();
        ASSERT_NE(p.logIn(user, Program::Password), nullptr);
        for (const MenuEntry& e : mainmenu::entries()) {
            const QString name = QLatin1String(e.name);
            if (!e.action.hasTarget())
                continue;
            // Only what the user can reach: the item and every menu above it shown and enabled.
            QStringList path{name};
            // Climbs from the item to its top menu: SRADD, then slr, then SAL gives SAL > slr >
            // SRADD. Each parent must itself be an entry, or the lookup yields null and the loop
            // would read through it.
            for (const MenuEntry* up = &e; up->parent; up = byName.value(QLatin1String(up->parent)))
                path.prepend(QLatin1String(up->parent));
            const bool reachable = std::all_of(path.begin(), path.end(), [&](const QString& n) {
                return p.item(n)->isEnabled() && p.item(n)->isVisible();
            });
            if (!reachable)
                continue;
            SCOPED_TRACE((QString(user) + " " + path.join(" > ")).toStdString());
            p.env.msgs.clear();
            ASSERT_TRUE(p.choose(path));
            const bool allowed = shell::userAllowed(e.action, app().UserType);
            Form* shown = forms().loaded(e.action.target);
            if (allowed) {
                ASSERT_NE(shown, nullptr);
                EXPECT_TRUE(shown->isVisible());
                // A name not in the map gives an empty list, so other screens must open without a
                // message.
                EXPECT_EQ(p.env.msgs.texts(), saysOnANewDatabase.value(name)) << p.env.msgs.texts().join("|").toStdString();
            } else {
                // A refusal must load nothing and give exactly one message, the one refusalOf()
                // words.
                EXPECT_EQ(shown, nullptr);
                EXPECT_EQ(p.env.msgs.texts(), QStringList{shell::refusalOf(e.action, app().UserType)});
            }
            // Unloaded before the next item, so that a form left open cannot pass for one the next
            // choice opened.
            forms().unload(e.action.target);
            settle();
            ASSERT_NE(p.main(), nullptr);
        }
    }
}
