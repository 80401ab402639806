#include "common/firm/appstate.h"
#include "formdriver.h"
#include "db/database.h"
#include "settings/frmsadm.h"
#include "settings/service_store.h"
#include "settings/settings_store.h"
#include "stubforms.h"
#include "testenv.h"
#include "db/installsettings.h"
#include "db/paths.h"
#include "users/rights.h"
#include "users/usm_store.h"
#include "core/passwordhash.h"
#include "db/tx.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The code this installation was given.
const char* const kCode = "K4D6-H1QZ-8035";
// The code earlier builds gave every installation alike.
const char* const kShared = "R7P2W9K4D6H1QZ80357";

// The panel is open when its boxes and its UPDATE button show.
bool panelOpen(const FRMSADM* f) { return f->Frame1->isVisibleTo(f) && f->Command7->isVisibleTo(f); }

// The installation's own code is set; the supervisor is signed in.
void setUp(TestEnv& env)
{
    ASSERT_TRUE(installsettings::setServiceCode(kCode).ok());
    env.signIn("SUPERVISOR");
}

FRMSADM* openUnlocked()
{
    auto* f = showActive<FRMSADM>();
    retype(f->TXTPASS, kCode);
    pressEnter();
    return f;
}

QString settingsText(const TestEnv&)
{
    QFile conf(QDir(paths::configFolder()).filePath("hospitaldesk.conf"));
    return conf.open(QIODevice::ReadOnly) ? QString::fromUtf8(conf.readAll()) : QString();
}

} // namespace

TEST(FRMSADM, LockedUntilTheAccessCodeAndLockedAgainByAWrongOne)
{
    TestEnv env;
    setUp(env);
    auto* f = showActive<FRMSADM>();
    EXPECT_FALSE(panelOpen(f));

    // Enter on a wrong code says so, empties the box and keeps the keyboard there.
    const QString wrong = QStringLiteral("THAT IS NOT THE SERVICE ACCESS CODE: THE PANEL STAYS LOCKED");
    for (const QString& typed : {QStringLiteral("WRONG"), QString::fromLatin1(kCode).toLower()}) {
        env.msgs.clear();
        retype(f->TXTPASS, typed);
        pressEnter();
        EXPECT_FALSE(panelOpen(f)) << "the code is compared with its letter case";
        EXPECT_EQ(env.msgs.texts(), QStringList{wrong}) << typed.toStdString();
        EXPECT_TRUE(f->TXTPASS->text().isEmpty());
        EXPECT_TRUE(f->TXTPASS->hasFocus());
    }

    // The right one opens the panel and Enter takes the keyboard on to its first box.
    env.msgs.clear();
    retype(f->TXTPASS, kCode);
    pressEnter();
    EXPECT_TRUE(panelOpen(f));
    EXPECT_TRUE(f->Command7->isVisible());
    EXPECT_TRUE(f->box("TXT_DMSDR")->hasFocus());

    // A wrong code locks the panel again, without a word, when the focus leaves the box.
    retype(f->TXTPASS, "R7P2");
    ASSERT_TRUE(f->box("TXT_QR_FL")->isVisible());
    QTest::mouseClick(f->box("TXT_QR_FL"), Qt::LeftButton);
    EXPECT_FALSE(panelOpen(f));
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST(FRMSADM, BlankBoxesAreStoredAsSpaceOrZeroAndPathsExactly)
{
    TestEnv env;
    setUp(env);
    env.exec("UPDATE RPTSS SET DMSDR = 'X', D_REMI = 3, D_QR_FL = 'qr', DTCU = 60, D_lbl_prt_bl = 'B1'");
    auto* f = openUnlocked();
    EXPECT_EQ(f->box("TXT_REMI")->text(), "3");
    EXPECT_EQ(f->box("TXT_BL")->text(), "B1");
    const QString path = QStringLiteral("/srv/O'Neil data/EMPLOYEE.db");
    for (const char* name : {"TXT_DMSDR", "TXT_REMI", "TXT_QR_FL"})
        retype(f->box(name), "");
    retype(f->box("TXT_D_FL"), path);
    retype(f->box("TXT_BL"), "7");
    const QString dataFileBefore = app().Rpt.D_DATA_FL;
    QTest::mouseClick(f->Command7, Qt::LeftButton);

    EXPECT_EQ(env.msgs.texts(), QStringList{"DATA UPDATED SUCESSFULLY"});
    EXPECT_EQ(env.scalar("SELECT DMSDR FROM RPTSS").toString(), " ");
    EXPECT_EQ(env.scalar("SELECT D_REMI FROM RPTSS").toInt(), 0);
    EXPECT_EQ(env.scalar("SELECT D_QR_FL FROM RPTSS").toString(), " ");
    EXPECT_EQ(env.scalar("SELECT DTCU FROM RPTSS").toInt(), 60);
    EXPECT_EQ(env.scalar("SELECT D_DATA_FL FROM RPTSS").toString(), path);
    // BILL FORMAT is shown only.
    EXPECT_EQ(env.scalar("SELECT D_lbl_prt_bl FROM RPTSS").toString(), "B1");
    EXPECT_EQ(f->box("TXT_DMSDR")->text(), " ");
    EXPECT_EQ(f->box("TXT_REMI")->text(), "0");
    // The panel writes the table only; the running program keeps its settings.
    EXPECT_EQ(app().Rpt.D_DATA_FL, dataFileBefore);

    f->Unload();
    settle();
    f = forms().get<FRMSADM>();
    EXPECT_EQ(f->box("TXT_D_FL")->text(), path);
    EXPECT_EQ(f->box("TXT_BL")->text(), "B1");
}

TEST(FRMSADM, NullReminderKeepsItsLetterAndTheSaveFailsWithoutWriting)
{
    TestEnv env;
    setUp(env);
    env.exec("UPDATE RPTSS SET D_REMI = NULL, D_QR_LO = NULL, DMSDR = 'OLD'");
    auto* f = openUnlocked();
    EXPECT_EQ(f->box("TXT_REMI")->text(), "C");
    EXPECT_EQ(f->box("TXT_QR_LO")->text(), "");
    retype(f->box("TXT_DMSDR"), "NEW");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"REMINDER MUST BE A WHOLE NUMBER FROM 0 TO 32767: \"C\" WAS NOT TAKEN"});
    EXPECT_TRUE(f->box("TXT_REMI")->hasFocus());
    EXPECT_EQ(env.scalar("SELECT DMSDR FROM RPTSS").toString(), "OLD");
    // The blank replacements already made stay in the boxes.
    EXPECT_EQ(f->box("TXT_QR_LO")->text(), " ");
}

