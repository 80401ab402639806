// The three trial balance views: the net-balance rules, the difference row, the period's
// end date, the openings by side and the accounts and groups each view lists.
#include "accounts/books/trial_balance.h"
#include "db/database.h"
#include "../ledgerenv.h"

using accounts::TrialLine;
using accounts::TrialNet;
using accounts::TrialSide;

namespace {

constexpr TrialSide Dr = TrialSide::Debit;
constexpr TrialSide Cr = TrialSide::Credit;

const accounts::LedgerPeriod financialYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};

} // namespace

TEST(TrialNetRule, EachViewPutsTheBalanceOnItsSide)
{
    // One account per case, its own opening on one side and its ledger rows; the
    // all-accounts view lists them in name order.
    const struct
    {
        double od, oc, d, c;
        TrialNet want;
    } cases[] = {
        {1000, 0, 200, 1200, {0, Cr}},     // a debit opening used up by the movement
        {0, 1000, 200, 700, {1500, Cr}},   // credit opening and credit movement add up
        {500, 0, 0, 2000, {1500, Cr}},     // credits outrun the debit opening
        {0, 300, 1000, 0, {700, Dr}},      // debits outrun the credit opening
        {100, 0, 0, 100, {0, Cr}},
        {0, 100, 100, 0, {0, Cr}},
        {0, 100, 0, 50, {150, Cr}},
        {100, 0, 0, 250, {150, Cr}},
        {0.1, 0, 0.2, 0.3, {0, Cr}},       // exact to the paisa, no binary remainder
    };
    LedgerEnv env;
    int i = 0;
    for (const auto& c : cases) {
        const QString name = QStringLiteral("A%1").arg(i++);
        env.account(name, "Sundry Debtors", c.oc > 0 ? c.oc : c.od, c.oc > 0 ? "C" : "D");
        if (c.d > 0 || c.c > 0)
            env.post({"2024-05-10", name, c.d, c.c, "Sundry Debtors"});
    }
    // The one-group view nets by totals; a tie is a debit.
    env.account("B0", "Sundry Creditors", 500, "D");
    env.post({"2024-05-10", "B0", 0, 800, "Sundry Creditors"});
    env.account("B1", "Sundry Creditors", 800, "D");
    env.post({"2024-05-10", "B1", 0, 500, "Sundry Creditors"});
    env.account("B2", "Sundry Creditors", 100, "D");
    env.post({"2024-05-10", "B2", 0, 100, "Sundry Creditors"});

    const auto all = accounts::allAccountsTrialBalance(db::data(), AccountsEnv::Year, financialYear);
    ASSERT_TRUE(all.ok()) << all.error().toStdString();
    ASSERT_GE(all->lines.size(), qsizetype(std::size(cases)));
    i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.od << " " << c.oc << " " << c.d << " " << c.c);
        EXPECT_EQ(all->lines.at(i), (TrialLine{QStringLiteral("A%1").arg(i), c.want}));
        ++i;
    }
    const auto group =
        accounts::groupAccountsTrialBalance(db::data(), AccountsEnv::Year, "Sundry Creditors", financialYear);
    ASSERT_TRUE(group.ok()) << group.error().toStdString();
    EXPECT_EQ(group->lines, (QList<TrialLine>{{"B0", {300, Cr}}, {"B1", {300, Dr}}, {"B2", {0, Dr}}}));
}

TEST(TrialDifference, ShowsOnlyForAPaisaOrMore)
{
    const struct
    {
        double debit, credit;
        bool shown;
        double difference;
        TrialSide side;
        double label;
    } cases[] = {
        {5000, 4800, true, 200, Cr, 5000},
        {4800, 5000, true, 200, Dr, 5000},
        {1000, 1000, false, 0, Dr, 1000},
        {0.1 + 0.2, 0.3, false, 0, Dr, 0.3},    // a binary remainder is no difference
        {100.01, 100, true, 0.01, Cr, 100.01},  // one paisa is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.debit << " / " << c.credit);
        accounts::TrialBalance tb;
        tb.debitTotal = c.debit;
        tb.creditTotal = c.credit;
        EXPECT_EQ(tb.hasDifference(), c.shown);
        EXPECT_DOUBLE_EQ(tb.difference(), c.difference);
        if (c.shown) {
            EXPECT_EQ(tb.differenceSide(), c.side);
        }
        EXPECT_NEAR(tb.debitLabel(), c.label, 1e-9);
        EXPECT_NEAR(tb.creditLabel(), c.label, 1e-9);
    }
}

