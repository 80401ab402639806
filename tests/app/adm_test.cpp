#include "app/frmadm.h"
#include "app/frmlogin.h"
#include "app/msc.h"
#include "common/firm/appstate.h"
#include "db/schema.h"
#include "core/passwordhash.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "qtprint.h"
#include "users/adm_store.h"
#include "users/rights.h"
#include "workingyear.h"
#include "years/year_store.h"
#include "realmessageboxes.h"
#include "signin.h"
#include "looks.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Adm : public SignInTest
{
protected:
    void SetUp() override
    {
        SignInTest::SetUp();
        env.exec("INSERT INTO USM (USER_NAME, PASS, P_TYPE) VALUES ('SMALL', ?, 'suadm')", {passwordhash::hash("pw")});
        env.exec("UPDATE RPT SET RPTS_TY = 'OLD FOOTER'");
        open();
    }

    void open() { f = showActive<FRMADM>(); }

    void typeInto(QLineEdit* box, const QString& text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }
    void signIn(const QString& name, const QString& pass)
    {
        typeInto(f->Text1, name);
        QTest::keyClick(f->Text1, Qt::Key_Return);
        ASSERT_TRUE(f->Text2->hasFocus());
        QTest::keyClicks(f->Text2, pass);
        QTest::keyClick(f->Text2, Qt::Key_Return);
    }
    // After a sign-in that put the focus in the new-name box.
    void newCredentials(const QString& name, const QString& pass, const QString& again)
    {
        ASSERT_TRUE(f->Text5->hasFocus());
        QTest::keyClicks(f->Text5, name);
        QTest::keyClick(f->Text5, Qt::Key_Return);
        QTest::keyClicks(f->Text3, pass);
        QTest::keyClick(f->Text3, Qt::Key_Return);
        QTest::keyClicks(f->Text4, again);
        QTest::keyClick(f->Text4, Qt::Key_Return);
    }
    void save() { QTest::mouseClick(f->Command1, Qt::LeftButton); }
    bool passwordIs(const QString& name, const QString& pass)
    {
        const auto u = usm::findUser(env.db(), name).valueOr(std::nullopt);
        return u && passwordhash::matches(u->PASS, pass);
    }

    FRMADM* f = nullptr;
};

// The choice is reached by keys: Shift+Tab from the new name to the chosen option, an
// arrow to CREATENEW USER (the captions follow), Enter on to the new user's name.
TEST_F(Adm, TheChoiceOfNewUserIsMadeByKeys)
{
    signIn("ADMIN", "HOSPITAL");
    ASSERT_TRUE(f->Text5->hasFocus());
    QTest::keyClick(f->Text5, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), f->Option2);
    QTest::keyClick(f->Option2, Qt::Key_Left);
    ASSERT_EQ(QApplication::focusWidget(), f->Option1);
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->Label3->text(), "NEW USER");
    QTest::keyClick(f->Option1, Qt::Key_Return);
    EXPECT_TRUE(f->Text5->hasFocus());
    newCredentials("TRAIL", "abc12", "abc12");
    save();
    EXPECT_EQ(env.msgs.last(), "NEW USER TRAIL IS SAVED");
    EXPECT_TRUE(passwordIs("TRAIL", "abc12"));
}

