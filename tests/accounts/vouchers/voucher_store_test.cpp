// The payment voucher store: its PAYMENT lines and LEDGER rows whole, the bills its
// lines pay, the refusals that store nothing, the re-save, delete and cancel that take
// back what the stored lines paid, and who may delete.
#include "core/money.h"
#include "ledgercheck.h"
#include "core/numtext.h"
#include "accounts/vouchers/voucher_store.h"
#include "../accountsenv.h"
#include "typedvoucher.h"
#include "db/database.h"
#include "users/rights.h"

namespace {

using accounts::VoucherSheet;
using accounts::VoucherCells;

// A payment voucher's LEDGER row from the columns it fills.
QStringList paymentRow(const char* no, const char* name, const char* description, const char* debit,
                       const char* credit, const char* lref, const char* group, const char* party,
                       const char* remark = " ")
{
    return {"0",  "0",   "0", "0", no, "0", "0", "0", "0", "2025-04-02", name, description, debit, credit, "0",
            lref, group, " ", " ", " ", "PAYMENT", no, party, remark, "0", " "};
}

} // namespace

class PaymentStore : public ::testing::Test
{
protected:
    PaymentStore()
    {
        for (const auto& [name, group] : {std::pair{"Rent", "Expence (Indirect)"}, {"Cash", "Cash in Hands"},
                                          {"ACME", "Sundry Creditors"}, {"OTHER", "Sundry Creditors"}})
            env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP) VALUES (?, ?)",
                     {QLatin1String(name), QLatin1String(group)});
    }

    static VoucherSheet voucher(const QString& no, QList<VoucherCells> lines)
    {
        return VoucherSheet{no, QDate(2025, 4, 2), std::move(lines)};
    }
    // Rent paid in cash: the debit names bill 17 and March rent, the credit says paid.
    static VoucherSheet rentInCash(const QString& no = "1")
    {
        return voucher(no, {{"D", "Rent", "500", "", "17", "March rent", ""}, {"C", "Cash", "", "500", "", "paid", ""}});
    }
    Result<accounts::SavedVoucher> save(const VoucherSheet& v, bool loaded = false)
    {
        db::Tx tx(db::data());
        auto saved = saveSheet(tx, accounts::paymentVoucher(), {AccountsEnv::Year, yearStart, yearEnd}, v,
                                           billnumber::LoadedFrom(loaded ? qint64(numtext::val(v.number)) : 0));
        if (saved)
            if (Status s = tx.commit(); !s)
                return s;
        return saved;
    }
    Status cancel(qint64 no)
    {
        db::Tx tx(db::data());
        Status s = accounts::cancelVoucher(tx, accounts::paymentVoucher(), AccountsEnv::Year, no, env.db(),
                                           QStringLiteral("ADMIN"));
        return s ? tx.commit() : s;
    }
    Status remove(qint64 no, const QString& user = QStringLiteral("ADMIN"))
    {
        db::Tx tx(db::data());
        Status s = accounts::deleteVoucher(tx, accounts::paymentVoucher(), AccountsEnv::Year, no, env.db(), user);
        return s ? tx.commit() : s;
    }
    QList<QStringList> payment() { return env.rows(AccountsEnv::yt("PAYMENT"), AccountsEnv::VoucherLineColumns); }
    QList<QStringList> ledger() { return env.rows(AccountsEnv::yt("LEDGER"), AccountsEnv::LedgerColumns); }
    // A purchase bill of the party: its number, net amount and what was paid on it.
    void purchaseBill(int no, const char* party, double net, double paid)
    {
        env.exec("INSERT INTO " + AccountsEnv::yt("DPUR")
                     + " (BILL_NO, bill_dt, WT_NAME, NET_AMOUNT, PAYMENT, DUES) VALUES (?, '2025-04-01', ?, ?, ?, ?)",
                 {no, QLatin1String(party), net, paid, net - paid});
    }
    QList<QStringList> bills() { return env.rows(AccountsEnv::yt("DPUR"), {"BILL_NO", "WT_NAME", "PAYMENT", "DUES"}); }

    AccountsEnv env;
    const QDate yearStart{2025, 4, 1};
    const QDate yearEnd{2026, 3, 31};
};

