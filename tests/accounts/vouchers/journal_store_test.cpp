// The journal and contra vouchers in the voucher store: every line posted under its own
// account against this voucher's first account of the other side, the reference and
// narration carried down within one voucher only, each row its own side's exact amount
// and its account's group; a failing statement keeps the earlier voucher; who may
// delete and cancel; the text printout with the narration as wide as the accounts.
#include "core/numtext.h"
#include "ledgercheck.h"
#include "accounts/vouchers/voucher_entry.h"
#include "accounts/vouchers/voucher_print.h"
#include "accounts/vouchers/voucher_store.h"
#include "../accountsenv.h"
#include "typedvoucher.h"
#include "common/printout/textprintout.h"
#include "db/database.h"
#include "users/rights.h"

#include <QFile>

namespace {

using accounts::VoucherSheet;
using accounts::VoucherKind;
using accounts::VoucherCells;

// A journal voucher's LEDGER row from the columns it fills.
QStringList journalRow(const char* no, const char* name, const char* description, const char* debit,
                       const char* credit, const char* lref, const char* group, const char* other)
{
    // The values stand in the order of AccountsEnv::LedgerColumns, which ledger() reads back, so a
    // moved or added column there must be matched here. The number fills two places, the seventh
    // and the one after "JOURNAL". Empty texts are expected as a single space and unused numbers
    // as "0".
    return {"0",  "0",   "0", "0", "0", "0", no, "0", "0", "2025-04-02", name, description, debit, credit, "0",
            lref, group, " ", " ", " ", "JOURNAL", no, other, " ", "0", " "};
}

// A contra voucher's LEDGER row: its number in CRv_no and the line's clearing date.
QStringList contraRow(const char* no, const char* name, const char* description, const char* debit,
                      const char* credit, const char* lref, const char* group, const char* other,
                      const char* clearing)
{
    // Differs from journalRow in three places: the number sits one column further on, the type
    // text is CONTRA, and the last value is the clearing date, which a line without one must give
    // as a single space.
    return {"0",  "0",   "0", "0", "0", "0", "0", no, "0", "2025-04-02", name, description, debit, credit, "0",
            lref, group, " ", " ", " ", "CONTRA", no, other, " ", "0", clearing};
}

} // namespace

// Each test gets its own fixture object. The helpers run the store's calls in a transaction and
// commit only on success, so a test can compare the tables before and after a refused or failed
// call.
class JournalContraStore : public ::testing::Test
{
protected:
    // The groups matter as much as the names: the ledger rows must show each account's group, and
    // the contra's account lists are expected to hold only the cash and bank accounts. The first
    // pair is spelled out because a list of bare braces has no type the loop can deduce.
    JournalContraStore()
    {
        for (const auto& [name, group] : {std::pair{"Rent", "Expence (Indirect)"}, {"Bank", "Bank Accounts"},
                                          {"Cash", "Cash in Hands"}, {"Petty Cash", "Cash in Hands"},
                                          {"ACME", "Sundry Creditors"}})
            env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP) VALUES (?, ?)",
                     {QLatin1String(name), QLatin1String(group)});
    }

    // The date is fixed at 2 April 2025 because the expected rows spell it out as 2025-04-02. It
    // also has to lie within the year that save() passes.
    static VoucherSheet voucher(const QString& no, QList<VoucherCells> lines)
    {
        return VoucherSheet{no, QDate(2025, 4, 2), std::move(lines)};
    }
    Result<accounts::SavedVoucher> save(const VoucherKind& kind, const VoucherSheet& v, bool loaded = false)
    {
        db::Tx tx(db::data());
        // A sheet marked as loaded passes its own number, so the save replaces that voucher; 0
        // stands for a sheet that was not loaded from any voucher.
        auto saved = saveSheet(tx, kind, {AccountsEnv::Year, {2025, 4, 1}, {2026, 3, 31}}, v, billnumber::LoadedFrom(loaded ? qint64(numtext::val(v.number)) : 0));
        // The commit runs only after a successful save, and its failure is returned in place of
        // the saved result. After a failed save the transaction ends uncommitted, which the
        // failing-statement test depends on.
        if (saved)
            if (Status s = tx.commit(); !s)
                return s;
        return saved;
    }
    Status cancel(const VoucherKind& kind, qint64 no)
    {
        db::Tx tx(db::data());
        Status s = accounts::cancelVoucher(tx, kind, AccountsEnv::Year, no, env.db(), QStringLiteral("ADMIN"));
        // A refusal comes back unchanged and nothing is committed; otherwise the caller sees the
        // outcome of the commit itself.
        return s ? tx.commit() : s;
    }
    Status remove(const VoucherKind& kind, qint64 no)
    {
        db::Tx tx(db::data());
        Status s = accounts::deleteVoucher(tx, kind, AccountsEnv::Year, no, env.db(), QStringLiteral("ADMIN"));
        return s ? tx.commit() : s;
    }
    QList<QStringList> ledger() { return env.rows(AccountsEnv::yt("LEDGER"), AccountsEnv::LedgerColumns); }
    // Reads the voucher's own line table, JOURNAL or CONTRA, as opposed to the postings in LEDGER.
    // Rows of all saved vouchers come back together, so a test with several vouchers must skip the
    // earlier ones.
    QList<QStringList> lines(const char* table)
    {
        return env.rows(AccountsEnv::yt(table), {"BILL_NO", "BILL_DT", "ac_NAME", "DEBIT", "CREDIT", "rem", "sh_nar",
                                                 "BL_REM", "M_VOUCHER", "dsl"});
    }

    // As a member it is built before the constructor body runs, so the tables are there when the
    // accounts are inserted.
    AccountsEnv env;
};