TEST_F(Adm, SignInOutcomes)
{
    struct Case
    {
        const char* name;
        const char* pass;
        const char* message; // empty: none
        bool credentials;    // the CHOOSE frame and the new-credential boxes shown
        bool cleanData;
        bool newUser; // CREATENEW USER offered
    } cases[] = {
        {"nobody", "x", "USER NAME NOT FOUND", false, false, false},
        {"admin", "WRONG", "PASSWORD IS NOT CORRECT", false, false, false},
        {"admin", "HOSPITAL", "", true, false, true}, // typed small, turned to capitals
        {"MANAGER", "HOSPITAL", "", true, false, true},
        {"SUPERVISOR", "hospital", "PASSWORD IS NOT CORRECT", false, false, false},
        // The supervisor changes his own password and empties data; he adds no users.
        {"SUPERVISOR", "HOSPITAL", "", true, true, false},
        // Refused in the screen's words, then who may work here.
        {"CLERK", "Secret1",
         "YOU ARE NOT AUTHORISED: A USER OF TYPE USER MAY NOT CHANGE HIS OWN NAME AND PASSWORD (ONLY SUADM OR ADM OR SADM MAY)",
         false, false, false},
        {"SMALL", "pw",
         "YOU ARE NOT AUTHORISED: A USER OF TYPE suadm MAY NOT CHANGE HIS OWN NAME AND PASSWORD (ONLY SUADM OR ADM OR SADM MAY)",
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.pass);
        forms().unloadAll();
        settle();
        env.msgs.clear();
        open();
        signIn(c.name, c.pass);
        EXPECT_EQ(env.msgs.texts(), *c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(f->Frame2->isVisible(), c.credentials);
        EXPECT_EQ(f->Text5->isVisible(), c.credentials);
        EXPECT_EQ(f->Text5->hasFocus(), c.credentials);
        EXPECT_EQ(f->TXTRPT->text(), c.credentials ? "OLD FOOTER" : "");
        EXPECT_EQ(f->Command4->isVisible(), c.cleanData);
        EXPECT_EQ(f->Option1->isVisible(), c.newUser);
    }
}

// Each sign-in shows only its own buttons, whatever the sign-in before it showed.
TEST_F(Adm, EachSignInShowsOnlyItsOwnButtons)
{
    signIn("SUPERVISOR", Seed);
    ASSERT_TRUE(f->Command4->isVisible());
    ASSERT_FALSE(f->Option1->isVisible());
    signIn("MANAGER", Seed);
    EXPECT_FALSE(f->Command4->isVisible());
    EXPECT_TRUE(f->Option1->isVisible());
    signIn("SUPERVISOR", "WRONG");
    EXPECT_FALSE(f->Command4->isVisible());
    EXPECT_FALSE(f->Text5->isVisible());
}

TEST_F(Adm, ARefusedSignInHidesCleanDataAndComingBackSignsOut)
{
    signIn("SUPERVISOR", Seed);
    ASSERT_TRUE(f->Command4->isVisible());
    signIn("CLERK", "Secret1");
    EXPECT_FALSE(f->Command4->isVisible());

    signIn("ADMIN", Seed);
    ASSERT_TRUE(f->Text5->isVisible());
    QTest::keyClicks(f->Text5, "TYPED");
    showActive<MSC>();
    showActive<FRMADM>();
    EXPECT_FALSE(f->Text5->isVisible());
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_EQ(f->Text5->text(), "");
    EXPECT_EQ(f->Text1->text(), "ADMIN");
    EXPECT_TRUE(f->Option2->isChecked());
}

TEST_F(Adm, ACreatedUserLogsInWithThePasswordAsTyped)
{
    signIn("ADMIN", Seed);
    QTest::mouseClick(f->Option1, Qt::LeftButton);
    EXPECT_EQ(f->Label3->text(), "NEW USER");
    EXPECT_EQ(f->Label2->text(), "NEW PASSWORD");
    QTest::mouseClick(f->Text5, Qt::LeftButton);
    // Both password boxes keep the letters as typed, as the login does.
    newCredentials("nurse", "Ward7", "Ward7");
    EXPECT_EQ(f->Text4->text(), "Ward7");
    ASSERT_TRUE(f->TXTRPT->hasFocus());
    QTest::keyClick(f->TXTRPT, Qt::Key_Return);
    ASSERT_TRUE(f->Command1->hasFocus());
    QTest::keyClick(f->Command1, Qt::Key_Return);

    EXPECT_EQ(env.msgs.texts(), QStringList{"NEW USER NURSE IS SAVED"});
    const auto u = usm::findUser(env.db(), "NURSE").valueOr(std::nullopt);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->USER_NAME, "NURSE");
    EXPECT_EQ(u->P_TYPE, "    ");
    EXPECT_TRUE(passwordhash::isHashed(u->PASS));
    EXPECT_EQ(f->Text1->text(), "");
    EXPECT_FALSE(f->Text5->isVisible());
    EXPECT_TRUE(f->Frame2->isVisible());
    // The footer is stored only with an "ADM" password change.
    EXPECT_EQ(env.scalar("SELECT RPTS_TY FROM RPT").toString(), "OLD FOOTER");

    f->Unload();
    settle();
    auto* login = showActive<frmlogin>();
    logIn("NURSE", "Ward7");
    ASSERT_TRUE(login->Command1->isEnabled());
    QTest::mouseClick(login->Command1, Qt::LeftButton);
    EXPECT_EQ(app().UserName, "NURSE");
    EXPECT_EQ(app().UserType, "    ");
    EXPECT_TRUE(forms().isLoaded(QStringLiteral("FRMMM")));
}