TEST_F(PaymentStore, RentPaidInCashStoresItsLinesAndOneBalancedPostingPerSide)
{
    auto saved = save(rentInCash());
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    EXPECT_EQ(saved->number, 1);
    EXPECT_EQ(saved->lines, 2);
    EXPECT_EQ(saved->postings, 2);
    EXPECT_EQ(payment(), (QList<QStringList>{{"1", "2025-04-02", "Rent", "500", "0", "D", "March rent", " ", "17", "1", " "},
                                             {"1", "2025-04-02", "Cash", "0", "500", "C", "paid", " ", "0", "2", " "}}));
    EXPECT_EQ(ledger(),
              (QList<QStringList>{paymentRow("1", "Rent", "17 March rent", "500", "0", "17", "Expence (Indirect)", "Cash"),
                                  paymentRow("1", "Cash", " V. NO 17 March rent paid", "0", "500", " ", "Cash in Hands",
                                             " Rent")}));
}

TEST_F(PaymentStore, EachRowCarriesOnlyItsOwnSidesExactAmountAgainstThisVouchersFirstCredit)
{
    // Each row carries its own side's amount; the debit rows name the first credit line
    // of this voucher, though it stands below them.
    const VoucherSheet v = voucher("3", {{"d", "Rent", "1234567.89", "", "", "", ""},
                                    {"D", "ACME", "1,000.50", "", "", "", ""},
                                    {"C", "Cash", "", "1235568.39", "", "", ""}});
    ASSERT_TRUE(save(v).ok());
    const auto rows = env.rows(AccountsEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT", "ac_name1", "m_group"});
    EXPECT_EQ(rows, (QList<QStringList>{{"Rent", "1234567.89", "0", "Cash", "Expence (Indirect)"},
                                        {"ACME", "1000.5", "0", "Cash", "Sundry Creditors"},
                                        {"Cash", "0", "1235568.39", " Rent ACME", "Cash in Hands"}}));
    EXPECT_EQ(env.rows(AccountsEnv::yt("PAYMENT"), {"rem"}), (QList<QStringList>{{"d"}, {"D"}, {"C"}}));
    EXPECT_DOUBLE_EQ(env.scalar("SELECT SUM(DEBIT) - SUM(CREDIT) FROM " + AccountsEnv::yt("LEDGER")).toDouble(), 0);
}

// A voucher of two parts, each balanced on its own (the bill paid part in cash, part from
// the bank): every row names the account its own part's money went through, and a credit
// row's particulars are its own part's references and narrations, not the part before's.
TEST_F(PaymentStore, EachPartOfATwoPartVoucherNamesItsOwnContraAndNarrations)
{
    env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP) VALUES ('Bank', 'Bank Accounts')");
    ASSERT_TRUE(save(voucher("2", {{"D", "ACME", "2000", "", "", "part 1", ""},
                                   {"C", "Cash", "", "2000", "", "cash", ""},
                                   {"D", "ACME", "3504", "", "", "part 2", ""},
                                   {"C", "Bank", "", "3504", "", "bank", ""}}))
                    .ok());
    EXPECT_EQ(env.rows(AccountsEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT", "ac_name1", "DESCRIPTION"}),
              (QList<QStringList>{{"ACME", "2000", "0", "Cash", " part 1"},
                                  {"Cash", "0", "2000", " ACME", " part 1 cash"},
                                  {"ACME", "3504", "0", "Bank", " part 2"},
                                  {"Bank", "0", "3504", " ACME", " part 2 bank"}}));
    EXPECT_DOUBLE_EQ(env.scalar("SELECT SUM(DEBIT) - SUM(CREDIT) FROM " + AccountsEnv::yt("LEDGER")).toDouble(), 0);
}

TEST_F(PaymentStore, ACreditRowsOtherSideKeepsTheFirstFiftyCharactersOfTheAccountsSoFar)
{
    const QString longName = QString(30, 'A');
    env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP) VALUES (?, 'Sundry Creditors')",
             {longName});
    ASSERT_TRUE(save(voucher("1", {{"D", longName, "10", "", "", "", ""}, {"D", longName, "10", "", "", "", ""},
                                   {"C", "Cash", "", "20", "", "", ""}}))
                    .ok());
    const QString names = " " + longName + " " + longName + " Cash";
    EXPECT_EQ(env.scalar("SELECT ac_name1 FROM " + AccountsEnv::yt("LEDGER") + " WHERE NAME = 'Cash'").toString(),
              names.left(50));
}

