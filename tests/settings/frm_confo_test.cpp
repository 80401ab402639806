#include "common/firm/appstate.h"
#include "formdriver.h"
#include "platform/forms/events.h"
#include "settings/frm_confo.h"
#include "testenv.h"
#include "workingyear.h"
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
    {"no margin", "TXT_TP_M", "0", "SELECT DTPM FROM RPTSS", "0", "0"},
    {"decimal fraction", "TXT_TP_M", "0.25", "SELECT DTPM FROM RPTSS", "0.25", "0.25"},
    {"decimal stored as its short text", "TXT_BD_LN", "0.1", "SELECT DBDL FROM RPTSS", "0.1", "0.1"},
    {"grouped digits read whole", "TXT_TP_M", "1,200", "SELECT DTPM FROM RPTSS", "1200", "1200"},
    {"whole number", "TXT_PG_LN", "72", "SELECT DTCU FROM RPTSS", "72", "72"},
    {"bill bottom margin", "TXT_OPD_BTm", "800", "SELECT D_OPD_BTM FROM RPTSS", "800", "800"},
    {"logo switch", "TXT_LOGO", "1", "SELECT D_LOGO_P FROM RPTSS", "1", "1"},
    {"blank text is one space", "TXT_CODE_YN", "", "SELECT PD_CODE_V_YN FROM RPTSS", " ", " "},
    {"text kept as typed", "TXT_FY_DT", " y ", "SELECT D_FY_DT FROM RPTSS", " y ", " y "},
    {"apostrophe in a heading", "TXT_DISCH_HD1", "PATIENT'S HISTORY", "SELECT D_DISCH_HD1 FROM RPTSS",
     "PATIENT'S HISTORY", "PATIENT'S HISTORY"},
    {"screen width into SC", "TXT_WTH", "15000", "SELECT s_WIDTH FROM SC", "15000", "15000"},
    {"screen height into SC", "TXT_H", "9000", "SELECT s_height FROM SC", "9000", "9000"},
};