// The two boxes are compared as typed: the same small letters match, and the message
// of a mismatch is true (the letters differ in case).
TEST_F(Adm, TheNewPasswordAndItsConfirmationAreComparedAsTyped)
{
    signIn("ADMIN", Seed);
    QTest::mouseClick(f->Option1, Qt::LeftButton);
    QTest::mouseClick(f->Text5, Qt::LeftButton);
    newCredentials("NURSE", "Pass1", "PASS1");
    // Enter does not move on from a confirmation that differs; leaving it says so.
    ASSERT_TRUE(f->Text4->hasFocus());
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    save();
    EXPECT_EQ(env.msgs.texts(), QStringList{"CHANGE PASSWORD AND CONFIRMED PASSWORD NOT MATCHING PLEASE CORRECT IT"});
    EXPECT_TRUE(f->Text3->hasFocus());
    EXPECT_FALSE(usm::findUser(env.db(), "NURSE").valueOr(std::nullopt));

    env.msgs.clear();
    typeInto(f->Text3, "Pass1");
    typeInto(f->Text4, "Pass1");
    save();
    EXPECT_EQ(env.msgs.texts(), QStringList{"NEW USER NURSE IS SAVED"});
    EXPECT_TRUE(passwordIs("NURSE", "Pass1"));
}

// The login takes the password without its outer blanks: a confirmation that differs
// by a blank is a mismatch, and a password with an outer blank is refused at SAVE and
// by the store, so no user is ever stored with a password he cannot sign in with.
TEST_F(Adm, APasswordWithAnOuterBlankIsRefusedNotStoredUnusable)
{
    const struct
    {
        const char* typed;
        const char* again;
        const char* said;
    } cases[] = {
        {"abc12", "abc12 ", "CHANGE PASSWORD AND CONFIRMED PASSWORD NOT MATCHING PLEASE CORRECT IT"},
        {"abc12 ", "abc12 ", "A PASSWORD CANNOT BEGIN OR END WITH A BLANK: THE PASSWORD WAS NOT SAVED"},
        {" abc12", " abc12", "A PASSWORD CANNOT BEGIN OR END WITH A BLANK: THE PASSWORD WAS NOT SAVED"},
    };
    signIn("ADMIN", Seed);
    QTest::mouseClick(f->Option1, Qt::LeftButton);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.again);
        env.msgs.clear();
        typeInto(f->Text5, "TRAIL");
        typeInto(f->Text3, c.typed);
        typeInto(f->Text4, c.again);
        save();
        EXPECT_EQ(env.msgs.texts(), QStringList{c.said});
        EXPECT_TRUE(f->Text3->hasFocus());
        EXPECT_FALSE(usm::findUser(env.db(), "TRAIL").valueOr(std::nullopt));
    }
    db::Tx tx(env.db());
    EXPECT_EQ(adm::createUser(tx, "ADMIN", "TRAIL", "abc12 ").error(), adm::OuterBlanks);
    adm::PasswordChange own{"ADMIN", Seed, "ADMIN", "new ", {}, {}};
    EXPECT_EQ(adm::changePassword(tx, own).error(), adm::OuterBlanks);
}