TEST_F(PaymentStore, RefusedVouchersStoreNothingAndLeaveTheEarlierVoucher)
{
    ASSERT_TRUE(save(rentInCash()).ok());
    const auto paymentBefore = payment();
    const auto ledgerBefore = ledger();
    VoucherSheet undated = rentInCash();
    undated.date = QDate();
    VoucherSheet lastYear = rentInCash();
    lastYear.date = QDate(2025, 3, 31);
    const struct
    {
        const char* name;
        VoucherSheet voucher;
        QString message;
    } cases[] = {
        {"number 0", rentInCash("0"), accounts::VoucherNumberNotCorrect},
        {"no number", rentInCash(""), accounts::VoucherNumberNotCorrect},
        {"no date", undated, accounts::VoucherDateNotCorrect},
        {"outside the year", lastYear, "DATE MUST BE01/04/2025 AND 31/03/2026"},
        {"first line without account",
         voucher("1", {{"D", "", "500", "", "", "", ""}, {"C", "Cash", "", "500", "", "", ""}}), accounts::NoVoucherLine},
        {"unbalanced", voucher("1", {{"D", "Rent", "500", "", "", "", ""}, {"C", "Cash", "", "400", "", "", ""}}),
         accounts::VoucherUnbalanced},
        // A line below the first line without an account is no part of the voucher.
        {"unbalanced by its stored lines",
         voucher("1", {{"D", "Rent", "500", "", "", "", ""}, {"C", "", "", "", "", "", ""},
                       {"C", "Cash", "", "500", "", "", ""}}),
         accounts::VoucherUnbalanced},
        // An amount that is not a number as a whole is refused, naming its line.
        {"amount not a number", voucher("1", {{"D", "Rent", "500x", "", "", "", ""}, {"C", "Cash", "", "500", "", "", ""}}),
         money::refusal("LINE 1 DEBIT", "500x")},
        // A line's amount stands on its own side: a credit on a D line, a debit on a C
        // line and an amount on a line without a side are refused.
        {"credit on a debit line",
         voucher("1", {{"D", "Rent", "500", "100", "", "", ""}, {"C", "Cash", "", "400", "", "", ""}}),
         accounts::otherSideRefusal(0, "D", "CREDIT", "100")},
        {"debit on a credit line",
         voucher("1", {{"D", "Rent", "500", "", "", "", ""}, {"c", "Cash", "500", "", "", "", ""}}),
         accounts::otherSideRefusal(1, "C", "DEBIT", "500")},
        {"amount without a side",
         voucher("1", {{"", "Rent", "500", "", "", "", ""}, {"C", "Cash", "", "500", "", "", ""}}),
         accounts::noSideRefusal(0)},
        // Each amount counts to the paisa: three debits of 1000.004 are 3000.
        {"paise apart after rounding each line",
         voucher("1", {{"D", "Rent", "1000.004", "", "", "", ""}, {"D", "Rent", "1000.004", "", "", "", ""},
                       {"D", "Rent", "1000.004", "", "", "", ""}, {"C", "Cash", "", "3000.01", "", "", ""}}),
         accounts::VoucherUnbalanced},
        // A line that names an account and moves no money is refused, never stored 0 / 0.
        {"a line with an account and no amount",
         voucher("1", {{"D", "Rent", "500", "", "", "", ""}, {"C", "Cash", "", "500", "", "", ""},
                       {"", "Cash", "", "", "", "", ""}}),
         "LINE 3 (Cash) HAS NO AMOUNT: TYPE ITS SIDE AND AMOUNT, OR TAKE THE LINE OFF BY F7"},
        // The reference names the purchase bill paid: a number, or nothing.
        {"reference not a bill number",
         voucher("1", {{"D", "Rent", "500", "", "CHQ 100234", "", ""}, {"C", "Cash", "", "500", "", "", ""}}),
         accounts::billReferenceRefusal("VOUCHER / BILL NO", "CHQ 100234")},
    };
    for (const auto& c : cases) {
        auto saved = save(c.voucher, true);
        EXPECT_FALSE(saved.ok()) << c.name;
        EXPECT_EQ(saved.error(), c.message) << c.name;
        EXPECT_EQ(payment(), paymentBefore) << c.name;
        EXPECT_EQ(ledger(), ledgerBefore) << c.name;
    }
}