// Each figure box takes a whole number within its range: what Enter refuses in it, UPDATE
// refuses with the same words, the keyboard on the box and nothing stored.
TEST(FRMSADM, AFigureBoxRefusesAtEnterAndAtUpdateWhatItsSettingCannotHold)
{
    const struct
    {
        const char* box;
        const char* typed;
        const char* column;
        const char* refusal;
    } cases[] = {
        {"TXT_LINE", "-5", "DTCU", "NO OF LINES MUST BE A WHOLE NUMBER FROM 0 TO 500: \"-5\" WAS NOT TAKEN"},
        {"TXT_LINE", "12x", "DTCU", "NO OF LINES MUST BE A WHOLE NUMBER FROM 0 TO 500: \"12x\" WAS NOT TAKEN"},
        {"TXT_LINE", "501", "DTCU", "NO OF LINES MUST BE A WHOLE NUMBER FROM 0 TO 500: \"501\" WAS NOT TAKEN"},
        {"TXT_LINE", "2.5", "DTCU", "NO OF LINES MUST BE A WHOLE NUMBER FROM 0 TO 500: \"2.5\" WAS NOT TAKEN"},
        // The page's line count is CONFIGURATION's PAGE LENGTH too: emptied, it is
        // refused on both screens alike, never stored as 0.
        {"TXT_LINE", "", "DTCU", "NO OF LINES IS EMPTY: TYPE ITS NUMBER (0 FOR NONE)"},
        {"TXT_REMI", "1e3", "D_REMI", "REMINDER MUST BE A WHOLE NUMBER FROM 0 TO 32767: \"1e3\" WAS NOT TAKEN"},
        {"TXT_REMI", "-1", "D_REMI", "REMINDER MUST BE A WHOLE NUMBER FROM 0 TO 32767: \"-1\" WAS NOT TAKEN"},
        {"TXT_REMI_A", "40000", "D_REMI_AUTO",
         "REMINDER AUTO MUST BE A WHOLE NUMBER FROM 0 TO 32767: \"40000\" WAS NOT TAKEN"},
        {"TXT_MREC", "yes", "D_MREC_LK", "D_MREC_LK MUST BE A WHOLE NUMBER FROM 0 TO 32767: \"yes\" WAS NOT TAKEN"},
        {"TXT_DISCH", "-2", "D_DISCH_LK", "D_DISCH_LK MUST BE A WHOLE NUMBER FROM 0 TO 32767: \"-2\" WAS NOT TAKEN"},
        {"TXT_DISCH_DT_SHOW", "1,5", "D_DISCH_DET_SHOW",
         "D_DISCH_DET_SHOW MUST BE A WHOLE NUMBER FROM 0 TO 32767: \"1,5\" WAS NOT TAKEN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        TestEnv env;
        setUp(env);
        env.exec("UPDATE RPTSS SET DTCU = 60, D_REMI = 1, D_REMI_AUTO = 1, D_MREC_LK = 1, D_DISCH_LK = 1, "
                 "D_DISCH_DET_SHOW = 1, DMSDR = 'OLD'");
        auto* f = openUnlocked();
        const QString stored = env.scalar(QStringLiteral("SELECT %1 FROM RPTSS").arg(c.column)).toString();
        QLineEdit* box = f->box(c.box);
        retype(box, c.typed);
        pressEnter();
        EXPECT_EQ(env.msgs.texts(), QStringList{c.refusal});
        EXPECT_TRUE(box->hasFocus());
        env.msgs.clear();
        retype(f->box("TXT_DMSDR"), "NEW");
        QTest::mouseClick(f->Command7, Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts(), QStringList{c.refusal});
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(env.scalar(QStringLiteral("SELECT %1 FROM RPTSS").arg(c.column)).toString(), stored);
        EXPECT_EQ(env.scalar("SELECT DMSDR FROM RPTSS").toString(), "OLD");
    }

    // Figures within their ranges pass Enter and are stored.
    TestEnv env;
    setUp(env);
    auto* f = openUnlocked();
    for (const auto& [box, typed] : {std::pair{"TXT_LINE", "500"}, {"TXT_REMI", "0"}, {"TXT_MREC", "1"}}) {
        retype(f->box(box), typed);
        pressEnter();
    }
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join("|").toStdString();
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DATA UPDATED SUCESSFULLY"});
    EXPECT_EQ(env.scalar("SELECT DTCU FROM RPTSS").toInt(), 500);
    EXPECT_EQ(env.scalar("SELECT D_MREC_LK FROM RPTSS").toInt(), 1);
}

// A failure reads "ERROR" followed at once by the database's own description.
TEST(FRMSADM, ARefusedSaveShowsErrorWithTheDatabasesDescriptionAndWritesNothing)
{
    TestEnv env;
    setUp(env);
    env.exec("UPDATE RPTSS SET DMSDR = 'OLD'");
    env.exec("CREATE TRIGGER keep_rptss BEFORE UPDATE ON RPTSS BEGIN SELECT RAISE(ABORT, 'settings are locked'); END");
    auto* f = openUnlocked();
    retype(f->box("TXT_DMSDR"), "NEW");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.last().startsWith("ERRORsettings are locked")) << env.msgs.last().toStdString();
    EXPECT_EQ(env.scalar("SELECT DMSDR FROM RPTSS").toString(), "OLD");
}

