// The account store: a rename carried into every year table that names the account,
// with each table's party columns taken by meaning; a taken name refused; a failing
// rename leaving every table as it was; the stored form of the boxes; the delete.
#include "accounts/master/account_store.h"
#include "../accountsenv.h"
#include "db/database.h"
#include "db/sql.h"
#include "core/money.h"

namespace {

using accounts::Account;

Account account(const char* name, const char* group = "Sundry Debtors")
{
    Account a;
    a.NAME = QLatin1String(name);
    a.AC_GROUP = QLatin1String(group);
    a.ADC = QStringLiteral("D");
    return accounts::inStoredForm(a);
}

Status save(const Account& a, const QString& oldName = {})
{
    db::Tx tx(db::data());
    Status s = accounts::saveAccount(tx, AccountsEnv::Year, a, oldName);
    return s ? tx.commit() : s;
}

class AccountStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(save(account("RAMA STORES")));
        ASSERT_TRUE(save(account("KAMALA")));
    }
    // One row naming RAMA STORES and one naming KAMALA in every table a rename reaches,
    // and one in the next year's ledger.
    void postings()
    {
        const int y = AccountsEnv::Year;
        for (const char* who : {"RAMA STORES", "KAMALA"}) {
            const QString n = QLatin1String(who);
            for (const char* t : {"SALES", "PURCHASE", "SRR", "PRR"})
                env.exec("INSERT INTO " + AccountsEnv::yt(t) + " (BILL_NO, WT_NAME) VALUES (1, ?)", {n});
            for (const char* t : {"PAYMENT", "JOURNAL", "CONTRA"})
                env.exec("INSERT INTO " + AccountsEnv::yt(t) + " (BILL_NO, ac_NAME, DEBIT) VALUES (1, ?, 10)", {n});
            env.exec("INSERT INTO " + AccountsEnv::yt("RECEIVE") + " (BILL_NO, WT_NAME) VALUES (1, ?)", {n});
            env.exec("INSERT INTO " + AccountsEnv::yt("RECEIVE") + " (BILL_NO, ac_NAME) VALUES (2, ?)", {n});
            env.exec("INSERT INTO " + AccountsEnv::yt("LEDGER") + " (BILL_NO, NAME, ac_name1, DEBIT) VALUES (1, ?, 'CASH', 5)",
                     {n});
            env.exec("INSERT INTO " + AccountsEnv::yt("LEDGER") + " (BILL_NO, NAME, ac_name1, CREDIT) VALUES (1, 'CASH', ?, 5)",
                     {n});
        }
        QString error;
        QSqlDatabase d = env.db();
        ASSERT_TRUE(createYearTables(d, y + 1, &error)) << error.toStdString();
        env.exec("INSERT INTO " + AccountsEnv::yt("LEDGER", y + 1) + " (NAME) VALUES ('RAMA STORES')");
    }
    // Every table a rename may touch, whole.
    QMap<QString, QList<QStringList>> snapshot() const
    {
        QMap<QString, QList<QStringList>> s;
        for (const char* t : {"ACCOUNT", "SALES", "PURCHASE", "SRR", "PRR", "PAYMENT", "RECEIVE", "JOURNAL", "CONTRA",
                              "LEDGER"})
            s[QLatin1String(t)] = env.rows(AccountsEnv::yt(t), {QStringLiteral("*")});
        return s;
    }
    AccountsEnv env;
};

