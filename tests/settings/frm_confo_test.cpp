#include "common/appstate.h"
#include "formdriver.h"
#include "platform/forms/events.h"
#include "settings/frm_confo.h"
#include "testenv.h"
#include "looks.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct RoundTrip
{
    const char* what;
    const char* box;
    const char* typed;
    const char* stored; // SELECT that reads the stored value
    const char* expected;
    const char* shownAgain;
};

// The seed row holds DTCU 60, RPT_NO 1, D_LOGO_TOP 100, D_OPD_BTM 400.
const RoundTrip kRoundTrips[] = {
    {"blank decimal is 0", "TXT_TP_M", "", "SELECT DTPM FROM RPTSS", "0", "0"},
    {"decimal fraction", "TXT_TP_M", "0.25", "SELECT DTPM FROM RPTSS", "0.25", "0.25"},
    {"decimal stored as its short text", "TXT_BD_LN", "0.1", "SELECT DBDL FROM RPTSS", "0.1", "0.1"},
    {"leading number of a text", "TXT_TP_M", "12abc", "SELECT DTPM FROM RPTSS", "12", "12"},
    {"text without a number is 0", "TXT_TP_M", "abc", "SELECT DTPM FROM RPTSS", "0", "0"},
    {"blanks inside a number skipped", "TXT_TP_M", "1 2", "SELECT DTPM FROM RPTSS", "12", "12"},
    {"whole rounds half down to even", "TXT_PG_LN", "2.5", "SELECT DTCU FROM RPTSS", "2", "2"},
    {"whole rounds half up to even", "TXT_PG_LN", "3.5", "SELECT DTCU FROM RPTSS", "4", "4"},
    {"whole out of range keeps earlier value", "TXT_PG_LN", "40000", "SELECT DTCU FROM RPTSS", "60", "60"},
    {"negative logo place gives 0", "TXT_LOGO_TOP", "-5", "SELECT D_LOGO_TOP FROM RPTSS", "0", "0"},
    {"negative bottom margin kept", "TXT_OPD_BTm", "-5", "SELECT D_OPD_BTM FROM RPTSS", "-5", "-5"},
    {"logo switch", "TXT_LOGO", "1", "SELECT D_LOGO_P FROM RPTSS", "1", "1"},
    {"blank text is one space", "TXT_CODE_YN", "", "SELECT PD_CODE_V_YN FROM RPTSS", " ", " "},
    {"text kept as typed", "TXT_FY_DT", " y ", "SELECT D_FY_DT FROM RPTSS", " y ", " y "},
    {"apostrophe in a heading", "TXT_DISCH_HD1", "PATIENT'S HISTORY", "SELECT D_DISCH_HD1 FROM RPTSS",
     "PATIENT'S HISTORY", "PATIENT'S HISTORY"},
    {"screen width into SC", "TXT_WTH", "15000", "SELECT s_WIDTH FROM SC", "15000", "15000"},
    {"screen height into SC", "TXT_H", "9000", "SELECT s_height FROM SC", "9000", "9000"},
};

} // namespace

TEST(FRM_CONFO, TypedValuesAreStoredByTheirKindAndShownAgain)
{
    for (const RoundTrip& c : kRoundTrips) {
        SCOPED_TRACE(c.what);
        TestEnv env;
        auto* f = showActive<FRM_CONFO>();
        retype(f->box(c.box), QString::fromUtf8(c.typed));
        QTest::mouseClick(f->Command7, Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts(), QStringList{"DATA UPDATED SUCESSFULLY"});
        EXPECT_EQ(env.scalar(c.stored).toString(), QString::fromUtf8(c.expected));

        f->Unload();
        settle();
        auto* again = forms().get<FRM_CONFO>();
        EXPECT_EQ(again->box(c.box)->text(), QString::fromUtf8(c.shownAgain));
    }
}

TEST(FRM_CONFO, UpdateRefreshesTheProgramWideSettings)
{
    TestEnv env;
    auto* f = showActive<FRM_CONFO>();
    EXPECT_EQ(f->box("TXT_TP_M")->text(), "400");
    EXPECT_EQ(app().Rpt.DTPM, 400.0f);
    retype(f->box("TXT_TP_M"), "0.5");
    retype(f->box("TXT_WTH"), "15000");
    retype(f->box("TXT_SD_P_YN"), "N");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(app().Rpt.DTPM, 0.5f);
    EXPECT_EQ(app().Rpt.SD_V_PAY_YN, "N");
    EXPECT_EQ(app().Screen.width, 15000);
}

// The logo file is one fact: the configuration's logo is the one the bills print from
// the save on, without a new start.
TEST(FRM_CONFO, ASavedLogoFileIsTheLogoPrintedAtOnce)
{
    TestEnv env;
    app().setLogoFile("year-logo.png");
    auto* f = showActive<FRM_CONFO>();
    retype(f->box("TXT_LOGO_FL"), "clinic-logo.png");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts(), QStringList{"DATA UPDATED SUCESSFULLY"});
    EXPECT_EQ(env.scalar("SELECT CP_LOGO_FL_NAME FROM RPTSS").toString(), "clinic-logo.png");
    EXPECT_EQ(app().LogoFile, "clinic-logo.png");
    EXPECT_EQ(app().Rpt.CP_LOGO_FL_NAME, "clinic-logo.png");
}

