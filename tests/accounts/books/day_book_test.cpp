// The day book: each group's net of the period's postings, and the account balances of
// every account and of one group up to the period's end.
#include "accounts/books/day_book.h"
#include "db/database.h"
#include "../ledgerenv.h"

using accounts::TrialLine;
using accounts::TrialSide;

namespace {

constexpr TrialSide DbDr = TrialSide::Debit;
constexpr TrialSide DbCr = TrialSide::Credit;

const accounts::LedgerPeriod dayBookJune{QDate(2024, 6, 1), QDate(2024, 6, 30)};

} // namespace

class DayBookByGroup : public ::testing::Test
{
protected:
    LedgerEnv env;
    void SetUp() override
    {
        env.account("Anil", "Sundry Debtors", 5000, "D"); // openings never enter
        env.account("CASH", "Cash in Hands", 800, "D");
        env.account("O'Neil & Co", "Sundry Creditors");
        env.account("Fees", "Income(Indirect)");
        // Groups are stamped from the accounts, so these stored groups are stale.
        env.post({"2024-05-31", "Anil", 999, 0, "x"});            // the day before the start
        env.post({"2024-06-01", "Anil", 1200.5, 0, "x"});         // the start date
        env.post({"2024-06-30", "Fees", 0, 1200.5, "x"});         // the end date
        env.post({"2024-07-01", "CASH", 77, 0, "x"});             // the day after the end
        env.post({"2024-06-10", "O'Neil & Co", 300, 300, "x"});   // equal sums
        env.post({"2024-06-15", "Stray", 40, 0, "Bank Accounts"}); // no account in that group
    }
};

TEST_F(DayBookByGroup, CountsOnlyThePeriodsPostingsUnderEachAccountsGroup)
{
    const auto db = accounts::stampAndDayBookByGroup(db::data(), AccountsEnv::Year, dayBookJune);
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    // Cash in Hands has only a posting after the end, Sundry Creditors equal sums, Bank
    // Accounts no account: none takes a row, and the rows run on without a gap.
    EXPECT_EQ(db->lines, (QList<TrialLine>{{"Income(Indirect)", {1200.5, DbCr}}, {"Sundry Debtors", {1200.5, DbDr}}}));
    EXPECT_DOUBLE_EQ(db->debitTotal, 1200.5);
    EXPECT_DOUBLE_EQ(db->creditTotal, 1200.5);
    EXPECT_FALSE(db->hasDifference());
}

TEST_F(DayBookByGroup, AnAccountMovedToAnotherGroupTakesItsPostingsAlongAndTheDifferenceIsPlaced)
{
    env.exec(QStringLiteral("UPDATE %1 SET AC_GROUP = 'Cash in Hands' WHERE NAME = 'Fees'").arg(AccountsEnv::yt("ACCOUNT")));
    env.post({"2024-06-20", "CASH", 0, 0.01, "x"});
    const auto db = accounts::stampAndDayBookByGroup(db::data(), AccountsEnv::Year, dayBookJune);
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    // Income(Indirect) keeps no account, so it has no row.
    EXPECT_EQ(db->lines, (QList<TrialLine>{{"Cash in Hands", {1200.51, DbCr}}, {"Sundry Debtors", {1200.5, DbDr}}}));
    ASSERT_TRUE(db->hasDifference()); // a single paisa
    EXPECT_DOUBLE_EQ(db->difference(), 0.01);
    EXPECT_EQ(db->differenceSide(), DbDr); // in the smaller total's column
    EXPECT_DOUBLE_EQ(db->debitLabel(), 1200.51);
}

TEST_F(DayBookByGroup, APeriodWithoutPostingsOrTurnedRoundListsNothing)
{
    for (const accounts::LedgerPeriod p : {accounts::LedgerPeriod{QDate(2024, 8, 1), QDate(2024, 8, 31)},
                                           accounts::LedgerPeriod{QDate(2024, 6, 30), QDate(2024, 6, 1)}}) {
        const auto db = accounts::stampAndDayBookByGroup(db::data(), AccountsEnv::Year, p);
        ASSERT_TRUE(db.ok());
        EXPECT_TRUE(db->lines.isEmpty());
        EXPECT_DOUBLE_EQ(db->debitTotal, 0);
        EXPECT_FALSE(db->hasDifference());
    }
}