TEST_F(AccountStore, ARenameReachesEveryRowThatNamesTheAccountAndNoOther)
{
    postings();
    Account b = account("RAMA TRADERS", "Sundry Creditors");
    b.ADD1 = "MAIN ROAD";
    b.ADD2 = "WARD 4";
    b.ADD3 = "PUNE";
    b.ADD4 = "MH";
    b.TEL = "020-1";
    b.FAX = "RAMA";
    b.MOBILE = "98";
    b.EMAIL = "r@x";
    b.LST = "27AAA";
    b.CST = "C1";
    b.TIN = "T1";
    b.ADC = "C";
    b.OP_BAL = accounts::openingBalanceTyped("1500.5");
    ASSERT_TRUE(save(b, "rama stores"));

    const QStringList who{"WT_NAME"};
    const QString B = "RAMA TRADERS", K = "KAMALA";
    EXPECT_EQ(env.rows(AccountsEnv::yt("ACCOUNT"), {"NAME", "AC_GROUP", "OP_BAL", "ADC", "ADD1", "ENTRY_TY"}),
              (QList<QStringList>{{K, "Sundry Debtors", "0", "D", " ", "ACCOUNT"},
                                  {B, "Sundry Creditors", "1500.5", "C", "MAIN ROAD", "ACCOUNT"}}));
    // Each bill table keeps the party's lines where it has columns for them.
    EXPECT_EQ(env.rows(AccountsEnv::yt("SALES"), {"WT_NAME", "DFNAME", "DAD1", "DAD3", "D_MOB", "LST"}),
              (QList<QStringList>{{B, "MAIN ROAD", "WARD 4", "PUNE", "98", "27AAA"},
                                  {K, "<null>", "<null>", "<null>", "<null>", "<null>"}}));
    EXPECT_EQ(env.rows(AccountsEnv::yt("PURCHASE"),
                       {"WT_NAME", "ADD1", "ADD2", "ADD3", "ADD4", "PH", "FAX", "MOB", "EMAIL", "LST", "CST", "TIN"})
                  .first(),
              (QStringList{B, "MAIN ROAD", "WARD 4", "PUNE", "MH", "020-1", "RAMA", "98", "r@x", "27AAA", "C1", "T1"}));
    for (const char* t : {"SRR", "PRR"})
        EXPECT_EQ(env.rows(AccountsEnv::yt(t), {"WT_NAME", "DFNAME", "DAD1", "DAD3", "TEL", "FAX", "MOBILE", "EMAIL",
                                                "LST", "CST", "TIN"}),
                  (QList<QStringList>{{B, "MAIN ROAD", "WARD 4", "PUNE", "020-1", "RAMA", "98", "r@x", "27AAA", "C1", "T1"},
                                      {K, "<null>", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>",
                                       "<null>", "<null>", "<null>"}}))
            << t;
    for (const char* t : {"PAYMENT", "JOURNAL", "CONTRA"})
        EXPECT_EQ(env.rows(AccountsEnv::yt(t), {"ac_NAME", "DEBIT"}), (QList<QStringList>{{B, "10"}, {K, "10"}})) << t;
    EXPECT_EQ(env.rows(AccountsEnv::yt("RECEIVE"), {"BILL_NO", "WT_NAME", "ac_NAME"}),
              (QList<QStringList>{{"1", B, "<null>"}, {"2", "<null>", B}, {"1", K, "<null>"}, {"2", "<null>", K}}));
    EXPECT_EQ(env.rows(AccountsEnv::yt("LEDGER"), {"NAME", "ac_name1", "DEBIT", "CREDIT"}),
              (QList<QStringList>{{B, "CASH", "5", "<null>"},
                                  {"CASH", B, "<null>", "5"},
                                  {K, "CASH", "5", "<null>"},
                                  {"CASH", K, "<null>", "5"}}));
    // Another year is never touched.
    EXPECT_EQ(env.rows(AccountsEnv::yt("LEDGER", AccountsEnv::Year + 1), {"NAME"}),
              (QList<QStringList>{{"RAMA STORES"}}));
}

TEST_F(AccountStore, ANameAnotherAccountHasIsRefusedAndNothingChanges)
{
    postings();
    const auto before = snapshot();
    // A rename onto another account, in any letter case, would merge their postings.
    EXPECT_EQ(save(account("kamala"), "RAMA STORES").error(), accounts::NameTaken);
    // A new account under a stored name would make two rows of one name.
    EXPECT_EQ(save(account("Rama Stores")).error(), accounts::NameTaken);
    EXPECT_EQ(snapshot(), before);
    // The opened account may change the case of its own name.
    EXPECT_TRUE(save(account("Rama Stores"), "RAMA STORES"));
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM " + AccountsEnv::yt("LEDGER") + " WHERE NAME = 'Rama Stores'").toInt(), 1);
}

TEST_F(AccountStore, ARenameThatFailsPartWayLeavesEveryTableAsItWas)
{
    postings();
    // The contra table is gone: its update fails after the account row and the bills
    // were already rewritten.
    env.exec("DROP TABLE " + AccountsEnv::yt("CONTRA"));
    auto before = snapshot();
    const Status s = save(account("RAMA TRADERS"), "RAMA STORES");
    EXPECT_FALSE(s);
    EXPECT_FALSE(s.error().isEmpty());
    EXPECT_EQ(snapshot(), before);
}

TEST(AccountValues, TheBoxesStoredFormAndTheOpeningBalance)
{
    Account empty;
    empty.NAME = "X";
    const Account stored = accounts::inStoredForm(empty);
    EXPECT_EQ(stored.CODE, " ");
    EXPECT_EQ(stored.ADD1, " ");
    EXPECT_EQ(stored.TIN, " ");
    EXPECT_EQ(stored.AC_GROUP, "");
    EXPECT_EQ(stored.ADC, "");
    EXPECT_EQ(accounts::openingBalanceText(stored.OP_BAL), "0");
    EXPECT_EQ(stored.ENTRY_TY, "ACCOUNT");

    const struct
    {
        const char* typed;
        double stored;
    } balances[] = {
        {"0", 0},          {"", 0},
        {"2500", 2500},    {"1500.55", 1500.55}, {"123456.78", 123456.78},
        // Digit grouping is read whole, never cut at the first comma.
        {"1,500", 1500},   {"1,50,000", 150000}, {" 2,500.50 ", 2500.5},
    };
    for (const auto& b : balances)
        EXPECT_EQ(accounts::openingBalanceTyped(QLatin1String(b.typed)).value, money::Paise::fromRupees(b.stored))
            << b.typed;
    // A text that is not an amount as a whole, one no account can hold, one below zero
    // (the box refuses it at Enter: the save never stores it as 0) or past the paisa, is
    // refused.
    for (const char* refused : {"12abc", "1e40", "1,5,0x", "abc", "-250", "0.125"})
        EXPECT_EQ(accounts::openingBalanceTyped(QLatin1String(refused)).value, std::nullopt) << refused;
    EXPECT_EQ(accounts::openingBalanceRefusal(accounts::openingBalanceTyped("-250")),
              money::belowZeroRefusal("OPENING BALANCE", "-250"));
}