TEST(FRMSADM, NoSettingsRowSaysNothingWasSaved)
{
    TestEnv env;
    setUp(env);
    env.exec("DELETE FROM RPTSS");
    auto* f = openUnlocked();
    EXPECT_EQ(f->box("TXT_REMI")->text(), "C");
    retype(f->box("TXT_REMI"), "1");
    retype(f->box("TXT_REMI_A"), "1");
    retype(f->box("TXT_LINE"), "60");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_EQ(env.msgs.last(), "ERRORthe settings table has no row to update");
    EXPECT_EQ(env.count("RPTSS"), 0);
}

TEST(FRMSADM, ButtonsOpenTheYearFormsByName)
{
    TestEnv env;
    setUp(env);
    // Stand-ins for the year forms the panel opens by name.
    StubForms stubs({"FRMFNCDT", "FRMCLEAR"}, Form::Kind::TopLevel);
    auto* f = openUnlocked();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_NE(forms().loaded("FRMFNCDT"), nullptr);
    EXPECT_TRUE(forms().loaded("FRMFNCDT")->isVisible());
    EXPECT_EQ(forms().loaded("FRMCLEAR"), nullptr);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    ASSERT_NE(forms().loaded("FRMCLEAR"), nullptr);
    EXPECT_TRUE(forms().loaded("FRMCLEAR")->isVisible());
}

