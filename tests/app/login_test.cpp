/*
 * Drives the two sign-in forms with simulated keys and clicks, then checks messages, focus, button
 * states, loaded forms and the user values held in app(). The tests on frmlogin share a fixture
 * that opens the form on a prepared user table; those on MSC have a fixture of their own that
 * fills both boxes and presses OK. The two forms differ on purpose in these expectations: frmlogin
 * ignores blanks around its input and sets the user values at the name lookup, while MSC takes the
 * text as typed and sets them only on success. The last frmlogin test opens further forms to
 * compare their password boxes.
 */
#include "app/frmadm.h"
#include "app/frmlogin.h"
#include "app/msc.h"
#include "appstatewatch.h"
#include "common/firm/appstate.h"
#include "core/passwordhash.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "qtprint.h"
#include "signin.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Login : public SignInTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the insert below goes through env; the row must be
        // stored before the form opens and looks users up.
        SignInTest::SetUp();
        // A password written in plain text before passwords were hashed.
        env.exec("INSERT INTO USM (USER_NAME, PASS, P_TYPE) VALUES ('OLDHAND', 'plain1', '    ')");
        open();
    }

    // Replaces f with the newly shown form. After an unload the old pointer is dead, so a test
    // that unloads must call this before touching f again.
    void open() { f = showActive<frmlogin>(); }
    bool loginLoaded() const { return forms().isLoaded(QStringLiteral("frmlogin")); }

    frmlogin* f = nullptr;
};