TEST_F(JournalContraStore, AJournalPostsEveryLineUnderItsOwnAccountWithTheReferenceAndNarrationCarriedDown)
{
    const auto& journal = accounts::journalVoucher();
    // The second credit line names another account than the first: it is posted under
    // its own account all the same.
    ASSERT_TRUE(save(journal, voucher("1", {{"D", "Rent", "100", "", "JV 7", "rent due", "Expence (Indirect)"},
                                            {"C", "Bank", "", "60", "", "", ""},
                                            {"C", "ACME", "", "40", "", "balance", ""}}))
                    .ok());
    // Only the first line gives a reference, yet all three store JV 7. The second line takes over
    // "rent due", while the third has its own narration and keeps "balance". The blank amount of a
    // line is stored as 0.
    EXPECT_EQ(lines("JOURNAL"),
              (QList<QStringList>{{"1", "2025-04-02", "Rent", "100", "0", "D", "rent due", " ", "JV 7", "1"},
                                  {"1", "2025-04-02", "Bank", "0", "60", "C", "rent due", " ", "JV 7", "2"},
                                  {"1", "2025-04-02", "ACME", "0", "40", "C", "balance", " ", "JV 7", "3"}}));
    // The description is the reference and narration joined by a space. The debit names the first
    // credit account, Bank, and both credits name Rent. The credit lines were typed without a
    // group, so theirs must come from the account table.
    EXPECT_EQ(ledger(),
              (QList<QStringList>{journalRow("1", "Rent", "JV 7 rent due", "100", "0", "JV 7", "Expence (Indirect)", "Bank"),
                                  journalRow("1", "Bank", "JV 7 rent due", "0", "60", "JV 7", "Bank Accounts", "Rent"),
                                  journalRow("1", "ACME", "JV 7 balance", "0", "40", "JV 7", "Sundry Creditors", "Rent")}));

    // The next voucher carries nothing of this one: its first line has no reference or
    // narration, and its other sides are its own accounts.
    ASSERT_TRUE(save(journal, voucher("2", {{"D", "Bank", "70", "", "", "", ""}, {"C", "Rent", "", "70", "", "", ""}})).ok());
    // Skips the three lines of voucher 1. The single spaces show that neither JV 7 nor "balance"
    // leaked into this voucher.
    EXPECT_EQ(lines("JOURNAL").mid(3),
              (QList<QStringList>{{"2", "2025-04-02", "Bank", "70", "0", "D", " ", " ", " ", "1"},
                                  {"2", "2025-04-02", "Rent", "0", "70", "C", " ", " ", " ", "2"}}));
    EXPECT_EQ(ledger().mid(3), (QList<QStringList>{journalRow("2", "Bank", "  ", "70", "0", " ", "Bank Accounts", "Rent"),
                                                   journalRow("2", "Rent", "  ", "0", "70", " ", "Expence (Indirect)", "Bank")}));
}