TEST_F(PaymentStore, AFailingStatementKeepsTheEarlierVoucherAndSaysWhatWasNotSaved)
{
    ASSERT_TRUE(save(rentInCash()).ok());
    const auto before = payment();
    env.exec("CREATE TRIGGER refuse BEFORE INSERT ON " + AccountsEnv::yt("LEDGER") + " BEGIN SELECT RAISE(ABORT, 'full'); END");
    auto saved = save(voucher("1", {{"D", "Rent", "700", "", "", "", ""}, {"C", "Cash", "", "700", "", "", ""}}), true);
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.error().startsWith("THE PAYMENT VOUCHER WAS NOT SAVED: ")) << saved.error().toStdString();
    EXPECT_EQ(payment(), before);
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "LEDGER")), 2);
}

TEST_F(PaymentStore, ASavedVoucherReplacesItsRowsAndANewOneNeverTakesAStoredNumber)
{
    ASSERT_TRUE(save(voucher("1", {{"D", "Rent", "300", "", "", "", ""}, {"D", "ACME", "200", "", "", "", ""},
                                   {"C", "Cash", "", "500", "", "", ""}}))
                    .ok());
    // Saved again from storage: the line the grid no longer holds goes.
    ASSERT_TRUE(save(rentInCash("1"), true).ok());
    EXPECT_EQ(env.rows(AccountsEnv::yt("PAYMENT"), {"ac_NAME", "dsl"}), (QList<QStringList>{{"Rent", "1"}, {"Cash", "2"}}));
    // Changed on a later day than its own: the voucher's rows come to the new lines, the
    // difference posted on the day of the change.
    auto posted = env.rows(AccountsEnv::yt("LEDGER") + " GROUP BY NAME, pv_no HAVING ROUND(SUM(DEBIT) - SUM(CREDIT), 2) <> 0",
                           {"NAME", "pv_no", "ROUND(SUM(DEBIT) - SUM(CREDIT), 2)"});
    std::sort(posted.begin(), posted.end());
    EXPECT_EQ(posted, (QList<QStringList>{{"Cash", "1", "-500"}, {"Rent", "1", "500"}}));
    // A new voucher proposed as 1 (a second workstation saved first) takes 2.
    auto second = save(rentInCash("1"));
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second->number, 2);
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "PAYMENT")), 4);
}

TEST_F(PaymentStore, OnlyTheLinesOwnPartysBillIsPaidAndAReSaveTakesBackWhatItPaid)
{
    purchaseBill(7, "ACME", 1000, 400);
    purchaseBill(8, "OTHER", 900, 0);
    // A line naming OTHER's bill 8 for ACME is refused, and nothing is paid or stored.
    const auto refused = save(voucher("1", {{"D", "ACME", "450", "", "7", "", ""}, {"D", "ACME", "150", "", "7", "", ""},
                                            {"D", "ACME", "50", "", "8", "", ""}, {"C", "Cash", "", "650", "7", "", ""}}));
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.isRefusal());
    EXPECT_EQ(refused.error(), accounts::noSuchBill(8, "ACME"));
    EXPECT_EQ(bills(), (QList<QStringList>{{"7", "ACME", "400", "600"}, {"8", "OTHER", "0", "900"}}));
    EXPECT_TRUE(payment().isEmpty());
    // Two lines name bill 7 and both pay it.
    ASSERT_TRUE(save(voucher("1", {{"D", "ACME", "450", "", "7", "", ""}, {"D", "ACME", "150", "", "7", "", ""},
                                   {"C", "Cash", "", "600", "7", "", ""}}))
                    .ok());
    EXPECT_EQ(bills(), (QList<QStringList>{{"7", "ACME", "1000", "0"}, {"8", "OTHER", "0", "900"}}));

    // Saved again with 250: the 600 paid before comes off first.
    ASSERT_TRUE(save(voucher("1", {{"D", "ACME", "250", "", "7", "", ""}, {"C", "Cash", "", "250", "", "", ""}}), true)
                    .ok());
    EXPECT_EQ(bills(), (QList<QStringList>{{"7", "ACME", "650", "350"}, {"8", "OTHER", "0", "900"}}));

    auto unpaid = accounts::unpaidBills(env.db(), AccountsEnv::Year, "ACME");
    ASSERT_TRUE(unpaid.ok());
    ASSERT_EQ(unpaid->size(), 1);
    EXPECT_EQ(unpaid->at(0).billNo, 7);
    EXPECT_EQ(unpaid->at(0).date, QDate(2025, 4, 1));
    EXPECT_EQ(unpaid->at(0).dues, money::Paise::wholeRupees(350));
}

