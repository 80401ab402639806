/*
 * Checks how years::loadCompany and years::saveCompany read and write one year's row of FFYR. Each
 * test sets up its own TestEnv, makes the year with makeYear, and saves inside a transaction run
 * by committed(). The results are then compared in the row itself and, after years::selectYear, in
 * the shared app() state.
 */
#include "common/firm/appstate.h"
#include "testenv.h"
#include "yeartest.h"
#include "years/year_store.h"

#include <gtest/gtest.h>

using namespace yeartest;

TEST(CompanyStore, NullColumnsLoadAsTheScreenShowsThem)
{
    TestEnv env;
    makeYear(env, 4, 2024);
    // Nulls do not load alike: COMP_N and CADD3 come back as empty texts, COMP_LOGO and D_INV_SER
    // as a single blank.
    env.exec("UPDATE FFYR SET COMP_N = NULL, CADD3 = NULL, COMP_LOGO = NULL, D_INV_SER = NULL WHERE YCODE = 4");
    const auto loaded = years::loadCompany(env.db(), 4);
    ASSERT_TRUE(loaded.ok()) << loaded.error().toStdString();
    const auto& d = *loaded;
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->COMP_N, "");
    EXPECT_EQ(d->REMARKS, labelOf(2024));
    EXPECT_EQ(d->CADD2, "Road 4");
    EXPECT_EQ(d->CADD3, "");
    EXPECT_EQ(d->COMP_LOGO, " ");
    EXPECT_EQ(d->D_INV_SER, " ");
    // A year without a row is no failure: the result is ok and holds an empty optional, so a
    // caller has to test both.
    const auto none = years::loadCompany(env.db(), 7);
    EXPECT_TRUE(none.ok());
    EXPECT_FALSE(none->has_value());
}

TEST(CompanyStore, SaveWritesTheTextsAsTypedAndReadsThemBack)
{
    TestEnv env;
    makeYear(env, 4, 2024, "OLD");
    // The program's start sets the GST mode and opens in the only year.
    env.startProgram();
    ASSERT_EQ(app().YearCode, 4);
    // The texts are matched to fields by position: the third is CADD2, the seventh CADD6, the last
    // D_INV_SER. The apostrophes would end an SQL literal early if they were pasted in unescaped.
    const years::CompanyDetails typed{"D'SOUZA CLINIC", "FY '24", "1 O'Brien St", " ", "Kochi", "98470", " ",
                                      "PAN", "32ABC", "SBI", "TIN", "clinic.png", "DS/"};
    // The second round saves the same texts over themselves and must still report one row, so that
    // 0 rows can mean the year has no record.
    for (int round = 0; round < 2; ++round) {
        const Status r = committed(env, [&](db::Tx& tx) { return years::saveCompany(tx, 4, typed); });
        ASSERT_EQ(r.error(), "");
        EXPECT_EQ(r.rows(), 1);
        ASSERT_EQ(years::selectYear(env.db(), 4, years::Incomplete::Taken).error(), "");
        // A failed read becomes an empty optional here, so the next check catches both a failure
        // and a missing row.
        const std::optional<years::CompanyDetails> back = years::loadCompany(env.db(), 4).valueOr({});
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->COMP_N, "D'SOUZA CLINIC");
        EXPECT_EQ(back->REMARKS, "FY '24");
        EXPECT_EQ(back->CADD2, "1 O'Brien St");
        EXPECT_EQ(back->CADD6, " ");
        EXPECT_EQ(back->D_INV_SER, "DS/");
    }
    const AppState& a = app();
    EXPECT_EQ(a.YearCode, 4);
    EXPECT_EQ(a.CompName, "D'SOUZA CLINIC");
    EXPECT_EQ(a.YearLabel, "FY '24");
    EXPECT_EQ(a.CompAdd2, "1 O'Brien St");
    EXPECT_EQ(a.CompAdd4, "Kochi");
    EXPECT_EQ(a.CompAdd6, " ");
    EXPECT_EQ(a.CompAdd10, "TIN");
    EXPECT_EQ(a.LogoFile, "clinic.png");
    EXPECT_EQ(a.Rpt.CP_LOGO_FL_NAME, "clinic.png");
    EXPECT_EQ(a.InvSeries, "DS/");
    EXPECT_EQ(a.TaxIdLabel, "GSTIN NO.");
    // The clause carries the company's name, so a rename has to reach it as well.
    EXPECT_TRUE(a.BillClause1.endsWith("favour of  D'SOUZA CLINIC"));
    EXPECT_EQ(a.YearStart, QDate(2024, 4, 1));
}