class TrialBalanceViews : public ::testing::Test
{
protected:
    LedgerEnv env;
    void SetUp() override
    {
        // Openings: debtors 1,000 Dr, creditors 1,000 Cr plus 250 Dr too many.
        env.account("Anil", "Sundry Debtors", 600, "D");
        env.account("Bina", "Sundry Debtors", 400, "D");
        env.account("O'Neil & Co", "Sundry Creditors", 1000, "C");
        env.account("CASH", "Cash in Hands", 250, "D");
        env.account("Odd side", "Cash in Hands", 70, "x"); // counts on neither side
        env.post({"2024-04-01", "Anil", 0, 100, "Sundry Debtors"});
        env.post({"2024-04-01", "CASH", 100, 0, "Cash in Hands"});
        env.post({"2024-06-30", "O'Neil & Co", 0, 300.5, "Sundry Creditors"});
        env.post({"2024-06-30", "CASH", 300.5, 0, "Cash in Hands"});
        // After the end date used below.
        env.post({"2024-07-01", "Bina", 0, 50, "Sundry Debtors"});
        env.post({"2024-07-01", "CASH", 50, 0, "Cash in Hands"});
    }
    accounts::LedgerPeriod upTo(QDate end) const { return {QDate(2024, 5, 1), end}; }
};

TEST_F(TrialBalanceViews, GroupWiseListsGroupsWithAccountsAndTheDifference)
{
    // The start date enters no figure: April's rows count though the period starts in May.
    env.account("RENT RECEIVED", "Income(Indirect)");
    const auto tb = accounts::stampAndGroupWiseTrialBalance(db::data(), AccountsEnv::Year, upTo(QDate(2024, 6, 30)));
    ASSERT_TRUE(tb.ok()) << tb.error().toStdString();
    // Bank Accounts has no account, Income(Indirect) one with no opening and no posting:
    // neither gets a line ("Income(Indirect) 0.00" says nothing).
    EXPECT_EQ(tb->lines, (QList<TrialLine>{{"Cash in Hands", {650.5, Dr}},
                                           {"Sundry Creditors", {1300.5, Cr}},
                                           {"Sundry Debtors", {900, Dr}}}));
    EXPECT_DOUBLE_EQ(tb->debitTotal, 1550.5);
    EXPECT_DOUBLE_EQ(tb->creditTotal, 1300.5);
    EXPECT_TRUE(tb->hasDifference());
    EXPECT_EQ(tb->differenceSide(), Cr);
    EXPECT_DOUBLE_EQ(tb->difference(), 250);

    // The day after the end date counts once the end date reaches it.
    const auto later = accounts::groupWiseTrialBalance(db::data(), AccountsEnv::Year, upTo(QDate(2024, 7, 1)));
    ASSERT_TRUE(later.ok());
    EXPECT_EQ(later->lines.at(0).net, (TrialNet{700.5, Dr}));
    EXPECT_EQ(later->lines.at(2).net, (TrialNet{850, Dr}));
}

TEST_F(TrialBalanceViews, GroupWiseCountsRowsByTheirStampedGroup)
{
    // A row whose account belongs to no account counts in the group it names; an
    // account moved to another group takes its ledger along once stamped.
    env.post({"2024-04-10", "Stray", 40, 0, "Bank Accounts"});
    env.exec(QStringLiteral("UPDATE %1 SET AC_GROUP = 'Sundry Creditors' WHERE NAME = 'Bina'").arg(AccountsEnv::yt("ACCOUNT")));
    const auto tb = accounts::stampAndGroupWiseTrialBalance(db::data(), AccountsEnv::Year, financialYear);
    ASSERT_TRUE(tb.ok());
    // Bank Accounts has no account, so its stray row shows nowhere.
    EXPECT_EQ(tb->lines, (QList<TrialLine>{{"Cash in Hands", {700.5, Dr}},
                                           {"Sundry Creditors", {950.5, Cr}},
                                           {"Sundry Debtors", {500, Dr}}}));
}