// A second row of a name hides one of the two users at the login, so a name another
// user has is refused, both for a new user and for a rename; keeping one's own name
// and changing only the password is allowed.
TEST_F(Adm, ANameAnotherUserHasIsRefusedAndTheScreenKeepsWhatWasTyped)
{
    const struct
    {
        const char* signIn;
        bool create;
        const char* newName;
    } cases[] = {
        {"ADMIN", true, "CLERK"},
        {"MANAGER", false, "ADMIN"},
        {"MANAGER", false, "clerk"}, // typed small, the box gives capitals
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.signIn) + " -> " + c.newName);
        env.msgs.clear();
        signIn(c.signIn, Seed);
        if (c.create)
            QTest::mouseClick(f->Option1, Qt::LeftButton);
        QTest::mouseClick(f->Text5, Qt::LeftButton);
        newCredentials(c.newName, "NEW1", "NEW1");
        save();
        EXPECT_EQ(env.msgs.texts(), QStringList{"USER NAME ALREADY EXISTS"});
        EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM USM WHERE USER_NAME = ?", {QString(c.newName).toUpper()}).toInt(), 1);
        EXPECT_TRUE(passwordIs(c.signIn, Seed));
        EXPECT_TRUE(passwordIs("ADMIN", Seed));
        EXPECT_TRUE(passwordIs("CLERK", "Secret1"));
        EXPECT_EQ(f->Text5->text(), QString(c.newName).toUpper());
        EXPECT_TRUE(f->Text5->isVisible());
        f->Text5->clear();
        f->Text3->clear();
        f->Text4->clear();
        QTest::mouseClick(f->Option2, Qt::LeftButton);
    }

    env.msgs.clear();
    signIn("MANAGER", Seed);
    newCredentials("MANAGER", "NEW2", "NEW2");
    save();
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE NEW PASSWORD IS SAVED"});
    EXPECT_TRUE(passwordIs("MANAGER", "NEW2"));
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM USM WHERE USER_NAME = 'MANAGER'").toInt(), 1);
}

TEST_F(Adm, PasswordChangeOfAnAdmAlsoSetsTheSupervisorPasswordAndFooter)
{
    struct Case
    {
        const char* name;
        bool setsRpt;
    } cases[] = {{"ADMIN", false}, {"MANAGER", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString dpass = env.scalar("SELECT DPASS FROM RPT").toString();
        signIn(c.name, Seed);
        EXPECT_EQ(f->Label3->text(), "CHNAGE USER NAME");
        newCredentials(QString(c.name) + "X", "NEW1PW", "NEW1PW");
        typeInto(f->TXTRPT, "NEW FOOTER");
        env.msgs.clear();
        save();

        EXPECT_EQ(env.msgs.texts(), QStringList{"THE NEW PASSWORD IS SAVED"});
        EXPECT_FALSE(usm::findUser(env.db(), c.name).valueOr(std::nullopt));
        EXPECT_TRUE(passwordIs(QString(c.name) + "X", "NEW1PW"));
        const QString newDpass = env.scalar("SELECT DPASS FROM RPT").toString();
        EXPECT_EQ(env.scalar("SELECT RPTS_TY FROM RPT").toString(), c.setsRpt ? "NEW FOOTER" : "OLD FOOTER");
        if (c.setsRpt)
            EXPECT_TRUE(passwordhash::isHashed(newDpass) && passwordhash::matches(newDpass, "NEW1PW"));
        else
            EXPECT_EQ(newDpass, dpass);
        EXPECT_EQ(f->Text1->text(), "");
        EXPECT_FALSE(f->Text4->isVisible());
    }
}

TEST_F(Adm, AFooterThatCannotBeReadIsNeverSavedOver)
{
    env.exec("ALTER TABLE RPT RENAME TO AWAY");
    signIn("MANAGER", Seed);
    env.exec("ALTER TABLE AWAY RENAME TO RPT");
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.last().startsWith("THE REPORT OPTIONS COULD NOT BE READ: ")) << env.msgs.last().toStdString();
    EXPECT_EQ(f->TXTRPT->text(), "");
    newCredentials("BOSS", "ABC", "ABC");
    save();
    EXPECT_EQ(env.msgs.last(), "NOTHING WAS SAVED: THE REPORT OPTIONS COULD NOT BE READ");
    EXPECT_TRUE(passwordIs("MANAGER", Seed));
    EXPECT_EQ(env.scalar("SELECT RPTS_TY FROM RPT").toString(), "OLD FOOTER");
}