TEST(FRM_CONFO, ASaveThatTheDatabaseRefusesLeavesTheValuesInUse)
{
    TestEnv env;
    env.exec("CREATE TRIGGER keep_sc BEFORE UPDATE ON SC BEGIN SELECT RAISE(ABORT, 'screen size is locked'); END");
    auto* f = showActive<FRM_CONFO>();
    const float margin = app().Rpt.DTPM;
    const QString logo = app().LogoFile;
    retype(f->box("TXT_TP_M"), "0.5");
    retype(f->box("TXT_LOGO_FL"), "other.png");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.last().startsWith("DATA NOT UPDATED: screen size is locked")) << env.msgs.last().toStdString();
    // The settings row written first is taken back with the refused screen size.
    EXPECT_NE(env.scalar("SELECT DTPM FROM RPTSS").toDouble(), 0.5);
    EXPECT_EQ(app().Rpt.DTPM, margin);
    EXPECT_EQ(app().LogoFile, logo);
    EXPECT_EQ(app().Rpt.CP_LOGO_FL_NAME, logo);
}

TEST(FRM_CONFO, BlankReportTypeIsRefusedAndTheRestStillStored)
{
    TestEnv env;
    auto* f = showActive<FRM_CONFO>();
    retype(f->box("TXT_RPT_NO"), "");
    retype(f->box("TXT_BT_M"), "55");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{" REPORT NO MUST BE > ZERO", "DATA UPDATED SUCESSFULLY"}));
    EXPECT_EQ(env.scalar("SELECT RPT_NO FROM RPTSS").toInt(), 1);
    EXPECT_EQ(env.scalar("SELECT DFTM FROM RPTSS").toDouble(), 55.0);
    EXPECT_TRUE(f->box("TXT_RPT_NO")->hasFocus());
}

TEST(FRM_CONFO, BodyLinesBeyondTheBoundAreRefusedAndTheRestStillStored)
{
    TestEnv env;
    auto* f = showActive<FRM_CONFO>();
    retype(f->box("TXT_BD_LN"), "30");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    for (const char* typed : {"100000000", "-1"}) {
        env.msgs.shown.clear();
        retype(f->box("TXT_BD_LN"), QLatin1String(typed));
        retype(f->box("TXT_BT_M"), "55");
        QTest::mouseClick(f->Command7, Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts(), (QStringList{"BODY LINES MUST BE FROM 0 TO 500", "DATA UPDATED SUCESSFULLY"}))
            << typed;
        EXPECT_EQ(env.scalar("SELECT DBDL FROM RPTSS").toDouble(), 30.0) << typed;
        EXPECT_EQ(app().Rpt.DBDL, 30.0f) << typed;
        EXPECT_EQ(env.scalar("SELECT DFTM FROM RPTSS").toDouble(), 55.0) << typed;
    }
}