TEST_F(JournalContraStore, EveryStoredLineIsPostedWhateverItsOrderAndEachRowKeepsItsExactAmount)
{
    const auto& journal = accounts::journalVoucher();
    // Each case gives the typed lines and the ledger rows they must produce, in the same order. A
    // credit typed first still has to find the debit account below it, so the other side cannot be
    // settled in a single downward pass. In the paisa case the credit is typed with a thousands
    // comma and must still equal the plain debit.
    const struct
    {
        const char* name;
        QList<VoucherCells> lines;
        QList<QStringList> rows; // NAME, DEBIT, CREDIT, ac_name1
    } cases[] = {
        {"credit line first",
         {{"C", "Bank", "", "100", "", "", ""}, {"D", "Rent", "100", "", "", "", ""}},
         {{"Bank", "0", "100", "Rent"}, {"Rent", "100", "0", "Bank"}}},
        // The running totals balance after the second line; the lines below count too,
        // each part naming its own other side.
        {"balanced half way",
         {{"D", "Rent", "100", "", "", "", ""}, {"C", "Bank", "", "100", "", "", ""},
          {"D", "ACME", "50", "", "", "", ""}, {"C", "Cash", "", "50", "", "", ""}},
         {{"Rent", "100", "0", "Bank"}, {"Bank", "0", "100", "Rent"}, {"ACME", "50", "0", "Cash"}, {"Cash", "0", "50", "ACME"}}},
        {"to the paisa",
         {{"D", "Rent", "123456.78", "", "", "", ""}, {"C", "Bank", "", "123,456.78", "", "", ""}},
         {{"Rent", "123456.78", "0", "Bank"}, {"Bank", "0", "123456.78", "Rent"}}},
        // Three tenths make 0.30 exactly, though 0.1 + 0.1 + 0.1 is not 0.3 as doubles.
        {"tenths that add up",
         {{"D", "Rent", "0.30", "", "", "", ""}, {"C", "Bank", "", "0.10", "", "", ""},
          {"C", "Cash", "", "0.10", "", "", ""}, {"C", "ACME", "", "0.10", "", "", ""}},
         {{"Rent", "0.3", "0", "Bank"}, {"Bank", "0", "0.1", "Rent"}, {"Cash", "0", "0.1", "Rent"},
          {"ACME", "0", "0.1", "Rent"}}},
    };
    // The cases share one database, so each is saved under its own number, counted from 1; reusing
    // a number would mix one case's rows with another's.
    qint64 no = 0;
    for (const auto& c : cases) {
        ++no;
        const VoucherSheet v = voucher(QString::number(no), c.lines);
        ASSERT_TRUE(save(journal, v).ok()) << c.name;
        const auto rows = env.rows(AccountsEnv::yt("LEDGER"), {"Jv_no", "NAME", "DEBIT", "CREDIT", "ac_name1"});
        QList<QStringList> mine;
        // Keeps the rows whose Jv_no is this case's number, then drops that column so the rest
        // lines up with NAME, DEBIT, CREDIT and ac_name1.
        for (const QStringList& r : rows)
            if (r.at(0) == QString::number(no))
                mine << r.mid(1);
        EXPECT_EQ(mine, c.rows) << c.name;
    }
    // Uses the "balanced half way" case by its index, so reordering the cases would break this
    // check. Each side adds up as 100 + 50 = 150, which shows that the totals do not stop where
    // the voucher first balances at 100.
    const auto totals = accounts::voucherTotals(typedVoucher(accounts::journalVoucher(), voucher("2", cases[1].lines)));
    EXPECT_EQ(totals.debit.rupees(), 150);
    EXPECT_EQ(totals.credit.rupees(), 150);
}

TEST_F(JournalContraStore, AContraPostsEachCashAccountItsOwnCreditAgainstTheBankAndKeepsTheClearingDate)
{
    const auto& contra = accounts::contraVoucher();
    ASSERT_TRUE(save(contra, voucher("1", {{"D", "Bank", "1000", "", "CHQ 11", "deposit", "05/04/2025"},
                                           {"C", "Cash", "", "500", "", "", ""},
                                           {"C", "Petty Cash", "", "500", "", "", ""}}))
                    .ok());
    // In a contra the last cell is the clearing date, typed day first: 05/04/2025 is stored as
    // 2025-04-05. Unlike the reference and narration it is not carried down, so the two cash lines
    // keep a blank.
    EXPECT_EQ(env.rows(AccountsEnv::yt("CONTRA"), {"BILL_NO", "BILL_DT", "ac_NAME", "DEBIT", "CREDIT", "rem", "sh_nar",
                                                    "BL_REM", "M_VOUCHER", "dsl", "DCL_DT"}),
              (QList<QStringList>{{"1", "2025-04-02", "Bank", "1000", "0", "D", "deposit", " ", "CHQ 11", "1", "2025-04-05"},
                                  {"1", "2025-04-02", "Cash", "0", "500", "C", "deposit", " ", "CHQ 11", "2", " "},
                                  {"1", "2025-04-02", "Petty Cash", "0", "500", "C", "deposit", " ", "CHQ 11", "3", " "}}));
    // The debit of 1000 stays one row and names only the first cash account, while each cash
    // account gets its own 500 against Bank. Splitting the debit or merging the credits would fail
    // here.
    EXPECT_EQ(ledger(),
              (QList<QStringList>{
                  contraRow("1", "Bank", "CHQ 11 deposit", "1000", "0", "CHQ 11", "Bank Accounts", "Cash", "2025-04-05"),
                  contraRow("1", "Cash", "CHQ 11 deposit", "0", "500", "CHQ 11", "Cash in Hands", "Bank", " "),
                  contraRow("1", "Petty Cash", "CHQ 11 deposit", "0", "500", "CHQ 11", "Cash in Hands", "Bank", " ")}));
    // The other kinds' line tables must stay empty, since a contra writes its lines to CONTRA
    // alone.
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "JOURNAL")), 0);
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "PAYMENT")), 0);
}