TEST_F(Adm, AWrongSignInPasswordAtSaveChangesNothingAndSaysSo)
{
    const QString dpass = env.scalar("SELECT DPASS FROM RPT").toString();
    signIn("MANAGER", Seed);
    newCredentials("BOSS", "ABC", "ABC");
    typeInto(f->Text2, "WRONG");
    save();
    EXPECT_EQ(env.msgs.texts(), QStringList{"PASSWORD NOT CHANGED : USER NAME OR PASSWORD IS NOT CORRECT"});
    EXPECT_TRUE(passwordIs("MANAGER", Seed));
    EXPECT_FALSE(usm::findUser(env.db(), "BOSS").valueOr(std::nullopt));
    EXPECT_EQ(env.scalar("SELECT DPASS FROM RPT").toString(), dpass);
    EXPECT_EQ(env.scalar("SELECT RPTS_TY FROM RPT").toString(), "OLD FOOTER");
    // The screen keeps what was typed, so the user can correct it.
    EXPECT_EQ(f->Text5->text(), "BOSS");
}

TEST_F(Adm, SaveRefusalsWriteNothing)
{
    const QString mismatch = "CHANGE PASSWORD AND CONFIRMED PASSWORD NOT MATCHING PLEASE CORRECT IT";
    // A fresh screen: the new-name box is hidden and empty.
    typeInto(f->Text1, "ADMIN");
    typeInto(f->Text2, Seed);
    save();
    EXPECT_EQ(env.msgs.texts(), QStringList{"CHANGE USER NAME IS EMPTY"});

    // The confirmation is checked when it is left: the click on SAVE is eaten.
    env.msgs.clear();
    signIn("ADMIN", Seed);
    newCredentials("BOSS", "abc", "ABC");
    EXPECT_TRUE(f->Text4->hasFocus());
    save();
    EXPECT_EQ(env.msgs.texts(), QStringList{mismatch});
    EXPECT_TRUE(f->Text3->hasFocus());
    EXPECT_TRUE(passwordIs("ADMIN", Seed));

    // Corrected, it saves.
    env.msgs.clear();
    QTest::keyClick(f->Text3, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->Text3, "ABC");
    save();
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE NEW PASSWORD IS SAVED"});
    EXPECT_TRUE(passwordIs("BOSS", "ABC"));

    // A new password changed after its confirmation is refused at SAVE.
    env.msgs.clear();
    signIn("BOSS", "ABC");
    newCredentials("BOSS2", "ONE", "ONE");
    typeInto(f->Text3, "TWO");
    save();
    EXPECT_EQ(env.msgs.texts(), QStringList{mismatch});
    EXPECT_TRUE(passwordIs("BOSS", "ABC"));
}