TEST_F(TrialBalanceViews, AllAccountsTakeEachRowsOwnOpeningExactlyBySide)
{
    env.account("Bina", "Sundry Debtors", 10, "d"); // a second Bina: a small letter is neither side
    const auto tb = accounts::allAccountsTrialBalance(db::data(), AccountsEnv::Year, upTo(QDate(2024, 6, 30)));
    ASSERT_TRUE(tb.ok()) << tb.error().toStdString();
    EXPECT_EQ(tb->lines, (QList<TrialLine>{{"Anil", {500, Dr}},
                                           {"Bina", {400, Dr}},
                                           {"Bina", {0, Dr}},
                                           {"CASH", {650.5, Dr}},
                                           {"O'Neil & Co", {1300.5, Cr}},
                                           {"Odd side", {0, Dr}}}));
    EXPECT_DOUBLE_EQ(tb->debitTotal, 1550.5);
    EXPECT_DOUBLE_EQ(tb->creditTotal, 1300.5);
}

// The item master makes an account of each item's name: an item is no line of the
// balance until its account holds an opening or a posting, and then it is.
TEST_F(TrialBalanceViews, AllAccountsLeaveOutAccountsWithNoOpeningAndNoPosting)
{
    const auto item = [&](const char* name, double opening) {
        env.account(name, "Income(Indirect)", opening, "C");
        env.exec(QStringLiteral("UPDATE %1 SET ENTRY_TY = 'OTHER CHARGE' WHERE NAME = ?").arg(AccountsEnv::yt("ACCOUNT")),
                 {name});
    };
    item("GLOVES", 0);
    item("INSULIN", 0);
    item("X-RAY", 0);
    item("DRESSING", 15);
    env.post({"2024-05-02", "X-RAY", 0, 400, "Income(Indirect)"});
    // A party made in the master and never used is no line either; a posting that nets
    // to nothing is.
    env.account("KUMAR GUPTA", "Sundry Debtors");
    env.account("Zero", "Sundry Debtors");
    env.post({"2024-05-03", "Zero", 250, 0, "Sundry Debtors"});
    env.post({"2024-05-04", "Zero", 0, 250, "Sundry Debtors"});
    const auto tb = accounts::allAccountsTrialBalance(db::data(), AccountsEnv::Year, upTo(QDate(2024, 6, 30)));
    ASSERT_TRUE(tb.ok()) << tb.error().toStdString();
    QStringList names;
    for (const TrialLine& l : tb->lines)
        names << l.name;
    EXPECT_EQ(names, (QStringList{"Anil", "Bina", "CASH", "DRESSING", "O'Neil & Co", "Odd side", "X-RAY", "Zero"}));
    EXPECT_DOUBLE_EQ(tb->creditTotal, 1300.5 + 15 + 400);
}

TEST_F(TrialBalanceViews, OneGroupSumsEveryOpeningOfANameAndNetsByTotals)
{
    env.account("Bina", "Cash in Hands", 30, "c"); // same name elsewhere: its opening counts
    env.account("Chetan", "Sundry Debtors", 500, "C");
    env.post({"2024-05-05", "Chetan", 800, 0, "Sundry Debtors"});
    const auto tb =
        accounts::groupAccountsTrialBalance(db::data(), AccountsEnv::Year, "sundry debtors", upTo(QDate(2024, 6, 30)));
    ASSERT_TRUE(tb.ok()) << tb.error().toStdString();
    EXPECT_EQ(tb->lines, (QList<TrialLine>{{"Anil", {500, Dr}}, {"Bina", {370, Dr}}, {"Chetan", {300, Dr}}}));
    EXPECT_DOUBLE_EQ(tb->debitTotal, 1170);
    EXPECT_DOUBLE_EQ(tb->creditTotal, 0);

    const auto none = accounts::groupAccountsTrialBalance(db::data(), AccountsEnv::Year, "END", financialYear);
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->lines.isEmpty());
}

TEST_F(TrialBalanceViews, AnEndDateThatIsNoDateCountsOnlyTheOpenings)
{
    const auto tb = accounts::allAccountsTrialBalance(db::data(), AccountsEnv::Year, {QDate(2024, 4, 1), QDate()});
    ASSERT_TRUE(tb.ok());
    EXPECT_EQ(tb->lines.at(0), (TrialLine{"Anil", {600, Dr}}));
}
