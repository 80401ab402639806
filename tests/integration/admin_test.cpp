// Administration as the users meet it: an administrator creates a user on the
// administration screen; the new user logs in at the next start, works, and is
// refused the screens reserved to other user types.
#include "app/frmadm.h"
#include "app/frmlogin.h"
#include "common/firm/appstate.h"
#include "platform/forms/formregistry.h"
#include "program.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

FRMADM* openAdministration(Program& p)
{
    if (!p.choose({"ADM"}))
        return nullptr;
    auto* f = static_cast<FRMADM*>(forms().loaded("FRMADM"));
    if (f)
        Program::activate(f);
    return f;
}

// Signs in on the screen and creates an ordinary user, all by keys but the choice.
void createUser(FRMADM* f, const QString& name, const QString& password)
{
    Program::typeOver(f->Text1, "ADMIN");
    Program::enter(f->Text1);
    ASSERT_TRUE(f->Text2->hasFocus());
    QTest::keyClicks(f->Text2, Program::Password);
    Program::enter(f->Text2);
    ASSERT_TRUE(f->Text5->hasFocus());
    QTest::mouseClick(f->Option1, Qt::LeftButton);
    QTest::mouseClick(f->Text5, Qt::LeftButton);
    QTest::keyClicks(f->Text5, name);
    Program::enter(f->Text5);
    QTest::keyClicks(f->Text3, password);
    Program::enter(f->Text3);
    QTest::keyClicks(f->Text4, password);
    Program::enter(f->Text4);
    ASSERT_TRUE(f->TXTRPT->hasFocus());
    Program::enter(f->TXTRPT);
    ASSERT_TRUE(f->Command1->hasFocus());
    Program::enter(f->Command1);
}

} // namespace

TEST(Administration, ANewUserLogsInAtTheNextStartAndIsRefusedTheReservedScreens)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    FRMADM* f = openAdministration(p);
    ASSERT_NE(f, nullptr);
    createUser(f, "nurse", "WARD7X");
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"NEW USER NURSE IS SAVED"});
    p.env.msgs.clear();
    EXPECT_EQ(p.env.scalar("SELECT P_TYPE FROM USM WHERE USER_NAME = 'NURSE'").toString(), "    ");
    QTest::mouseClick(f->Command2, Qt::LeftButton); // EXIT
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMADM"));

    // The name was typed small and stored in capitals; the login compares it exactly.
    frmlogin* login = p.restart();
    QTest::keyClicks(login->TXTUSER, "nurse");
    Program::enter(login->TXTUSER);
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"User Not Found"});
    login->TXTUSER->clear();
    p.env.msgs.clear();
    ASSERT_NE(p.logIn("NURSE", "WARD7X"), nullptr);
    EXPECT_TRUE(p.env.msgs.texts().isEmpty());
    EXPECT_EQ(app().UserName, "NURSE");
    EXPECT_EQ(app().UserType, "    ");

    // An ordinary user works in the open screens...
    EXPECT_TRUE(p.choose({"MAST", "CL", "CLAD"}));
    EXPECT_TRUE(forms().isLoaded("FRMCLA"));
    forms().unload("FRMCLA");
    // ...and is refused Administration and a new financial year, with their own words.
    EXPECT_TRUE(p.choose({"ADM"}));
    EXPECT_TRUE(p.choose({"fn", "fnc"}));
    EXPECT_EQ(p.env.msgs.texts(),
              (QStringList{"YOU ARE NOT AUTHORISED: A USER OF TYPE USER MAY NOT OPEN ADMINISTRATION (ONLY SUADM OR ADM MAY)",
                           "You are not Authorised: A USER OF TYPE USER MAY NOT CREATE A FINANCIAL YEAR (ONLY SADM MAY)"}));
    EXPECT_FALSE(forms().isLoaded("FRMADM"));
    EXPECT_FALSE(forms().isLoaded("FRMFNCDT"));
    EXPECT_EQ(p.env.count("FFYR"), 1);
}

TEST(Administration, AChangedPasswordReplacesTheFirstOneAtTheNextLogin)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("MANAGER", Program::Password), nullptr);
    FRMADM* f = openAdministration(p);
    ASSERT_NE(f, nullptr);
    Program::typeOver(f->Text1, "MANAGER");
    Program::enter(f->Text1);
    QTest::keyClicks(f->Text2, Program::Password);
    Program::enter(f->Text2);
    ASSERT_TRUE(f->Text5->hasFocus());
    EXPECT_TRUE(f->Option2->isChecked()); // CHANGE PASSWORD
    QTest::keyClicks(f->Text5, "MANAGER");
    Program::enter(f->Text5);
    QTest::keyClicks(f->Text3, "CHIEF9");
    Program::enter(f->Text3);
    QTest::keyClicks(f->Text4, "CHIEF9");
    Program::enter(f->Text4);
    Program::enter(f->TXTRPT);
    Program::enter(f->Command1);
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"THE NEW PASSWORD IS SAVED"});
    p.env.msgs.clear();

    frmlogin* login = p.restart();
    Program::typeLogin(login, "MANAGER", Program::Password);
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"Incorrect Password"});
    EXPECT_FALSE(login->Command1->isEnabled());

    p.restart();
    p.env.msgs.clear();
    ASSERT_NE(p.logIn("MANAGER", "CHIEF9"), nullptr);
    EXPECT_EQ(app().UserType, "ADM");
}