TEST_F(JournalContraStore, AFailingStatementMidSaveKeepsTheEarlierVoucherWhole)
{
    const auto& journal = accounts::journalVoucher();
    ASSERT_TRUE(save(journal, voucher("1", {{"D", "Rent", "100", "", "", "", ""}, {"C", "Bank", "", "100", "", "", ""}})).ok());
    // Both snapshots are taken before the trigger exists, so they hold the voucher as it was
    // properly saved.
    const auto linesBefore = lines("JOURNAL");
    const auto ledgerBefore = ledger();
    // The second credit row is refused: the lines and the first rows are written by then.
    env.exec("CREATE TRIGGER refuse BEFORE INSERT ON " + AccountsEnv::yt("LEDGER")
             + " WHEN NEW.NAME = 'ACME' BEGIN SELECT RAISE(ABORT, 'full'); END");
    // Saved as loaded, so it replaces voucher 1. In SQLite, ABORT undoes only the refused
    // statement and leaves the transaction open, so the rows already written vanish only because
    // the whole transaction is given up.
    auto saved = save(journal, voucher("1", {{"D", "Rent", "300", "", "", "", ""}, {"C", "Bank", "", "200", "", "", ""},
                                             {"C", "ACME", "", "100", "", "", ""}}),
                      true);
    ASSERT_FALSE(saved.ok());
    // Only the opening words are compared, because the database's own error text follows them.
    EXPECT_TRUE(saved.error().startsWith("THE JOURNAL VOUCHER WAS NOT SAVED: ")) << saved.error().toStdString();
    EXPECT_EQ(lines("JOURNAL"), linesBefore);
    EXPECT_EQ(ledger(), ledgerBefore);
}

TEST_F(JournalContraStore, TheJournalKeepsDeleteAndCancelForAdministratorsTheContraOnlyDelete)
{
    const auto& journal = accounts::journalVoucher();
    const auto& contra = accounts::contraVoucher();
    // Both kinds can hold this same transfer, and each numbers its vouchers by itself, so both are
    // voucher 1.
    const QList<VoucherCells> transfer{{"D", "Bank", "100", "", "", "", ""}, {"C", "Cash", "", "100", "", "", ""}};
    ASSERT_TRUE(save(journal, voucher("1", transfer)).ok());
    ASSERT_TRUE(save(contra, voucher("1", transfer)).ok());
    // The calls always act as ADMIN, so changing this user's type in the table is what switches
    // the rights. The refused calls come first and must leave the vouchers in place for the later
    // ones.
    env.exec("UPDATE USM SET P_TYPE = 'SADM' WHERE USER_NAME = 'ADMIN'");
    EXPECT_EQ(remove(journal, 1).error(), rights::refusalText(rights::Step::DeleteVoucher, "SADM"));
    EXPECT_EQ(cancel(journal, 1).error(), rights::refusalText(rights::Step::CancelVoucher, "SADM"));
    EXPECT_EQ(remove(contra, 1).error(), rights::refusalText(rights::Step::DeleteVoucher, "SADM"));
    EXPECT_TRUE(cancel(contra, 1));
    // The cancelled contra's rows stay on its day, reversed on the cancel's.
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), "CRv_no = 1"));
    // The journal's cancel was refused, so its 100 must still stand in the ledger. This also shows
    // that the check can fail.
    EXPECT_FALSE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), "Jv_no = 1"));

    env.exec("UPDATE USM SET P_TYPE = 'SUADM' WHERE USER_NAME = 'ADMIN'");
    EXPECT_TRUE(cancel(journal, 1));
    // Cancelling keeps the voucher's lines with their accounts and sides, but sets both amounts to
    // 0 and marks them CANCEL.
    EXPECT_EQ(lines("JOURNAL"), (QList<QStringList>{{"1", "2025-04-02", "Bank", "0", "0", "D", " ", "CANCEL", " ", "1"},
                                                    {"1", "2025-04-02", "Cash", "0", "0", "C", " ", "CANCEL", " ", "2"}}));
    // No voucher 9 was saved, so a user with the right to delete gets the missing-voucher message
    // instead of a refusal.
    EXPECT_EQ(remove(journal, 9).error(), accounts::noVoucherMessage(journal, 9));
    // A voucher that is already cancelled can still be deleted, and the ledger check below must
    // hold afterwards as well.
    EXPECT_TRUE(remove(contra, 1));
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), "Jv_no = 1"));
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), "CRv_no = 1"));
}