// What UPDATE refuses of a box, and Enter in it too, in the same words; the seed row's
// values are in use.
struct Refused
{
const char* box;
const char* typed;
const char* stored; // SELECT of the box's stored value, which stays
QString refusal;
};
const Refused kRefused[] = {
    {"TXT_TP_M", "12abc", "SELECT DTPM FROM RPTSS", "TOP MARGINE \"12abc\" IS NOT A NUMBER"},
    {"TXT_TP_M", "abc", "SELECT DTPM FROM RPTSS", "TOP MARGINE \"abc\" IS NOT A NUMBER"},
    {"TXT_BT_M", "99999999999999999999", "SELECT DFTM FROM RPTSS",
     "BOTTOM MARGINE \"99999999999999999999\" IS TOO LARGE A NUMBER FOR THIS PROGRAM"},
    {"TXT_LF_M", "9999999999999.99", "SELECT DLFM FROM RPTSS",
     "LEFT MARGINE \"9999999999999.99\" IS TOO LARGE A NUMBER FOR THIS PROGRAM"},
    {"TXT_LF_M", "50000", "SELECT DLFM FROM RPTSS",
     "LEFT MARGINE \"50000\" AND RIGHT MARGINE \"400\" MUST BE 0 OR MORE AND TOGETHER NOT ABOVE 4195: THE MARGINS IN USE ARE KEPT"},
    // An emptied figure box is refused, and keeps the value in use.
    {"TXT_TP_M", "", "SELECT DTPM FROM RPTSS", "TOP MARGINE IS EMPTY: TYPE ITS NUMBER (0 FOR NONE)"},
    {"TXT_LOGO_H", " ", "SELECT D_LOGO_HT FROM RPTSS", "HEIGHT IS EMPTY: TYPE ITS NUMBER (0 FOR NONE)"},
    // A page's line count: whole, and no more lines than a body holds.
    {"TXT_PG_LN", "2.5", "SELECT DTCU FROM RPTSS", "PAGE LENGTH MUST BE A WHOLE NUMBER FROM 0 TO 500: \"2.5\" WAS NOT TAKEN"},
    {"TXT_PG_LN", "-5", "SELECT DTCU FROM RPTSS", "PAGE LENGTH MUST BE A WHOLE NUMBER FROM 0 TO 500: \"-5\" WAS NOT TAKEN"},
    {"TXT_PG_LN", "501", "SELECT DTCU FROM RPTSS", "PAGE LENGTH MUST BE A WHOLE NUMBER FROM 0 TO 500: \"501\" WAS NOT TAKEN"},
    {"TXT_PG_LN", "", "SELECT DTCU FROM RPTSS", "PAGE LENGTH IS EMPTY: TYPE ITS NUMBER (0 FOR NONE)"},
    {"TXT_TP_M", "1e3", "SELECT DTPM FROM RPTSS", "TOP MARGINE \"1e3\" IS NOT A NUMBER"},
    {"TXT_LOGO_TOP", "-5", "SELECT D_LOGO_TOP FROM RPTSS", "TOP CANNOT BE BELOW 0: \"-5\" WAS NOT TAKEN"},
    {"TXT_OPD_BTm", "50000", "SELECT D_OPD_BTM FROM RPTSS",
     "OPD BOTTOM MARJIN \"50000\" IS NOT A WHOLE NUMBER FROM -32768 TO 32767"},
    {"TXT_OPD_BTm", "30000", "SELECT D_OPD_BTM FROM RPTSS",
     "TOP MARGINE \"400\" AND OPD BOTTOM MARJIN \"30000\" MUST BE 0 OR MORE AND TOGETHER NOT ABOVE 5953: THE MARGINS IN USE ARE KEPT"},
    {"TXT_IPD_BTM", "-5", "SELECT D_IPD_BTM FROM RPTSS",
     "TOP MARGINE \"400\" AND IPD BOTTOM MARJIN \"-5\" MUST BE 0 OR MORE AND TOGETHER NOT ABOVE 5953: THE MARGINS IN USE ARE KEPT"},
    {"TXT_BT_M", "5600", "SELECT DFTM FROM RPTSS",
     "TOP MARGINE \"400\" AND BOTTOM MARGINE \"5600\" MUST BE 0 OR MORE AND TOGETHER NOT ABOVE 5953: THE MARGINS IN USE ARE KEPT"},
    {"TXT_RT_M", "4000", "SELECT DRTM FROM RPTSS",
     "LEFT MARGINE \"400\" AND RIGHT MARGINE \"4000\" MUST BE 0 OR MORE AND TOGETHER NOT ABOVE 4195: THE MARGINS IN USE ARE KEPT"},
    {"TXT_BD_LN", "100000000", "SELECT DBDL FROM RPTSS", "BODY LINES MUST BE FROM 0 TO 500: \"100000000\" WAS NOT TAKEN"},
    {"TXT_BD_LN", "-5", "SELECT DBDL FROM RPTSS", "BODY LINES MUST BE FROM 0 TO 500: \"-5\" WAS NOT TAKEN"},
    {"TXT_RPT_NO", "", "SELECT RPT_NO FROM RPTSS", " REPORT NO MUST BE > ZERO"},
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
    storeInYearRecord({{"COMP_LOGO", "year-logo.png"}});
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

// A box is read exactly or refused naming the box and the text: the box shows the value
// in use again, the keyboard goes to it, nothing is saved (BODY LINES typed beside it is
// not stored either) and no success message follows. Margins, the OPD and IPD bill
// bottom margins with them, are refused when they leave no room on the smallest page.
TEST(FRM_CONFO, ABoxNotReadExactlyOrAMarginWithoutRoomIsRefusedAndNothingIsSaved)
{
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        TestEnv env;
        auto* f = showActive<FRM_CONFO>();
        const QString inUse = f->box(c.box)->text();
        const QVariant stored = env.scalar(c.stored);
        const QString other = QLatin1String(c.box) == "TXT_BD_LN" ? "TXT_LOGO_H" : "TXT_BD_LN";
        const QVariant otherStored = env.scalar(other == "TXT_BD_LN" ? "SELECT DBDL FROM RPTSS" : "SELECT D_LOGO_HT FROM RPTSS");
        retype(f->box(c.box), QLatin1String(c.typed));
        retype(f->box(other), "40");
        QTest::mouseClick(f->Command7, Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts(), QStringList{c.refusal});
        EXPECT_EQ(f->box(c.box)->text(), inUse) << "the box shows the value in use";
        EXPECT_TRUE(f->box(c.box)->hasFocus());
        EXPECT_EQ(env.scalar(c.stored), stored);
        EXPECT_EQ(env.scalar(other == "TXT_BD_LN" ? "SELECT DBDL FROM RPTSS" : "SELECT D_LOGO_HT FROM RPTSS"),
                  otherStored);
        // Corrected, the next UPDATE saves the box typed beside it.
        QTest::mouseClick(f->Command7, Qt::LeftButton);
        EXPECT_EQ(env.msgs.last(), "DATA UPDATED SUCESSFULLY");
        EXPECT_EQ(env.scalar(other == "TXT_BD_LN" ? "SELECT DBDL FROM RPTSS" : "SELECT D_LOGO_HT FROM RPTSS").toInt(), 40);
        f->Unload();
        settle();
    }
}