// One row in each table, the year tables laid out as year creation makes them, and
// year 4's record for its selection.
void fill(TestEnv& env, const QStringList& tables)
{
    QSqlDatabase db = env.db();
    for (int year : {3, 4, 5})
        ASSERT_TRUE(createYearTables(db, year));
    ASSERT_TRUE(putRow(db, db::TableRef::fixed(QStringLiteral("FFYR")),
                       {4, 2024, 2025, "2024 - 2025", QDate(2024, 4, 1), QDate(2025, 3, 31), "FY 2024-25", "Road 4",
                        "Town 4", "State 4", "90000004", "y4@example.org", "PAN4", "GSTIN4", "BANK4", "TIN4",
                        "CITY HOSPITAL", "logo4.png", "S4/"}));
    for (const QString& t : tables) {
        env.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (A TEXT)").arg(t));
        env.exec(QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(t));
    }
}
const QStringList Cleaned{"SGP", "SCHEEM", "PAY", "4PAYMENT", "4RECEIVE", "4LEDGER"};
const QStringList Kept{"3LEDGER", "5PAYMENT", "4ACCOUNT"};

TEST_F(Adm, CleanDataEmptiesTheWorkingYearsTablesOnly)
{
    fill(env, Cleaned + Kept);
    // A missing table is passed over.
    env.exec("DROP TABLE IF EXISTS EMPMAST");
    signIn("SUPERVISOR", Seed);

    // No year selected since the start.
    ASSERT_EQ(app().YearCode, 0);
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"please select finiancial year"});
    EXPECT_EQ(env.count("SGP"), 1);

    // It asks first, naming the year and every table it empties; Enter alone answers
    // No and nothing goes.
    env.msgs.clear();
    // Year 4 selected, as the year list selects it.
    ASSERT_TRUE(chooseYear(4));
    env.msgs.enterWhenOut = true;
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    const QString question = QStringLiteral("CLEAN DATA OF FINANCIAL YEAR 4 (FY 2024-25)? EVERY ROW OF %1 IS DELETED "
                                            "AND CANNOT BE GOT BACK.")
                                 .arg(adm::cleanTables(4).join(", "));
    EXPECT_EQ(env.msgs.texts(), QStringList{question});
    EXPECT_EQ(env.count("SGP"), 1);
    env.msgs.enterWhenOut = false;
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{question, "DATABASE IS READY"}));
    for (const QString& t : Cleaned)
        EXPECT_EQ(env.count(t), 0) << t.toStdString();
    for (const QString& t : Kept)
        EXPECT_EQ(env.count(t), 1) << t.toStdString();
    EXPECT_GT(env.count("USM"), 0);
}

TEST_F(Adm, CleanDataThatFailsOnOneTableDeletesNothing)
{
    fill(env, Cleaned);
    env.exec("CREATE TRIGGER keep4 BEFORE DELETE ON \"4LEDGER\" BEGIN SELECT RAISE(ABORT, 'ledger is locked'); END");
    signIn("SUPERVISOR", Seed);
    ASSERT_TRUE(chooseYear(4));
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts().size(), 2);
    EXPECT_TRUE(env.msgs.last().startsWith("DATA NOT CLEANED, NOTHING WAS DELETED"));
    EXPECT_TRUE(env.msgs.last().contains("4LEDGER"));
    for (const QString& t : Cleaned)
        EXPECT_EQ(env.count(t), 1) << t.toStdString();
}

TEST_F(Adm, CleanDataNeedsTheSadmWhoSignedIn)
{
    fill(env, Cleaned);
    ASSERT_TRUE(chooseYear(4));
    signIn("SUPERVISOR", Seed);
    signIn("ADMIN", Seed); // an administrator now: the button goes
    EXPECT_FALSE(f->Command4->isVisible());
    // The store holds the same rule for whoever calls it.
    for (const auto& [user, type] : {std::pair{"ADMIN", "SUADM"}, std::pair{"MANAGER", "ADM"}, std::pair{"CLERK", "    "}}) {
        db::Tx tx(env.db());
        EXPECT_EQ(adm::cleanData(tx, 4, user).error(), rights::refusalText(rights::Step::CleanData, type)) << user;
    }
    for (const QString& t : Cleaned)
        EXPECT_EQ(env.count(t), 1) << t.toStdString();
}

