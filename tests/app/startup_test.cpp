/*
 * Checks how the program-wide values behind app() are filled from the database. The tests that
 * load them first put rows into a TestEnv database, then call loadProgramValues and read app(), so
 * the rows must be in place before that call. The last test needs no database and works on the
 * application names Qt holds for the whole process.
 */
#include "app/startup.h"
#include "common/firm/appstate.h"
#include "testenv.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {
// The code also sets the dates: 5 gives a year from 2025-04-01 to 2026-03-31.
void addYear(TestEnv& env, int code, const QString& label, const QString& name)
{
    env.exec("INSERT INTO FFYR (YCODE, YEAR1, YEAR2, FDATE1, FDATE2, REMARKS, COMP_N, CADD2) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
             {code, 2020 + code, 2021 + code, QStringLiteral("%1-04-01").arg(2020 + code),
              QStringLiteral("%1-03-31").arg(2021 + code), label, name, "Main Road"});
}
} // namespace

// Of codes 1, 2 and 5 the row with 5 wins, and ytName puts that code before the table name. The
// firm's name keeps its outer blanks, while the bill clause ends without the trailing one.
TEST(Startup, WorkingYearIsTheHighestCode)
{
    TestEnv env;
    addYear(env, 1, "YEAR ONE", "A");
    addYear(env, 2, "YEAR TWO", "B");
    addYear(env, 5, "YEAR FIVE", " City Hospital ");
    startup::loadProgramValues(env.db());
    EXPECT_EQ(app().YearCode, 5);
    EXPECT_EQ(app().YearLabel, "YEAR FIVE");
    EXPECT_EQ(app().YearStart, QDate(2025, 4, 1));
    EXPECT_EQ(app().YearEnd, QDate(2026, 3, 31));
    EXPECT_EQ(app().CompName, " City Hospital ");
    EXPECT_TRUE(app().BillClause1.endsWith("favour of  City Hospital"));
    EXPECT_EQ(app().TaxIdLabel, "GSTIN NO.");
    EXPECT_EQ(ytName("LEDGER"), "5LEDGER");
}

// With no year row the tax label and the bill clause stay empty, but the firm's name still has a
// text.
TEST(Startup, EmptyYearTableKeepsDefaults)
{
    TestEnv env;
    startup::loadProgramValues(env.db());
    EXPECT_EQ(app().YearCode, 0);
    EXPECT_TRUE(app().TaxIdLabel.isEmpty());
    EXPECT_TRUE(app().BillClause1.isEmpty());
    EXPECT_FALSE(app().CompName.isEmpty());
    EXPECT_EQ(app().CompAdd8, " Account No : ");
}

TEST(Startup, SettingsAndScreenRowsLoad)
{
    TestEnv env;
    // A NULL heading must read as empty text, while D_DISCH_HD1, left alone here, shows its seeded
    // value.
    env.exec("UPDATE RPTSS SET D_DISCH_HD3 = NULL, D_FY_DT = 'Y', DSTOOL = -1");
    env.exec("UPDATE SC SET s_height = 9000, s_WIDTH = 15000, s_top = 10, s_left = 20");
    startup::loadProgramValues(env.db());
    EXPECT_EQ(app().Rpt.D_DISCH_HD3, "");
    EXPECT_EQ(app().Rpt.D_DISCH_HD1, "DIAGNOSIS");
    EXPECT_EQ(app().Rpt.D_FY_DT, "Y");
    EXPECT_EQ(app().LogoFile, app().Rpt.CP_LOGO_FL_NAME);
    EXPECT_EQ(app().Rpt.DSTOOL, -1);
    EXPECT_EQ(app().Screen.height, 9000);
    EXPECT_EQ(app().Screen.width, 15000);
    EXPECT_EQ(app().Screen.top, 10);
    EXPECT_EQ(app().Screen.left, 20);
}

TEST(Startup, TheApplicationHasNoDisplayNameThatTheWindowSystemWouldAppendToCaptions)
{
    // Both names outlast the test, so they are kept here and put back at the end. The checks are
    // EXPECTs, which let the restoring lines run even after a failure.
    const QString name = QCoreApplication::applicationName();
    const QString organisation = QCoreApplication::organizationName();
    startup::nameApplication();
    EXPECT_EQ(QCoreApplication::applicationName(), "HospitalDesk");
    // Without a display name of its own the application's display name follows its name.
    QCoreApplication::setApplicationName("renamed");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "renamed");
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setOrganizationName(organisation);
}