TEST(CompanyStore, AYearWithoutARecordSavesNothing)
{
    TestEnv env;
    makeYear(env, 4, 2024, "FOUR");
    ASSERT_EQ(years::selectYear(env.db(), 4).error(), "");
    // Saving to year 6 adds no row. It ends without an error, and rows() being 0 is the only sign
    // in the status that nothing was stored.
    const Status r = committed(
        env, [&](db::Tx& tx) { return years::saveCompany(tx, 6, {"OTHER", "X", "", "", "", "", "", "", "", "", "", "", ""}); });
    EXPECT_EQ(r.error(), "");
    EXPECT_EQ(r.rows(), 0);
    EXPECT_EQ(app().CompName, "FOUR");
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM FFYR WHERE COMP_N = 'OTHER'").toInt(), 0);
}

// A record without the company's name or the year's label would print every bill of the
// year without them: the store refuses either, whoever calls it, and writes nothing.
// Blanks are the clerk's text and are kept, as the screen keeps them.
TEST(CompanyStore, AnEmptyNameOrYearLabelIsRefusedAndNothingIsWritten)
{
    TestEnv env;
    makeYear(env, 4, 2024, "CITY HOSPITAL");
    const years::CompanyDetails whole{"D'SOUZA CLINIC", "FY '24", "", "", "", "", "", "", "", "", "", "", ""};
    const QStringList columns{"YCODE", "COMP_N", "REMARKS", "CADD2", "CADD10", "D_INV_SER"};
    // Taken once before the loop, so a write by one case also shows in the cases after it.
    const QList<QStringList> before = tableRows(env.db(), "FFYR", columns);
    // When both texts are empty the name is the one reported, so a refusal gives one reason.
    const struct
    {
        QString name, label, said;
        int reason;
    } cases[] = {
        {"", "FY '24", "COMPANY NAME IS BLANK", years::RefusedNameBlank},
        {"D'SOUZA CLINIC", "", "FINANCIAL YEAR IS BLANK", years::RefusedYearLabelBlank},
        {"", "", "COMPANY NAME IS BLANK", years::RefusedNameBlank},
        // A text of blanks is as blank as an empty one: every print would show nothing.
        {"   ", "FY '24", "COMPANY NAME IS BLANK", years::RefusedNameBlank},
        {"D'SOUZA CLINIC", " \t ", "FINANCIAL YEAR IS BLANK", years::RefusedYearLabelBlank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        years::CompanyDetails d = whole;
        d.COMP_N = c.name;
        d.REMARKS = c.label;
        const Status r = committed(env, [&](db::Tx& tx) { return years::saveCompany(tx, 4, d); });
        EXPECT_TRUE(r.isRefusal());
        EXPECT_EQ(r.error(), c.said);
        EXPECT_EQ(r.reason(), c.reason);
        EXPECT_EQ(tableRows(env.db(), "FFYR", columns), before);
    }
    // Blanks around a real name do not make it blank. This save also shows that the other empty
    // texts in the record are accepted, so the refusals above came from the name or label alone.
    years::CompanyDetails padded = whole;
    padded.COMP_N = " D'SOUZA CLINIC ";
    EXPECT_EQ(committed(env, [&](db::Tx& tx) { return years::saveCompany(tx, 4, padded); }).rows(), 1);
}
