/*
 * Tests how the year store lists the FFYR records and loads one of them into the shared state that
 * app() returns. Each test makes its years with makeYear, blanks some columns through SQL, then
 * checks the list or the state. selectYear reports through error(), where an empty string means
 * success. The selecting tests load year 4 before year 5, so a value left over from year 4 would
 * show up.
 */
#include "common/firm/appstate.h"
#include "testenv.h"
#include "yeartest.h"
#include "years/year_store.h"

#include <gtest/gtest.h>

using namespace yeartest;

TEST(SelectYear, ListsLabelledYearsInCodeOrder)
{
    TestEnv env;
    // Inserted as 5, 3, 4, so a list in insertion order would fail the checks below.
    makeYear(env, 5, 2025);
    makeYear(env, 3, 2023);
    makeYear(env, 4, 2024);
    // Without a label year 4 has to drop out, leaving two of the three years.
    env.exec("UPDATE FFYR SET REMARKS = NULL WHERE YCODE = 4");
    const QList<years::YearEntry> list = years::listYears(env.db()).value();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].code, 3);
    EXPECT_EQ(list[0].label, labelOf(2023));
    EXPECT_EQ(list[1].code, 5);
}

TEST(SelectYear, SwitchesEveryYearAndCompanyValueTogether)
{
    TestEnv env;
    makeYear(env, 4, 2024, "OLD NAME");
    makeYear(env, 5, 2025, "NEW NAME");
    // The doubled quote is SQL escaping: the stored label is Year '25.
    env.exec("UPDATE FFYR SET CADD5 = NULL, COMP_LOGO = NULL, REMARKS = 'Year ''25' WHERE YCODE = 5");
    ASSERT_EQ(years::selectYear(env.db(), 4).error(), "");
    // Proves that the address line and logo were filled first; otherwise the empty values expected
    // for year 5 could just be initial ones.
    EXPECT_EQ(app().CompAdd5, "90000004");
    EXPECT_EQ(app().LogoFile, "logo4.png");
    EXPECT_EQ(app().Rpt.CP_LOGO_FL_NAME, "logo4.png");

    ASSERT_EQ(years::selectYear(env.db(), 5).error(), "");
    const AppState& a = app();
    EXPECT_EQ(a.YearCode, 5);
    EXPECT_EQ(a.Year1, 2025);
    EXPECT_EQ(a.Year2, 2026);
    EXPECT_EQ(a.YearStart, QDate(2025, 4, 1));
    EXPECT_EQ(a.YearEnd, QDate(2026, 3, 31));
    EXPECT_EQ(a.YearLabel, "Year '25");
    EXPECT_EQ(a.CompName, "NEW NAME");
    const QStringList lines{a.CompAdd2, a.CompAdd3, a.CompAdd4, a.CompAdd5, a.CompAdd6,
                            a.CompAdd7, a.CompAdd8, a.CompAdd9, a.CompAdd10};
    // The fourth entry is empty because CADD5 was set to NULL; the other entries end in, or
    // contain, the code 5 that makeYear put there.
    EXPECT_EQ(lines, (QStringList{"Road 5", "Town 5", "State 5", "", "y5@example.org", "PAN5", "GSTIN5", "BANK5",
                                  "TIN5"}));
    // An empty column gives an empty value, never the year before's.
    EXPECT_EQ(a.LogoFile, "");
    EXPECT_EQ(a.Rpt.CP_LOGO_FL_NAME, "");
    EXPECT_EQ(a.InvSeries, "S5/");
    EXPECT_TRUE(a.BillClause1.endsWith("favour of  NEW NAME"));
}

TEST(SelectYear, AnIncompleteOrMissingRecordChangesNothing)
{
    TestEnv env;
    makeYear(env, 4, 2024, "FOUR");
    makeYear(env, 5, 2025, "FIVE");
    env.exec("UPDATE FFYR SET FDATE1 = NULL WHERE YCODE = 5");
    ASSERT_EQ(years::selectYear(env.db(), 4).error(), "");
    EXPECT_EQ(years::selectYear(env.db(), 5).error(), "the record of financial year 5 has no FDATE1");
    EXPECT_EQ(years::selectYear(env.db(), 6).error(), "financial year 6 has no record");
    // Both refusals, for a missing date and for a missing row, must leave year 4 fully loaded.
    EXPECT_EQ(app().YearCode, 4);
    EXPECT_EQ(app().CompName, "FOUR");
    EXPECT_EQ(app().YearStart, QDate(2024, 4, 1));
}

TEST(SelectYear, ARecordTakenAsItStandsGivesEmptyValuesNeverThePreviousYears)
{
    TestEnv env;
    makeYear(env, 4, 2024, "FOUR");
    makeYear(env, 5, 2025, "FIVE");
    env.exec("UPDATE FFYR SET FDATE1 = NULL, YEAR2 = NULL, CADD3 = NULL, D_INV_SER = NULL WHERE YCODE = 5");
    ASSERT_EQ(years::selectYear(env.db(), 4).error(), "");
    // Taken accepts a record without FDATE1, which the default mode refuses in the test above.
    ASSERT_EQ(years::selectYear(env.db(), 5, years::Incomplete::Taken).error(), "");
    const AppState& a = app();
    EXPECT_EQ(a.YearCode, 5);
    EXPECT_EQ(a.CompName, "FIVE");
    EXPECT_EQ(a.Year1, 2025);
    // A NULL number reads as 0, a NULL date as an invalid QDate and a NULL text as an empty
    // string.
    EXPECT_EQ(a.Year2, 0);
    EXPECT_FALSE(a.YearStart.isValid());
    EXPECT_EQ(a.YearEnd, QDate(2026, 3, 31));
    EXPECT_EQ(a.CompAdd2, "Road 5");
    EXPECT_EQ(a.CompAdd3, "");
    EXPECT_EQ(a.InvSeries, "");
}