// A new installation has no code: its first use sets one, typed twice, which only the
// user who may set it chooses; the settings keep its hash alone, readable by the
// program's user only.
TEST(FRMSADM, TheFirstUseSetsTheInstallationsOwnCodeTypedTwice)
{
    TestEnv env;
    ASSERT_EQ(installsettings::serviceCodeState(), installsettings::ServiceCode::None);
    // Signed in, and the user deleted at another desk since: no stored user of that name.
    env.exec("INSERT INTO USM (USER_NAME, P_TYPE) VALUES ('CLERK_NONE', '')");
    env.signIn("CLERK_NONE");
    env.exec("DELETE FROM USM WHERE USER_NAME = 'CLERK_NONE'");
    auto* f = showActive<FRMSADM>();
    EXPECT_TRUE(f->Label5->text().startsWith("THIS INSTALLATION HAS NO SERVICE ACCESS CODE")) << f->Label5->text().toStdString();
    // Nothing opens the panel before a code is set, the old shared code included.
    retype(f->TXTPASS, kShared);
    pressEnter();
    EXPECT_FALSE(panelOpen(f));
    EXPECT_EQ(env.msgs.last(), rights::nobodyText(rights::Step::SetServiceCode));

    env.msgs.clear();
    env.signIn("MANAGER");
    retype(f->TXTPASS, "MANAGERS-OWN-CODE");
    pressEnter();
    EXPECT_EQ(env.msgs.texts(), QStringList{rights::refusalText(rights::Step::SetServiceCode, "ADM")});
    EXPECT_EQ(installsettings::serviceCodeState(), installsettings::ServiceCode::None);

    env.msgs.clear();
    env.signIn("SUPERVISOR");
    const struct
    {
        const char* first;
        const char* again; // nullptr: refused at the first
        const char* said;
    } refused[] = {
        {"SHORT", nullptr, "THE NEW SERVICE ACCESS CODE MUST HAVE 8 CHARACTERS OR MORE"},
        {"FIRST-CODE-1", "FIRST-CODE-2", "THE TWO CODES DIFFER: NOTHING WAS SET. TYPE A NEW CODE AGAIN"},
        {kShared, kShared, "THAT CODE WAS GIVEN TO EVERY INSTALLATION: TYPE A CODE OF YOUR OWN"},
    };
    for (const auto& c : refused) {
        env.msgs.clear();
        retype(f->TXTPASS, c.first);
        pressEnter();
        if (c.again) {
            EXPECT_EQ(f->Label5->text(), "TYPE THE NEW SERVICE ACCESS CODE AGAIN AND PRESS ENTER");
            retype(f->TXTPASS, c.again);
            pressEnter();
        }
        EXPECT_EQ(env.msgs.texts(), QStringList{c.said}) << c.first;
        EXPECT_FALSE(panelOpen(f)) << c.first;
        EXPECT_EQ(installsettings::serviceCodeState(), installsettings::ServiceCode::None) << c.first;
    }

    env.msgs.clear();
    retype(f->TXTPASS, kCode);
    pressEnter();
    retype(f->TXTPASS, kCode);
    pressEnter();
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.last().startsWith("THE NEW SERVICE ACCESS CODE IS SET"));
    EXPECT_TRUE(panelOpen(f));
    // The code is not left in the box; the keyboard goes on to the panel, which stays
    // open, and so it does when the clerk clicks back and away again.
    EXPECT_TRUE(f->TXTPASS->text().isEmpty());
    EXPECT_TRUE(f->box("TXT_DMSDR")->hasFocus());
    QTest::mouseClick(f->TXTPASS, Qt::LeftButton);
    QTest::mouseClick(f->box("TXT_QR_FL"), Qt::LeftButton);
    EXPECT_TRUE(panelOpen(f));
    EXPECT_EQ(env.msgs.texts().size(), 1);
    EXPECT_EQ(installsettings::serviceCodeState(), installsettings::ServiceCode::Own);
    EXPECT_FALSE(settingsText(env).contains(kCode));
    const QString conf = QDir(paths::configFolder()).filePath("hospitaldesk.conf");
    EXPECT_EQ(fileMode(conf), 0600);

    // From now on the code opens the panel at once.
    f->Unload();
    settle();
    f = openUnlocked();
    EXPECT_TRUE(panelOpen(f));
    EXPECT_TRUE(f->Label5->text().isEmpty());
}