TEST_F(Login, UserNameLookupCases)
{
    // The last two fields are the values left in app() after the lookup. For "admin" they are
    // ADMIN and SUADM although the name is refused, because the row was found; an unknown or empty
    // name leaves an empty name and a single quote as type.
    struct Case
    {
        const char* typed;
        bool accepted;
        const char* boxAfter;
        const char* userName;
        const char* userType;
    } cases[] = {
        {"  ADMIN  ", true, "  ADMIN  ", "ADMIN", "SUADM"},
        // Found by the database, refused by the exact comparison: the text stays.
        {"admin", false, "admin", "ADMIN", "SUADM"},
        {"NOBODY", false, "", "", "'"},
        {"", false, "", "", "'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        forms().unloadAll();
        settle();
        // Without the reset the "admin" case could pass on the ADMIN and SUADM that the case
        // before it left behind.
        app().reset();
        appstatewatch::settled();
        env.msgs.clear();
        open();
        ASSERT_TRUE(f->TXTUSER->hasFocus());
        typeHere(c.typed);
        pressEnter();
        EXPECT_EQ(env.msgs.texts(), c.accepted ? QStringList{} : QStringList{"User Not Found"});
        EXPECT_EQ(f->TXTUSER->text(), c.boxAfter);
        // An accepted name moves the focus to the password box; a refused one keeps it in the name
        // box.
        EXPECT_EQ(c.accepted ? f->TXTPASS->hasFocus() : f->TXTUSER->hasFocus(), true);
        EXPECT_EQ(app().UserName, c.userName);
        EXPECT_EQ(app().UserType, c.userType);
        EXPECT_FALSE(f->Command1->isEnabled());
    }
}

TEST_F(Login, WrongThenRightPasswordEnablesOkAndNothingElseDoes)
{
    typeHere("ADMIN");
    // The first Enter leaves the name box, the second submits the password box.
    pressEnter();
    pressEnter(); // empty password box
    EXPECT_EQ(env.msgs.texts(), QStringList{"Incorrect Password"});
    EXPECT_TRUE(f->TXTPASS->hasFocus());

    // A refusal empties the box, so the second wrong password is typed into an empty one.
    for (const char* wrong : {"hospital", "HOSPITALX"}) {
        env.msgs.clear();
        typeHere(wrong);
        pressEnter();
        EXPECT_EQ(env.msgs.texts(), QStringList{"Incorrect Password"});
        EXPECT_EQ(f->TXTPASS->text(), "");
        EXPECT_TRUE(f->TXTPASS->hasFocus());
        // A click on the disabled OK must neither close the form nor enable the button.
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        EXPECT_TRUE(loginLoaded());
        EXPECT_FALSE(f->Command1->isEnabled());
    }

    env.msgs.clear();
    // Two blanks before and one after the right password are ignored here.
    typeHere("  " + Seed + " ");
    pressEnter();
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_TRUE(f->Command1->hasFocus());
}

TEST_F(Login, OkShowsTheMainWindowAndClosesTheLogin)
{
    logIn("ADMIN", Seed);
    // The focus already stands on OK after a right password, so a plain Enter presses it.
    ASSERT_TRUE(f->Command1->hasFocus());
    pressEnter();
    settle();
    EXPECT_FALSE(loginLoaded());
    Form* main = forms().loaded(QStringLiteral("FRMMM"));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(app().UserName, "ADMIN");
    EXPECT_EQ(app().UserType, "SUADM");
}

// A password stored in plain text logs in, and is stored as its hash from then on.
TEST_F(Login, APasswordStoredInPlainTextLogsInAndIsHashed)
{
    logIn("OLDHAND", "plain1");
    ASSERT_TRUE(f->Command1->isEnabled());
    // Read straight from the table: the first check proves the text was replaced, the second that
    // the new value still belongs to "plain1".
    const QString stored = env.scalar("SELECT PASS FROM USM WHERE USER_NAME = 'OLDHAND'").toString();
    EXPECT_TRUE(passwordhash::isHashed(stored));
    EXPECT_TRUE(passwordhash::matches(stored, "plain1"));
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    settle();
    EXPECT_FALSE(loginLoaded());
    EXPECT_EQ(app().UserName, "OLDHAND");
    // The four blanks stored in P_TYPE arrive untrimmed.
    EXPECT_EQ(app().UserType, "    ");
}

TEST_F(Login, ChangingTheNameAfterARightPasswordDisablesOkUntilTheNewUsersPassword)
{
    logIn("ADMIN", Seed);
    ASSERT_TRUE(f->Command1->isEnabled());
    QTest::mouseClick(f->TXTUSER, Qt::LeftButton);
    ASSERT_TRUE(f->TXTUSER->hasFocus());
    // Selecting the old name makes the typed one replace it instead of being added to it.
    QTest::keyClick(f->TXTUSER, Qt::Key_A, Qt::ControlModifier);
    typeHere("CLERK");
    pressEnter();
    // OK, enabled by the first user's password, has to go off once the name changes, or that
    // password would open the program for CLERK.
    EXPECT_FALSE(f->Command1->isEnabled());
    ASSERT_TRUE(f->TXTPASS->hasFocus());
    // The box still holds the first user's password; it is tested against the new user.
    pressEnter();
    EXPECT_EQ(env.msgs.texts(), QStringList{"Incorrect Password"});
    EXPECT_FALSE(f->Command1->isEnabled());
    typeHere("Secret1");
    pressEnter();
    ASSERT_TRUE(f->Command1->isEnabled());
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(app().UserName, "CLERK");
    EXPECT_EQ(app().UserType, "    ");
}

TEST_F(Login, AClickOnCancelActsOnlyWhenTheCheckOfTheLeftBoxPasses)
{
    // At start the empty name box holds the focus: its check refuses and eats the click.
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"User Not Found"});
    EXPECT_TRUE(loginLoaded());
    EXPECT_TRUE(f->TXTUSER->hasFocus());

    typeHere("ADMIN");
    pressEnter();
    typeHere("WRONG");
    env.msgs.clear();
    // The click takes the focus from the password box, which runs its check; the refusal also
    // empties the box for the next step.
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"Incorrect Password"});
    EXPECT_TRUE(loginLoaded());
    EXPECT_TRUE(f->TXTPASS->hasFocus());

    // An empty password box may be left (the way back to the name), but the click is eaten.
    env.msgs.clear();
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"Incorrect Password"});
    EXPECT_TRUE(loginLoaded());

    // A right password passes the check, and the click ends the program.
    QTest::mouseClick(f->TXTPASS, Qt::LeftButton);
    // The click before may have left the empty box, so the focus is brought back before typing.
    ASSERT_TRUE(f->TXTPASS->hasFocus());
    typeHere(Seed);
    env.msgs.clear();
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    settle();
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_FALSE(loginLoaded());
    // A successful login also unloads this form; the absent main window tells cancelling apart
    // from it.
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("FRMMM")));
}

TEST_F(Login, EnterOnCancelEndsTheProgram)
{
    logIn("ADMIN", Seed);
    ASSERT_TRUE(f->Command1->hasFocus());
    QTest::keyClick(f->Command1, Qt::Key_Tab);
    ASSERT_TRUE(f->Command2->hasFocus());
    pressEnter();
    settle();
    EXPECT_FALSE(loginLoaded());
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("FRMMM")));
}

TEST_F(Login, LeavingTheNameBoxRunsItsLookupAndNothingElse)
{
    typeHere("NOBODY");
    QTest::keyClick(f->TXTUSER, Qt::Key_Tab);
    EXPECT_EQ(env.msgs.texts(), QStringList{"User Not Found"});
    EXPECT_TRUE(f->TXTUSER->hasFocus());

    env.msgs.clear();
    // The refused lookup has emptied the box, so ADMIN can be typed without clearing it.
    typeHere("ADMIN");
    QTest::keyClick(f->TXTUSER, Qt::Key_Tab);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_TRUE(f->TXTPASS->hasFocus());
}