TEST_F(JournalContraStore, TheContraOffersCashToACreditLineAndCashAndBankToAnyOther)
{
    const auto contra = accounts::entryPolicy(accounts::contraVoucher());
    EXPECT_EQ(contra.search, accounts::VoucherEntryPolicy::Search::Start);
    EXPECT_FALSE(contra.groupToClearing);
    // The side is matched in either case, so "c" gives the same list as "C", and a line with no
    // side yet gets the wider list. Rent and ACME appear in none of them. The order of the names
    // is compared too.
    const struct
    {
        const char* side;
        QStringList names;
    } cases[] = {
        {"C", {"Cash", "Petty Cash"}},
        {"c", {"Cash", "Petty Cash"}},
        {"D", {"Bank", "Cash", "Petty Cash"}},
        {"", {"Bank", "Cash", "Petty Cash"}},
    };
    for (const auto& c : cases) {
        const auto names = accounts::sideAccounts(env.db(), AccountsEnv::Year, contra.lists, c.side, "N");
        // Must stop the test on failure, because the next line dereferences the result.
        ASSERT_TRUE(names) << names.status().error().toStdString();
        EXPECT_EQ(*names, c.names) << c.side;
    }
}

namespace {

// Both totals are fixed at 500, so the rows passed in should add up to 500 on each side.
accounts::VoucherPrint journalPrint(QList<QStringList> rows)
{
    accounts::VoucherPrint p{"CITY HOSPITAL",
                             "JOURNAL VOUCHER",
                             "COMPUTTER JOURNAL VOUCHER NO ",
                             "3",
                             "02/04/2025",
                             {"D/C", "ACCOUNT", "DEBIT (Rs.)", "CREDIT (Rs.)", "VOUCHER NO", "NARRATION"},
                             printLines(rows),
                             "500",
                             "500"};
    p.narrationAsWideAsAccounts = true;
    return p;
}

} // namespace

TEST(JournalPrint, TheNarrationColumnIsAsWideAsTheWidestAccountAndTheFileIsAsTheReference)
{
    // A = 20 and N = 30: the heading is centred over 113 columns, rules are 114 "=".
    const QString account20 = "RENT PAYABLE ACCOUNT";
    const QString narration30 = "RENT FOR THE MONTH OF APRIL 25";
    // p is the voucher compared with the reference file, with the narration cut to its first 12
    // characters, "RENT FOR THE". q is a copy whose second line gets the full 30 characters, so
    // the widths can be checked without disturbing p.
    const auto p = journalPrint({{"D", account20, "500", "", "JV 7", narration30.left(12)}, {"C", "Bank", "", "500", "", ""}});
    auto q = p;
    q.lines[1].narration = narration30;
    const auto w = accounts::mic_cal(q);
    EXPECT_EQ(w.account, 20);
    EXPECT_EQ(w.narration, 30);
    const QStringList lines = accounts::voucherPrintout(q);
    const QString m(10, ' ');
    // The 10-space margin stands outside the centring: the name has 13 characters, and (113 - 13)
    // / 2 = 50. The title two lines below has 15, which gives 49.
    EXPECT_EQ(lines.at(0), m + QString(50, ' ') + "CITY HOSPITAL");
    EXPECT_EQ(lines.at(2), m + QString(49, ' ') + "JOURNAL VOUCHER");
    EXPECT_EQ(lines.at(6), m + "COMPUTTER JOURNAL VOUCHER NO  3  DATE: 02/04/2025");
    EXPECT_EQ(lines.at(7), m + QString(114, '='));
    // With its margin the rule is 10 + 114 = 124 characters long, so these two rows run past it by
    // 3 and 2.
    EXPECT_EQ(lines.at(10).size(), 127);
    EXPECT_EQ(lines.at(11).size(), 126);

    QFile reference(QStringLiteral(":/accounts/journal_voucher.txt"));
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly));
    // Compared byte for byte, so spacing and line ends count as well. The file is opened without
    // text mode, which keeps Qt from translating its line ends.
    EXPECT_EQ(textprintout::fileBytes(accounts::voucherPrintout(p)), reference.readAll());
}