TEST_F(PaymentStore, AnAmountBeyondThePaisaIsPostedToThePaisaAndTheRowsBalanceExactly)
{
    ASSERT_TRUE(save(voucher("1", {{"D", "Rent", "100.004", "", "", "", ""}, {"C", "Cash", "", "100", "", "", ""}})).ok());
    EXPECT_EQ(env.rows(AccountsEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"}),
              (QList<QStringList>{{"Rent", "100", "0"}, {"Cash", "0", "100"}}));
    EXPECT_EQ(env.rows(AccountsEnv::yt("PAYMENT"), {"ac_NAME", "DEBIT", "CREDIT"}),
              (QList<QStringList>{{"Rent", "100", "0"}, {"Cash", "0", "100"}}));
}

TEST_F(PaymentStore, ALinePayingABillMoreThanItsDuesIsRefusedAndNothingIsWritten)
{
    purchaseBill(5, "ACME", 1000, 400);
    ASSERT_TRUE(save(rentInCash("1")).ok());
    const auto paymentBefore = payment();
    const auto ledgerBefore = ledger();
    const struct
    {
        const char* name;
        QList<VoucherCells> lines;
        const char* message; // the line that goes beyond what the bill still owes
    } cases[] = {
        {"one line above the dues", {{"D", "ACME", "1000", "", "5", "", ""}, {"C", "Cash", "", "1000", "", "", ""}},
         "PURCHASE BILL NO. 5 OF ACME OWES 600.00: A PAYMENT OF 1,000.00 ON IT WAS NOT SAVED."},
        {"two lines above the dues together",
         {{"D", "ACME", "500", "", "5", "", ""}, {"D", "ACME", "100.01", "", "5", "", ""},
          {"C", "Cash", "", "600.01", "", "", ""}},
         "PURCHASE BILL NO. 5 OF ACME OWES 100.00: A PAYMENT OF 100.01 ON IT WAS NOT SAVED."},
    };
    for (const auto& c : cases) {
        auto saved = save(voucher("2", c.lines));
        ASSERT_FALSE(saved.ok()) << c.name;
        EXPECT_TRUE(saved.isRefusal()) << c.name;
        EXPECT_TRUE(saved.error().startsWith(c.message)) << saved.error().toStdString();
        EXPECT_EQ(bills(), (QList<QStringList>{{"5", "ACME", "400", "600"}})) << c.name;
        EXPECT_EQ(payment(), paymentBefore) << c.name;
        EXPECT_EQ(ledger(), ledgerBefore) << c.name;
    }
    // The dues exactly, and the rest as an advance on a line without a bill number.
    auto paid = save(voucher("2", {{"D", "ACME", "600", "", "5", "", ""}, {"D", "ACME", "400", "", "", "", ""},
                                   {"C", "Cash", "", "1000", "", "", ""}}));
    ASSERT_TRUE(paid.ok()) << paid.error().toStdString();
    EXPECT_EQ(bills(), (QList<QStringList>{{"5", "ACME", "1000", "0"}}));
    // Saved again unchanged, what it paid comes off first: no refusal.
    ASSERT_TRUE(save(voucher("2", {{"D", "ACME", "600", "", "5", "", ""}, {"D", "ACME", "400", "", "", "", ""},
                                   {"C", "Cash", "", "1000", "", "", ""}}),
                     true)
                    .ok());
    EXPECT_EQ(bills(), (QList<QStringList>{{"5", "ACME", "1000", "0"}}));
}

TEST_F(PaymentStore, CancelAndDeleteReverseTheRowsOnTheirDayTakingBackTheBillPayment)
{
    purchaseBill(7, "ACME", 1000, 400);
    ASSERT_TRUE(save(voucher("1", {{"D", "ACME", "600", "", "7", "", ""}, {"C", "Cash", "", "600", "", "", ""}})).ok());
    ASSERT_TRUE(save(rentInCash("2")).ok());

    ASSERT_TRUE(cancel(1));
    EXPECT_EQ(bills(), (QList<QStringList>{{"7", "ACME", "400", "600"}}));
    EXPECT_EQ(env.rows(AccountsEnv::yt("PAYMENT"), {"BILL_NO", "DEBIT", "CREDIT", "BL_REM"}),
              (QList<QStringList>{{"1", "0", "0", "CANCEL"}, {"1", "0", "0", "CANCEL"}, {"2", "500", "0", " "},
                                  {"2", "0", "500", " "}}));
    // Voucher 1's rows stay on its day, reversed on the cancel's; voucher 2's stand.
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), "pv_no = 1"));
    EXPECT_EQ(env.rows(AccountsEnv::yt("LEDGER"), {"pv_no", "DEBIT", "CREDIT", "VCH_rem"}).mid(4),
              (QList<QStringList>{{"1", "0", "600", "CANCELLED"}, {"1", "600", "0", "CANCELLED"}}));
    // A second cancel takes back nothing more.
    ASSERT_TRUE(cancel(1));
    EXPECT_EQ(bills(), (QList<QStringList>{{"7", "ACME", "400", "600"}}));

    ASSERT_TRUE(save(voucher("3", {{"D", "ACME", "100", "", "7", "", ""}, {"C", "Cash", "", "100", "", "", ""}})).ok());
    ASSERT_TRUE(remove(3));
    EXPECT_EQ(bills(), (QList<QStringList>{{"7", "ACME", "400", "600"}}));
    ASSERT_TRUE(remove(1));
    EXPECT_EQ(env.rows(AccountsEnv::yt("PAYMENT"), {"BILL_NO"}), (QList<QStringList>{{"2"}, {"2"}}));
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), "pv_no = 1"));
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), "pv_no = 3"));
    EXPECT_FALSE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), "pv_no = 2"));
}

