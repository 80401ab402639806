/*
 * Clears ticked groups of tables for one year and counts rows to see that nothing else was
 * touched. The three flags choose account, product and transaction tables through clearedTables(),
 * and clearYear() empties those under the given code within the caller's transaction. The
 * transactions group also sets the bill numbers in BILLG to zero, a table that carries no year
 * code. A failure must undo the clearing as a whole but leave the caller's earlier work in place.
 */
#include "common/firm/appstate.h"
#include "db/schema.h"
#include "db/sql.h"
#include "testenv.h"
#include "yeartest.h"
#include "years/year_store.h"

#include <gtest/gtest.h>

using namespace yeartest;

namespace {

const QStringList kAccount{"ACCOUNT"};
const QStringList kProduct{"SCHEEM", "FCAT", "FEEN", "SUBM", "FEED"};
// These belong to no group. They are filled and counted too, so a clearing that reaches too far is
// noticed.
const QStringList kUntouched{"CCAT", "SAMPS", "SC", "KOT", "PAY", "PURCHASE", "BILL_INFO"};

QStringList allGroups()
{
    return years::clearedTables({true, true, true});
}

// One row in every table a group empties and in the ones no group touches, for a year
// (a story table's row is keyed by its act and place).
void fillYear(TestEnv& env, int code)
{
    for (const QString& base : allGroups() + kUntouched)
        addRow(env, code, base, base.startsWith(QLatin1String("STORY_")) ? QVariantList{1, 0} : QVariantList{1});
}

} // namespace

TEST(ClearYear, EmptiesTheTickedGroupsOfTheTypedYearOnly)
{
    const struct
    {
        const char* name;
        years::ClearGroups groups;
    } cases[] = {{"account", {true, false, false}},
                 {"product", {false, true, false}},
                 {"transactions", {false, false, true}},
                 {"all three", {true, true, true}}};
    for (const auto& c : cases) {
        TestEnv env;
        makeYear(env, 3, 2023);
        makeYear(env, 4, 2024);
        fillYear(env, 3);
        fillYear(env, 4);
        // Two of the three numbers are not zero, so a reset changes two rows, and the sum before
        // it is 52.
        fillBillg(env, {0, 12, 40});
        // The working year is 4 while year 3 is cleared: the code passed in decides, not the year
        // selected.
        EXPECT_EQ(years::selectYear(env.db(), 4).error(), "");

        const QStringList cleared = years::clearedTables(c.groups);
        const Status r = committed(env, [&](db::Tx& tx) { return years::clearYear(tx, 3, c.groups, Supervisor); });
        ASSERT_EQ(r.error(), "") << c.name;
        const int billgReset = c.groups.transactions ? 2 : 0;
        // Each table holds one row, so the count is the number of tables plus the BILLG rows
        // changed. Account alone gives 1, product 5, transactions 39 + 2 = 41, all three 45 + 2 =
        // 47.
        EXPECT_EQ(r.rows(), cleared.size() + billgReset) << c.name;
        for (const QString& base : allGroups() + kUntouched) {
            EXPECT_EQ(env.count("3" + base), cleared.contains(base) ? 0 : 1) << c.name << " " << base.toStdString();
            EXPECT_EQ(env.count("4" + base), 1) << c.name << " " << base.toStdString();
        }
        EXPECT_EQ(env.scalar("SELECT SUM(BILL_NO) FROM BILLG").toInt(), c.groups.transactions ? 0 : 52) << c.name;
        EXPECT_EQ(app().YearCode, 4) << c.name;
    }
}

TEST(ClearYear, GroupsHoldTheirTablesInOrder)
{
    EXPECT_EQ(years::clearedTables({true, false, false}), kAccount);
    EXPECT_EQ(years::clearedTables({false, true, false}), kProduct);
    const QStringList all = allGroups();
    EXPECT_EQ(all.size(), 1 + 5 + 25 + 14);
    // One account table, five product tables and the next 25 fill indexes 0 to 30, so DOC_STORY
    // closes that block and the last 14 follow it.
    EXPECT_EQ(all[30], "DOC_STORY");
    EXPECT_EQ(all.last(), "STORY_FIXED_DSRR");
    // A misspelt name would otherwise come to light only when a clearing fails on it.
    for (const QString& base : all)
        EXPECT_NE(schema::yearTable(base), nullptr) << base.toStdString();
}

TEST(ClearYear, NothingToClearIsToldApart)
{
    TestEnv env;
    makeYear(env, 4, 2024);
    fillBillg(env, {0});
    EXPECT_EQ(committed(env, [&](db::Tx& tx) { return years::clearYear(tx, 4, {}, Supervisor); }).rows(), 0);
    // Every group is ticked, but the tables are empty and the one bill number is already 0. The
    // result is a success with 0 rows, which a caller can tell from a failure by the empty error.
    const Status empty = committed(env, [&](db::Tx& tx) { return years::clearYear(tx, 4, {true, true, true}, Supervisor); });
    EXPECT_EQ(empty.error(), "");
    EXPECT_EQ(empty.rows(), 0);
}

TEST(ClearYear, AMissingTableClearsNothing)
{
    TestEnv env;
    makeYear(env, 4, 2024);
    fillYear(env, 4);
    fillBillg(env, {9});
    env.exec("DROP TABLE \"4LEDGER\"");
    const Status r = committed(env, [&](db::Tx& tx) { return years::clearYear(tx, 4, {true, true, true}, Supervisor); });
    EXPECT_TRUE(r.error().startsWith("4LEDGER: ")) << r.error().toStdString();
    // ACCOUNT heads the list of tables and LEDGER comes after it, so a row still here shows that
    // the failure left no partial clearing.
    EXPECT_EQ(env.count("4ACCOUNT"), 1);
    EXPECT_EQ(env.count("4AGEN"), 1);
    EXPECT_EQ(env.scalar("SELECT BILL_NO FROM BILLG").toInt(), 9);

    // An empty year box gives code 0, whose tables do not exist.
    EXPECT_FALSE(committed(env, [&](db::Tx& tx) { return years::clearYear(tx, 0, {true, false, false}, Supervisor); }).ok());
}

TEST(ClearYear, AFailedClearingTakesBackItsOwnWorkOnlyAndCommitsNothing)
{
    TestEnv env;
    makeYear(env, 4, 2024);
    fillYear(env, 4);
    fillBillg(env, {9});
    env.exec("DROP TABLE \"4LEDGER\"");
    {
        db::Tx tx(env.db());
        // Work of the caller's own, done before the clearing in the same transaction.
        ASSERT_TRUE(db::insert(tx, db::TableRef::fixed("BILLG"), {{"BILL_NO", 5}}).ok());
        EXPECT_FALSE(years::clearYear(tx, 4, {true, true, true}, Supervisor).ok());
        // The caller's own work before the clearing is still there to commit.
        ASSERT_TRUE(tx.commit().ok());
    }
    EXPECT_EQ(env.count("4ACCOUNT"), 1);
    EXPECT_EQ(env.count("4AGEN"), 1);
    // The sum is 9 + 5: the stored number was not reset and the caller's row was committed. Losing
    // the caller's row would give 9.
    EXPECT_EQ(env.scalar("SELECT SUM(BILL_NO) FROM BILLG").toInt(), 14);
}
