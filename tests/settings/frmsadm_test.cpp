#include "common/appstate.h"
#include "formdriver.h"
#include "settings/frmsadm.h"
#include "stubforms.h"
#include "testenv.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const char* const kCode = "R7P2W9K4D6H1QZ80357";

// The panel is open when its boxes and its UPDATE button show.
bool panelOpen(const FRMSADM* f) { return f->Frame1->isVisibleTo(f) && f->Command7->isVisibleTo(f); }

FRMSADM* openUnlocked()
{
    auto* f = showActive<FRMSADM>();
    retype(f->TXTPASS, kCode);
    pressEnter();
    return f;
}

} // namespace

TEST(FRMSADM, LockedUntilTheAccessCodeAndLockedAgainByAWrongOne)
{
    TestEnv env;
    auto* f = showActive<FRMSADM>();
    EXPECT_FALSE(panelOpen(f));

    retype(f->TXTPASS, "WRONG");
    pressEnter();
    EXPECT_FALSE(panelOpen(f));

    retype(f->TXTPASS, QString::fromLatin1(kCode).toLower());
    pressEnter();
    EXPECT_FALSE(panelOpen(f)) << "the code is compared with its letter case";

    retype(f->TXTPASS, kCode);
    pressEnter();
    EXPECT_TRUE(panelOpen(f));
    EXPECT_TRUE(f->Command7->isVisible());

    // A wrong code locks the panel again when the focus leaves the box.
    retype(f->TXTPASS, "R7P2");
    ASSERT_TRUE(f->box("TXT_QR_FL")->isVisible());
    QTest::mouseClick(f->box("TXT_QR_FL"), Qt::LeftButton);
    EXPECT_FALSE(panelOpen(f));
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST(FRMSADM, BlankBoxesAreStoredAsSpaceOrZeroAndPathsExactly)
{
    TestEnv env;
    env.exec("UPDATE RPTSS SET DMSDR = 'X', D_REMI = 3, D_QR_FL = 'qr', DTCU = 60, D_lbl_prt_bl = 'B1'");
    auto* f = openUnlocked();
    EXPECT_EQ(f->box("TXT_REMI")->text(), "3");
    EXPECT_EQ(f->box("TXT_BL")->text(), "B1");
    const QString path = QStringLiteral("/srv/O'Neil data/EMPLOYEE.db");
    for (const char* name : {"TXT_DMSDR", "TXT_REMI", "TXT_QR_FL", "TXT_LINE"})
        retype(f->box(name), "");
    retype(f->box("TXT_D_FL"), path);
    retype(f->box("TXT_BL"), "7");
    const QString dataFileBefore = app().Rpt.D_DATA_FL;
    QTest::mouseClick(f->Command7, Qt::LeftButton);

    EXPECT_EQ(env.msgs.texts(), QStringList{"DATA UPDATED SUCESSFULLY"});
    EXPECT_EQ(env.scalar("SELECT DMSDR FROM RPTSS").toString(), " ");
    EXPECT_EQ(env.scalar("SELECT D_REMI FROM RPTSS").toInt(), 0);
    EXPECT_EQ(env.scalar("SELECT D_QR_FL FROM RPTSS").toString(), " ");
    EXPECT_EQ(env.scalar("SELECT DTCU FROM RPTSS").toInt(), 0);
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
    env.exec("UPDATE RPTSS SET D_REMI = NULL, D_QR_LO = NULL, DMSDR = 'OLD'");
    auto* f = openUnlocked();
    EXPECT_EQ(f->box("TXT_REMI")->text(), "C");
    EXPECT_EQ(f->box("TXT_QR_LO")->text(), "");
    retype(f->box("TXT_DMSDR"), "NEW");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_EQ(env.msgs.last(), "ERRORREMINDER must be a whole number from -32768 to 32767, not \"C\"");
    EXPECT_EQ(env.scalar("SELECT DMSDR FROM RPTSS").toString(), "OLD");
    // The blank replacements already made stay in the boxes.
    EXPECT_EQ(f->box("TXT_QR_LO")->text(), " ");
}

// A failure reads "ERROR" followed at once by the database's own description.
TEST(FRMSADM, ARefusedSaveShowsErrorWithTheDatabasesDescriptionAndWritesNothing)
{
    TestEnv env;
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
    env.exec("DELETE FROM RPTSS");
    auto* f = openUnlocked();
    EXPECT_EQ(f->box("TXT_REMI")->text(), "C");
    retype(f->box("TXT_REMI"), "1");
    retype(f->box("TXT_REMI_A"), "1");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_EQ(env.msgs.last(), "ERRORthe settings table has no row to update");
    EXPECT_EQ(env.count("RPTSS"), 0);
}

TEST(FRMSADM, ButtonsOpenTheYearFormsByName)
{
    TestEnv env;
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