// Enter in a figure box refuses what UPDATE refuses of it, in the same words, at the
// box: the keyboard and the typed text stay, nothing is saved; a figure it holds moves on.
TEST(FRM_CONFO, EnterInAFigureBoxRefusesAtTheBoxWhatUpdateWouldRefuse)
{
    TestEnv env;
    auto* f = showActive<FRM_CONFO>();
    const QStringList inUse = [&] {
        QStringList shown;
        for (const Refused& c : kRefused)
            shown << f->box(c.box)->text();
        return shown;
    }();
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        const QVariant stored = env.scalar(c.stored);
        env.msgs.clear();
        QLineEdit* box = f->box(c.box);
        QTest::mouseClick(box, Qt::LeftButton);
        retype(box, QLatin1String(c.typed));
        pressEnter();
        EXPECT_EQ(env.msgs.texts(), QStringList{c.refusal});
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text(), QLatin1String(c.typed));
        EXPECT_EQ(env.scalar(c.stored), stored);
        // Back to its value, the box takes Enter again without a word.
        retype(box, inUse[int(&c - kRefused)]);
    }
    const std::pair<const char*, const char*> moved[] = {{"TXT_PG_LN", "72"}, {"TXT_LF_M", "0.5"}, {"TXT_BD_LN", "0"}};
    for (const auto& [name, typed] : moved) {
        SCOPED_TRACE(name);
        env.msgs.clear();
        QTest::mouseClick(f->box(name), Qt::LeftButton);
        retype(f->box(name), QLatin1String(typed));
        pressEnter();
        EXPECT_TRUE(env.msgs.texts().isEmpty());
        EXPECT_NE(QApplication::focusWidget(), f->box(name));
    }
}

// Every setting is reached by Enter, as the clerk reads the screen: from the first box,
// where the screen opens, down each column (the logo frame and the discharge headings
// and details included) to UPDATE after the last; a hidden detail frame is passed over.
TEST(FRM_CONFO, EnterWalksEverySettingInReadingOrderToUpdateAndSaves)
{
    const QStringList columns{"TXT_TP_M",  "TXT_BT_M",     "TXT_LF_M",     "TXT_RT_M",      "TXT_BD_LN",
                              "TXT_PG_LN", "TXT_MAX_IT_LN", "TXT_LOGO",    "TXT_CODE_YN",   "TXT_LN_H",
                              "TXT_RPT_NO", "TXT_SD_P_YN", "TXT_SC_R_YN",  "TXT_WTH",       "TXT_H",
                              "TXT_C_LK",  "TXT_PR_L_YN",  "TXT_POS_YN",   "TXT_FY_DT",     "TXT_LOGO_FL",
                              "TXT_BG_FL", "TXT_LOGO_TOP", "TXT_LOGO_H",   "TXT_LOGO_W",    "TXT_LOGO_L",
                              "TXT_PRINT_PLAIN", "TXT_OPD_BTm", "TXT_IPD_BTM", "TXT_DISCH_HD1", "TXT_DISCH_HD2",
                              "TXT_DISCH_HD3", "TXT_DISCH_HD4", "TXT_DISCH_HD5"};
    const QStringList details{"TXT_DISCH_DT1", "TXT_DISCH_DT2", "TXT_DISCH_DT3", "TXT_DISCH_DT4", "TXT_DISCH_DT5"};
    for (const int shown : {0, 1}) {
        SCOPED_TRACE(shown ? "details shown" : "details hidden");
        TestEnv env;
        env.useSettings({{"D_DISCH_DET_SHOW", shown}});
        auto* f = showActive<FRM_CONFO>();
        const QStringList expected = shown ? columns + details : columns;
        QStringList walked;
        for (int i = 0; i < expected.size() && QApplication::focusWidget(); ++i) {
            QWidget* at = QApplication::focusWidget();
            walked << at->objectName();
            if (i == 1) {
                EXPECT_EQ(backColor(at), QColor(255, 100, 100));
            }
            pressEnter();
            if (i == 1) {
                EXPECT_EQ(backColor(at), QColor(255, 255, 255));
            }
        }
        EXPECT_EQ(walked, expected);
        EXPECT_EQ(QApplication::focusWidget(), f->Command7);
        EXPECT_TRUE(env.msgs.texts().isEmpty());

        pressEnter();
        EXPECT_EQ(env.msgs.texts(), QStringList{"DATA UPDATED SUCESSFULLY"});
    }
}

TEST(FRM_CONFO, DischargeDetailsFollowTheSwitchAndAreSavedWhileHidden)
{
    TestEnv env;
    env.exec("UPDATE RPTSS SET D_DISCH_DET1 = NULL, D_DISCH_DET2 = 'BLOOD GROUP'");
    env.useSettings({{"D_DISCH_DET_SHOW", 0}});
    auto* f = showActive<FRM_CONFO>();
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_EQ(f->box("TXT_DISCH_DT1")->text(), "");
    EXPECT_EQ(f->box("TXT_DISCH_DT2")->text(), "BLOOD GROUP");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.scalar("SELECT D_DISCH_DET1 FROM RPTSS").toString(), " ");
    EXPECT_EQ(env.scalar("SELECT D_DISCH_DET2 FROM RPTSS").toString(), "BLOOD GROUP");

    f->Unload();
    settle();
    env.useSettings({{"D_DISCH_DET_SHOW", 1}});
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