// SUPERVISOR's password is changed by SUPERVISOR signed in here, or set by ADMIN, who
// names him in the new-name box and is asked first; MANAGER may not.
TEST_F(Adm, TheSupervisorsPasswordIsChangedByHimselfOrSetByAdmin)
{
    signIn("SUPERVISOR", Seed);
    newCredentials("SUPERVISOR", "Boss#1", "Boss#1");
    save();
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE NEW PASSWORD IS SAVED"});
    EXPECT_TRUE(passwordIs("SUPERVISOR", "Boss#1"));

    env.msgs.clear();
    signIn("MANAGER", Seed);
    newCredentials("SUPERVISOR", "Mgr#2", "Mgr#2");
    save();
    EXPECT_EQ(env.msgs.texts(), QStringList{"USER NAME ALREADY EXISTS"});
    EXPECT_TRUE(passwordIs("SUPERVISOR", "Boss#1"));

    const QString question = "USER SUPERVISOR EXISTS. SET THE PASSWORD OF SUPERVISOR ?";
    for (const auto answer : {MessageBox::No, MessageBox::Yes}) {
        env.msgs.clear();
        signIn("ADMIN", Seed);
        newCredentials("SUPERVISOR", "Adm#3", "Adm#3");
        env.answer(answer);
        save();
        if (answer == MessageBox::No) {
            EXPECT_EQ(env.msgs.texts(), QStringList{question});
            EXPECT_TRUE(passwordIs("SUPERVISOR", "Boss#1"));
        } else {
            EXPECT_EQ(env.msgs.texts(), (QStringList{question, "THE NEW PASSWORD IS SAVED"}));
        }
    }
    EXPECT_TRUE(passwordIs("SUPERVISOR", "Adm#3"));
    EXPECT_TRUE(passwordIs("ADMIN", Seed));
    EXPECT_EQ(env.scalar("SELECT P_TYPE FROM USM WHERE USER_NAME = 'SUPERVISOR'").toString(), "SADM");

    // The store refuses another user's password to a type that may not set it.
    adm::PasswordChange change{"MANAGER", Seed, "SUPERVISOR", "x", "SUPERVISOR", {}};
    db::Tx tx(env.db());
    EXPECT_EQ(adm::changePassword(tx, change).error(), rights::refusalText(rights::Step::SetUserPassword, "ADM"));
}

TEST_F(Adm, TheBoxAMessageSendsTheFocusToGetsItsFocusColour)
{
    signIn("ADMIN", Seed);
    newCredentials("BOSS", "abc", "ABC");
    ASSERT_TRUE(f->Text4->hasFocus());
    {
        RealMessageBoxes boxes;
        boxes.answerNextWithEnter();
        QTest::keyClick(f->Text4, Qt::Key_Tab);
        settle();
        EXPECT_EQ(boxes.texts,
                  QStringList{"CHANGE PASSWORD AND CONFIRMED PASSWORD NOT MATCHING PLEASE CORRECT IT"});
    }
    // The window system gives the form back its focus.
    activate(f);
    EXPECT_TRUE(f->Text3->hasFocus());
    EXPECT_EQ(backColor(f->Text3), QColor(255, 100, 100));
    EXPECT_EQ(backColor(f->Text4), QColor(255, 255, 255));

    // Coming back to the same box after a message box is no new focus: typing turned
    // it white, and it stays white.
    QTest::keyClicks(f->Text3, "C");
    ASSERT_EQ(backColor(f->Text3), QColor(255, 255, 255));
    {
        RealMessageBoxes boxes;
        boxes.answerNextWithEnter();
        MessageBox::show("A MESSAGE");
        settle();
        EXPECT_EQ(boxes.texts, QStringList{"A MESSAGE"});
    }
    activate(f);
    EXPECT_TRUE(f->Text3->hasFocus());
    EXPECT_EQ(backColor(f->Text3), QColor(255, 255, 255));
}

} // namespace