// Margins that leave no room on the page are refused, the margins in use kept; the rest
// is still stored, and a print with such a stored margin keeps the layout's own.
TEST(FRM_CONFO, MarginsThatLeaveNoRoomOnThePageAreRefusedAndTheRestStillStored)
{
    TestEnv env;
    auto* f = showActive<FRM_CONFO>();
    retype(f->box("TXT_TP_M"), "400");
    retype(f->box("TXT_BT_M"), "400");
    retype(f->box("TXT_RT_M"), "300");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    const struct
    {
        const char* box;
        const char* typed;
        const char* refusal;
    } cases[] = {{"TXT_BT_M", "99999999999999999999", "TOP AND BOTTOM"},
                 {"TXT_TP_M", "5600", "TOP AND BOTTOM"},
                 {"TXT_TP_M", "-1", "TOP AND BOTTOM"},
                 {"TXT_RT_M", "4000", "LEFT AND RIGHT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        env.msgs.shown.clear();
        retype(f->box(c.box), QLatin1String(c.typed));
        retype(f->box("TXT_BD_LN"), "40");
        QTest::mouseClick(f->Command7, Qt::LeftButton);
        ASSERT_EQ(env.msgs.texts().size(), 2);
        EXPECT_TRUE(env.msgs.texts()[0].startsWith(QLatin1String(c.refusal))) << env.msgs.texts()[0].toStdString();
        EXPECT_EQ(env.msgs.last(), "DATA UPDATED SUCESSFULLY");
        EXPECT_EQ(env.scalar("SELECT DTPM FROM RPTSS").toDouble(), 400.0);
        EXPECT_EQ(env.scalar("SELECT DFTM FROM RPTSS").toDouble(), 400.0);
        EXPECT_EQ(env.scalar("SELECT DRTM FROM RPTSS").toDouble(), 300.0);
        EXPECT_EQ(app().Rpt.DFTM, 400.0f);
        EXPECT_EQ(env.scalar("SELECT DBDL FROM RPTSS").toDouble(), 40.0);
        retype(f->box(c.box), QString::number(env.scalar(QStringLiteral("SELECT %1 FROM RPTSS")
                                                               .arg(QLatin1String(c.box) == "TXT_BT_M"   ? "DFTM"
                                                                    : QLatin1String(c.box) == "TXT_TP_M" ? "DTPM"
                                                                                                          : "DRTM"))
                                                  .toDouble()));
    }
}

TEST(FRM_CONFO, EnterWalksTheChainToUpdateAndSaves)
{
    TestEnv env;
    auto* f = showActive<FRM_CONFO>();
    // The screen opens in the first box of its tab order.
    EXPECT_EQ(QApplication::focusWidget(), f->box("TXT_SC_R_YN"));

    QTest::mouseClick(f->box("TXT_TP_M"), Qt::LeftButton);
    EXPECT_EQ(backColor(f->box("TXT_TP_M")), QColor(255, 100, 100));
    for (int i = 0; i < 19; ++i)
        pressEnter();
    EXPECT_EQ(QApplication::focusWidget(), f->Command7);
    EXPECT_EQ(backColor(f->box("TXT_TP_M")), QColor(255, 255, 255));
    EXPECT_TRUE(env.msgs.texts().isEmpty());

    pressEnter();
    EXPECT_EQ(env.msgs.texts(), QStringList{"DATA UPDATED SUCESSFULLY"});
}

TEST(FRM_CONFO, BoxesOutsideTheChainIgnoreEnter)
{
    TestEnv env;
    auto* f = showActive<FRM_CONFO>();
    QTest::mouseClick(f->box("TXT_LOGO_FL"), Qt::LeftButton);
    pressEnter();
    EXPECT_EQ(QApplication::focusWidget(), f->box("TXT_LOGO_FL"));
    EXPECT_NE(backColor(f->box("TXT_LOGO_FL")), QColor(255, 100, 100));
}

TEST(FRM_CONFO, DischargeDetailsFollowTheSwitchAndAreSavedWhileHidden)
{
    TestEnv env;
    env.exec("UPDATE RPTSS SET D_DISCH_DET1 = NULL, D_DISCH_DET2 = 'BLOOD GROUP'");
    app().Rpt.D_DISCH_DET_SHOW = 0;
    auto* f = showActive<FRM_CONFO>();
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_EQ(f->box("TXT_DISCH_DT1")->text(), "");
    EXPECT_EQ(f->box("TXT_DISCH_DT2")->text(), "BLOOD GROUP");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.scalar("SELECT D_DISCH_DET1 FROM RPTSS").toString(), " ");
    EXPECT_EQ(env.scalar("SELECT D_DISCH_DET2 FROM RPTSS").toString(), "BLOOD GROUP");

    f->Unload();
    settle();
    app().Rpt.D_DISCH_DET_SHOW = 1;
    f = showActive<FRM_CONFO>();
    EXPECT_TRUE(f->Frame2->isVisible());
    retype(f->box("TXT_DISCH_DT3"), "ALLERGIES");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.scalar("SELECT D_DISCH_DET3 FROM RPTSS").toString(), "ALLERGIES");
}

TEST(FRM_CONFO, NothingWrittenSaysTheSettingsWereNotSaved)
{
    struct Fault
    {
        const char* what;
        const char* sql;
    };
    const Fault faults[] = {
        {"no settings row", "DELETE FROM RPTSS"},
        {"screen size row missing", "DELETE FROM SC"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        TestEnv env;
        env.exec(fault.sql);
        auto* f = showActive<FRM_CONFO>();
        const RptSettings inUse = app().Rpt;
        const ScreenSize screenInUse = app().Screen;
        retype(f->box("TXT_TP_M"), "777");
        retype(f->box("TXT_LOGO_FL"), "new-logo.png");
        retype(f->box("TXT_WTH"), "12345");
        QTest::mouseClick(f->Command7, Qt::LeftButton);
        ASSERT_EQ(env.msgs.texts().size(), 1);
        EXPECT_TRUE(env.msgs.last().startsWith("DATA NOT UPDATED: ")) << env.msgs.last().toStdString();
        // The settings row, when there is one, is left as it was.
        EXPECT_NE(env.scalar("SELECT DTPM FROM RPTSS").toString(), "777");
        // The values in use stay as they were: what was not saved is not used either.
        EXPECT_EQ(app().Rpt.DTPM, inUse.DTPM);
        EXPECT_EQ(app().Rpt.CP_LOGO_FL_NAME, inUse.CP_LOGO_FL_NAME);
        EXPECT_EQ(app().LogoFile, inUse.CP_LOGO_FL_NAME);
        EXPECT_EQ(app().Screen.width, screenInUse.width);
    }
}