// An installation that still has the code every installation had must replace it
// before the panel opens.
TEST(FRMSADM, TheSharedCodeOfEarlierBuildsOpensOnlyAfterANewOneIsSet)
{
    TestEnv env;
    env.signIn("SUPERVISOR");
    QSettings(QDir(paths::configFolder()).filePath("hospitaldesk.conf"), QSettings::IniFormat)
        .setValue("service/accessCodeHash", passwordhash::hash(kShared));
    ASSERT_EQ(installsettings::serviceCodeState(), installsettings::ServiceCode::Shared);
    auto* f = showActive<FRMSADM>();
    retype(f->TXTPASS, kShared);
    pressEnter();
    EXPECT_FALSE(panelOpen(f));
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"THIS SERVICE ACCESS CODE WAS THE SAME ON EVERY INSTALLATION: SET A NEW ONE"});
    retype(f->TXTPASS, kCode);
    pressEnter();
    retype(f->TXTPASS, kCode);
    pressEnter();
    EXPECT_TRUE(panelOpen(f));
    EXPECT_FALSE(installsettings::serviceCodeMatches(kShared));
    EXPECT_TRUE(installsettings::serviceCodeMatches(kCode));
}

// The code opens the panel; CREATE FINANCIAL YEAR and CLEAR DATA also need a user whose
// stored type may, and a refusal names the type.
TEST(FRMSADM, TheYearButtonsNeedAUserWhoMayAsWellAsTheCode)
{
    TestEnv env;
    setUp(env);
    StubForms stubs({"FRMFNCDT", "FRMCLEAR"}, Form::Kind::TopLevel);
    {
        db::Tx tx(env.db());
        ASSERT_TRUE(usm::addUser(tx, "CLERK", "Secret1").ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    const struct
    {
        const char* user;
        QString type;
    } refused[] = {{"CLERK", "    "}, {"MANAGER", "ADM"}, {"ADMIN", "SUADM"}};
    for (const auto& c : refused) {
        env.signIn(c.user);
        auto* f = openUnlocked();
        ASSERT_TRUE(panelOpen(f));
        env.msgs.clear();
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QTest::mouseClick(f->Command2, Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts(), (QStringList{rights::refusalText(rights::Step::CreateYear, c.type),
                                                 rights::refusalText(rights::Step::ClearData, c.type)}))
            << c.user;
        EXPECT_EQ(forms().loaded("FRMFNCDT"), nullptr) << c.user;
        EXPECT_EQ(forms().loaded("FRMCLEAR"), nullptr) << c.user;
        f->Unload();
        settle();
    }
    EXPECT_TRUE(rights::refusalText(rights::Step::ClearData, "    ").contains("A USER OF TYPE USER MAY NOT CLEAR DATA"));
}

// The store holds the same ranges, whichever screen hands it the figure.
TEST(FRMSADM, TheStoreRefusesAFigureOutOfItsRangeAndWritesNothing)
{
    TestEnv env;
    env.exec("UPDATE RPTSS SET DTCU = 60");
    const Status panel = db::ownUnit(db::employee(), {}, [](db::Tx& tx) {
        return servicestore::save(tx, {{"DTCU", servicestore::Kind::Number, "-5", "NO OF LINES"}});
    });
    EXPECT_EQ(panel.error(), "NO OF LINES MUST BE A WHOLE NUMBER FROM 0 TO 500: \"-5\" WAS NOT TAKEN");
    const Status settings = db::ownUnit(db::employee(), {}, [](db::Tx& tx) {
        return settingsstore::writeSettings(tx, db::Values{{"DTCU", 501}});
    });
    EXPECT_EQ(settings.error(), "DTCU MUST BE A WHOLE NUMBER FROM 0 TO 500: \"501\" WAS NOT TAKEN");
    EXPECT_EQ(env.scalar("SELECT DTCU FROM RPTSS").toInt(), 60);
}