// Stands apart from SignInTest, so it holds its own TestEnv and registers the forms itself before
// showing one.
class SecondLogin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAppForms();
        env.exec("UPDATE USM SET md3 = 5, md28 = NULL WHERE USER_NAME = 'MANAGER'");
        p = showActive<MSC>();
    }
    // Both boxes are cleared first so nothing of an earlier call mixes in. Messages are not
    // cleared here; the caller does that.
    void press(const QString& name, const QString& pass)
    {
        p->Text1->clear();
        p->Text2->clear();
        QTest::mouseClick(p->Text1, Qt::LeftButton);
        QTest::keyClicks(p->Text1, name);
        QTest::mouseClick(p->Text2, Qt::LeftButton);
        QTest::keyClicks(p->Text2, pass);
        QTest::mouseClick(p->Command1, Qt::LeftButton);
    }
    TestEnv env;
    MSC* p = nullptr;
};

TEST_F(SecondLogin, RefusalsLeaveTheUserValuesAsTheyWere)
{
    // Capitals and blanks count: a leading blank spoils the right name as well as the right
    // password.
    struct Case
    {
        const char* name;
        const char* pass;
        const char* message;
    } cases[] = {
        {"MANAGER", "hospital", "PASSWORD IS NOT CORRECT"},
        {"MANAGER", " HOSPITAL", "PASSWORD IS NOT CORRECT"},
        {" MANAGER", "HOSPITAL", "USER NAME NOT FOUND"},
        {"NOBODY", "HOSPITAL", "USER NAME NOT FOUND"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.pass);
        env.msgs.clear();
        press(c.name, c.pass);
        EXPECT_EQ(env.msgs.texts(), QStringList{c.message});
        EXPECT_TRUE(forms().isLoaded(QString::fromLatin1(MSC::Name)));
        // The values stay empty even when MANAGER is found and only the password is wrong.
        EXPECT_EQ(app().UserName, "");
        EXPECT_EQ(app().UserType, "");
        // The refused password stays in its box, unlike in frmlogin.
        EXPECT_EQ(p->Text2->text(), c.pass);
    }
}

TEST_F(SecondLogin, ANameTypedSmallIsFoundAndARightPasswordSignsHimIn)
{
    // Enter on an empty box does not move on; the password box behaves the same below.
    QTest::keyClick(p->Text1, Qt::Key_Return);
    EXPECT_TRUE(p->Text1->hasFocus());
    QTest::keyClicks(p->Text1, "manager");
    // The box turns letters to capitals while they are typed, which is why "manager" matches the
    // stored name.
    EXPECT_EQ(p->Text1->text(), "MANAGER");
    QTest::keyClick(p->Text1, Qt::Key_Return);
    ASSERT_TRUE(p->Text2->hasFocus());
    QTest::keyClick(p->Text2, Qt::Key_Return);
    EXPECT_TRUE(p->Text2->hasFocus());
    QTest::keyClicks(p->Text2, Seed);
    QTest::keyClick(p->Text2, Qt::Key_Return);
    ASSERT_TRUE(p->Command1->hasFocus());
    QTest::keyClick(p->Command1, Qt::Key_Return);
    settle();

    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_FALSE(forms().isLoaded(QString::fromLatin1(MSC::Name)));
    EXPECT_TRUE(forms().isLoaded(QStringLiteral("FRMMM")));
    EXPECT_EQ(app().UserName, "MANAGER");
    EXPECT_EQ(app().UserType, "ADM");
}

TEST_F(Login, EveryPasswordBoxShowsAStarForEachTypedCharacter)
{
    auto* second = forms().show<MSC>();
    auto* adm = forms().show<FRMADM>();
    for (QLineEdit* box : {f->TXTPASS, second->Text2, adm->Text2, adm->Text3, adm->Text4, adm->TXTRPT}) {
        // Names the window and the box, since several boxes here are called Text2.
        SCOPED_TRACE(box->window()->objectName().toStdString() + " " + box->objectName().toStdString());
        // Set, not typed: the echo is the subject, and some of these boxes turn typed
        // letters to capitals.
        box->setText("pw1");
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        EXPECT_EQ(box->displayText(), "***");
        EXPECT_EQ(box->text(), "pw1");
    }
    EXPECT_EQ(f->TXTUSER->echoMode(), QLineEdit::Normal);
}

} // namespace