TEST_F(AccountStore, AnOpeningBalanceThatIsNotAnAmountIsRefusedByNameAndNothingIsWritten)
{
    const auto before = snapshot();
    for (const char* typed : {"1e40", "-250"}) {
        Account a = account("NEW BANK");
        a.OP_BAL = accounts::openingBalanceTyped(QLatin1String(typed));
        const Status s = save(a);
        EXPECT_EQ(s.error(), accounts::openingBalanceRefusal(a.OP_BAL));
        EXPECT_TRUE(s.error().contains(QStringLiteral("\"%1\"").arg(typed))) << s.error().toStdString();
        EXPECT_EQ(snapshot(), before) << typed;
    }
    // The store judges the balance it is handed, whoever hands it: one below zero or past
    // the largest amount, which no box lets through, is refused naming the figure.
    const struct
    {
        money::Paise handed;
        QString refusal;
    } handed[] = {
        {money::Paise(-25000), money::belowZeroRefusal("OPENING BALANCE", "-250")},
        {money::Paise(qint64(2e14)), money::refusal("OPENING BALANCE", "2000000000000")},
    };
    for (const auto& h : handed) {
        Account a = account("NEW BANK");
        a.OP_BAL = cellreader::Taken<money::Paise>::of(h.handed);
        EXPECT_EQ(save(a).error(), h.refusal);
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(AccountStore, ARenameKeepsTheBillsOwnMobileAndAddressWhereTheAccountHasNone)
{
    // A patient's account as the OPD bill stores it: blank lines; the bill lines hold
    // the mobile and address the clerk typed.
    env.exec("INSERT INTO " + AccountsEnv::yt("SALES")
             + " (BILL_NO, WT_NAME, DFNAME, DAD1, DAD3, D_MOB, LST) VALUES (1, 'RAMA STORES', 'MG ROAD', 'WARD 4', 'PUNE', '98300', '27X')");
    Account edited = account("RAMA STORES");
    edited.ADD2 = "NEAR TEMPLE";
    ASSERT_TRUE(save(edited, "RAMA STORES"));
    EXPECT_EQ(env.rows(AccountsEnv::yt("SALES"), {"WT_NAME", "DFNAME", "DAD1", "DAD3", "D_MOB", "LST"}),
              (QList<QStringList>{{"RAMA STORES", "MG ROAD", "NEAR TEMPLE", "PUNE", "98300", "27X"}}));
    // A renamed account carries its name, and only the lines it holds.
    ASSERT_TRUE(save(account("RAM"), "RAMA STORES"));
    EXPECT_EQ(env.rows(AccountsEnv::yt("SALES"), {"WT_NAME", "DFNAME", "DAD1", "DAD3", "D_MOB", "LST"}),
              (QList<QStringList>{{"RAM", "MG ROAD", "NEAR TEMPLE", "PUNE", "98300", "27X"}}));
}

TEST_F(AccountStore, DeleteIsRefusedWhileTheLedgerNamesTheAccountAndCountsWhatItRemoved)
{
    postings();
    auto remove = [](const char* name, const QString& type) {
        db::Tx tx(db::data());
        const Status s = accounts::deleteAccount(tx, AccountsEnv::Year, QLatin1String(name), type, QStringLiteral("ADMIN"));
        if (!s)
            return s;
        const Status committed = tx.commit();
        return committed ? s : committed;
    };
    EXPECT_EQ(remove("RAMA STORES", accounts::EntryType).error(), accounts::HasPostings);
    ASSERT_TRUE(save(account("NEW SUPPLIER")));
    env.exec("UPDATE " + AccountsEnv::yt("ACCOUNT") + " SET ENTRY_TY = 'STUDENT' WHERE NAME = 'KAMALA'");
    env.exec("DELETE FROM " + AccountsEnv::yt("LEDGER"));
    EXPECT_EQ(remove("KAMALA", accounts::EntryType).rows(), 0);
    EXPECT_EQ(remove("NEW SUPPLIER", accounts::EntryType).rows(), 1);
    EXPECT_EQ(env.rows(AccountsEnv::yt("ACCOUNT"), {"NAME"}),
              (QList<QStringList>{{"RAMA STORES"}, {"KAMALA"}}));
}

} // namespace