TEST_F(PaymentStore, DeleteIsForSuperAdministratorsAndNoVoucherOfTheNumberSaysSo)
{
    ASSERT_TRUE(save(rentInCash()).ok());
    env.exec("UPDATE USM SET P_TYPE = 'SADM' WHERE USER_NAME = 'ADMIN'");
    EXPECT_EQ(remove(1).error(), rights::refusalText(rights::Step::DeleteVoucher, "SADM"));
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "LEDGER")), 2);
    // Cancel stays open to every user.
    EXPECT_TRUE(cancel(1));

    env.exec("UPDATE USM SET P_TYPE = 'SUADM' WHERE USER_NAME = 'ADMIN'");
    const QString none = accounts::noVoucherMessage(accounts::paymentVoucher(), 9);
    EXPECT_EQ(remove(9).error(), none);
    EXPECT_EQ(cancel(9).error(), none);
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "PAYMENT")), 2);
}

// A voucher deleted by ADMIN does not come back when a desk that had it open saves it:
// the save is refused, naming the voucher, and its 500 is not posted again; a bill it
// paid stays as the delete left it.
TEST_F(PaymentStore, AVoucherDeletedMeanwhileIsNotStoredAgainFromTheCopyOnAnotherScreen)
{
    purchaseBill(7, "ACME", 1000, 0);
    const VoucherSheet paying = voucher("1", {{"D", "ACME", "500", "", "7", "", ""}, {"C", "Cash", "", "500", "", "", ""}});
    ASSERT_TRUE(save(paying).ok());
    ASSERT_TRUE(remove(1));
    EXPECT_EQ(bills(), (QList<QStringList>{{"7", "ACME", "0", "1000"}}));
    const auto again = save(paying, true);
    ASSERT_FALSE(again.ok());
    EXPECT_TRUE(again.isRefusal());
    EXPECT_EQ(again.error(), docguard::goneRefusal(accounts::paymentVoucher().title, 1));
    EXPECT_TRUE(payment().isEmpty());
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), "pv_no = 1"));
    EXPECT_EQ(bills(), (QList<QStringList>{{"7", "ACME", "0", "1000"}}));
}