class DayBookBalances : public ::testing::Test
{
protected:
    LedgerEnv env;
};

TEST_F(DayBookBalances, EveryAccountsBalanceUpToTheEndOnItsSide)
{
    env.account("A debit opening", "Sundry Debtors", 100, "D");
    env.post({"2024-06-10", "A debit opening", 0, 300});
    env.account("B credit opening", "Sundry Creditors", 500, "C");
    env.post({"2024-04-02", "B credit opening", 0, 200}); // before the start: counts
    env.account("C credit, debits", "Sundry Creditors", 500, "C");
    env.post({"2024-06-30", "C credit, debits", 200, 0});
    env.account("D cancelled out", "Sundry Debtors", 100, "D");
    env.post({"2024-06-01", "D cancelled out", 0, 100});
    env.account("E odd side", "Sundry Debtors", 900, "x"); // the opening is 0
    env.post({"2024-06-05", "E odd side", 40, 0});
    env.account("F no opening", "Sundry Debtors", QVariant(), "D"); // an empty OP_BAL is 0
    env.post({"2024-06-05", "F no opening", 0, 60});
    env.post({"2024-07-01", "F no opening", 1000, 0}); // after the end: left out

    const auto tb = accounts::dayBookAccountBalances(db::data(), AccountsEnv::Year, dayBookJune);
    ASSERT_TRUE(tb.ok()) << tb.error().toStdString();
    EXPECT_EQ(tb->lines, (QList<TrialLine>{{"A debit opening", {200, DbCr}},
                                           {"B credit opening", {700, DbCr}},
                                           {"C credit, debits", {300, DbCr}},
                                           {"E odd side", {40, DbDr}},
                                           {"F no opening", {60, DbCr}}}));
    EXPECT_DOUBLE_EQ(tb->debitTotal, 40);
    EXPECT_DOUBLE_EQ(tb->creditTotal, 1260);
    EXPECT_TRUE(tb->hasDifference());
    EXPECT_EQ(tb->differenceSide(), DbDr);
}

TEST_F(DayBookBalances, OneGroupsAccountsSumBothOpeningSidesAndDropZeroBalances)
{
    env.account("Anil", "Sundry Debtors", 1000, "D");
    env.account("Anil", "Cash in Hands", 300, "C"); // the same name elsewhere: both count
    env.post({"2024-04-05", "Anil", 0, 200});
    env.account("Bina", "Sundry Debtors", 250, "D");
    env.post({"2024-06-30", "Bina", 0, 250}); // balances out: no row
    env.account("Chetan", "Sundry Debtors");
    env.post({"2024-06-03", "Chetan", 0, 75});
    env.post({"2024-07-03", "Chetan", 75, 0}); // after the end

    const auto tb = accounts::dayBookGroupAccounts(db::data(), AccountsEnv::Year, "SUNDRY DEBTORS", dayBookJune);
    ASSERT_TRUE(tb.ok()) << tb.error().toStdString();
    EXPECT_EQ(tb->lines, (QList<TrialLine>{{"Anil", {500, DbDr}}, {"Chetan", {75, DbCr}}}));
    EXPECT_DOUBLE_EQ(tb->debitTotal, 500);
    EXPECT_DOUBLE_EQ(tb->creditTotal, 75);

    const auto empty = accounts::dayBookGroupAccounts(db::data(), AccountsEnv::Year, "Bank Accounts", dayBookJune);
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty->lines.isEmpty());
    EXPECT_DOUBLE_EQ(empty->debitTotal, 0);
    EXPECT_DOUBLE_EQ(empty->creditTotal, 0);
}
