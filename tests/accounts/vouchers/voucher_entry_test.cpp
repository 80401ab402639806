// The voucher grid's rules without a window: the gap check and the number it shows, the
// side keys and the amount that follows a side, the balancing side, F2's refusal, the
// account search by form, the account lists by form, side and setting, F7, and the grid
// read into the voucher its store takes.
#include "accounts/vouchers/receipt_voucher.h"
#include "accounts/vouchers/voucher_entry.h"
#include "../accountsenv.h"
#include "common/form/keys/callertag.h"
#include "core/money.h"

#include <gtest/gtest.h>

using accounts::VoucherEntryPolicy;
using accounts::VoucherCells;

namespace {

VoucherCells side(const char* s) { return VoucherCells{.side = QString::fromLatin1(s)}; }

} // namespace

TEST(VoucherEntry, AGapAboveTheTypedLineSendsTheCursorToItAndNamesTheLineAboveIt)
{
    const QList<VoucherCells> lines{side("D"), side("C"), side("D"), side(""), side("")};
    EXPECT_EQ(accounts::sideGap(lines, 0), std::nullopt); // the first line always passes
    EXPECT_EQ(accounts::sideGap(lines, 3), std::nullopt); // the next free line
    ASSERT_EQ(accounts::sideGap(lines, 4), 3);
    // Row 4 of the screen empty, a key typed on row 5: "INVALID SL.NO3".
    EXPECT_EQ(accounts::sideGapMessage(*accounts::sideGap(lines, 4)), "INVALID SL.NO3");
}

TEST(VoucherEntry, OnlyTheSideLettersAreTakenAndAsCapitals)
{
    const struct { const char* typed; std::optional<QString> side; } cases[] = {
        {"d", "D"}, {"D", "D"}, {"c", "C"}, {"C", "C"}, {"x", std::nullopt}, {"", std::nullopt}, {"dc", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(accounts::sideKey(c.typed), c.side) << c.typed;
}

TEST(VoucherEntry, ASettledSideTakesTheAmountOnlyWhenItIsANumberAboveZero)
{
    const struct { const char* side; VoucherCells before; QString debit, credit; } cases[] = {
        {"D", {.debit = "", .credit = "500"}, "500", ""},
        {"D", {.debit = "9", .credit = "0"}, "9", ""},
        {"D", {.debit = "", .credit = "abc"}, "", ""},
        {"C", {.debit = "1,200", .credit = "3"}, "", "1,200"},
        {"c", {.debit = "75", .credit = ""}, "", "75"},
        {"X", {.debit = "1", .credit = "2"}, "1", "2"},
    };
    for (const auto& c : cases) {
        VoucherCells l = c.before;
        accounts::settleSide(l, c.side);
        EXPECT_EQ((QStringList{l.debit, l.credit}), (QStringList{c.debit, c.credit})) << c.side;
    }
}

TEST(VoucherEntry, TheNextLineIsOfferedTheSideThatBalancesAndF2RefusesUnequalTotals)
{
    const struct { double debit, credit; const char* sideLetter; std::optional<QString> offered; bool refused; } cases[] = {
        {1000, 600, "D", "C", true},
        {600, 1000, "D", "D", true},
        {600, 1000, "C", "D", true},
        {500, 500, "D", "", false},     // balanced: on to SAVE
        {0, 0, "", "", false},          // an empty voucher may go to SAVE
        {1000, 600, "d", std::nullopt, true}, // only a capital side letter is carried on
        {1000, 600, "", std::nullopt, true},
    };
    for (const auto& c : cases) {
        const accounts::VoucherTotals t{money::Paise::fromRupees(c.debit), money::Paise::fromRupees(c.credit)};
        EXPECT_EQ(accounts::balancingSide(t, c.sideLetter), c.offered) << c.debit << " " << c.credit << c.sideLetter;
        const auto refusal = accounts::saveRefusal(t);
        EXPECT_EQ(refusal.has_value(), c.refused);
        if (refusal) {
            EXPECT_EQ(*refusal, "DEBIT & CREDIT TOTAL MUST BE EQUAL");
        }
    }
}

TEST(VoucherEntry, ThePaymentSearchFindsLettersAnywhereAndTheJournalOnlyAtTheStart)
{
    const QStringList names{"BANK OF INDIA", "D'SOUZA", "PETTY CASH", "Cash"};
    const auto anywhere = VoucherEntryPolicy::Search::Anywhere;
    const auto start = VoucherEntryPolicy::Search::Start;
    EXPECT_EQ(accounts::findAccount(names, "cash", anywhere), 2);
    EXPECT_EQ(accounts::findAccount(names, "cash", start), 3);
    EXPECT_EQ(accounts::findAccount(names, "d's", start), 1);
    EXPECT_EQ(accounts::findAccount(names, "'s", anywhere), 1);
    EXPECT_EQ(accounts::findAccount(names, "'s", start), -1);
    EXPECT_EQ(accounts::findAccount(names, "b", start), 0);

    // Typing: every character is kept; a text that finds nothing is unmatched (Enter
    // refuses it) and the account found last stays the list's starting point.
    accounts::AccountSearch s;
    for (const char* ch : {"c", "a", "s"})
        EXPECT_TRUE(s.type(names, ch, anywhere)) << ch;
    EXPECT_EQ(s.found(), 2);
    EXPECT_FALSE(s.unmatched());
    EXPECT_FALSE(s.type(names, "q", anywhere));
    EXPECT_EQ(s.text(), "casq");
    EXPECT_EQ(s.found(), 2);
    EXPECT_TRUE(s.unmatched());
    s.backspace(names, anywhere);
    EXPECT_EQ(s.text(), "cas");
    EXPECT_EQ(s.found(), 2);
    EXPECT_FALSE(s.unmatched());

    accounts::AccountSearch j;
    EXPECT_TRUE(j.type(names, "d", start));
    EXPECT_TRUE(j.type(names, "'", start));
    EXPECT_EQ(j.found(), 1);
    EXPECT_FALSE(j.type(names, "x", start));
    EXPECT_EQ(j.text(), "d'x");
    EXPECT_TRUE(j.unmatched());
}

TEST(VoucherEntry, FormsSearchAndListByTheirOwnPolicy)
{
    EXPECT_EQ(accounts::entryPolicy(accounts::paymentVoucher()).search, VoucherEntryPolicy::Search::Anywhere);
    EXPECT_EQ(accounts::entryPolicy(accounts::paymentVoucher()).lists, VoucherEntryPolicy::Lists::Payment);
    EXPECT_EQ(accounts::paymentVoucher().callerWord, CallerTag::PAYMENT);
    EXPECT_EQ(accounts::paymentVoucher().referenceHeading, "VOUCHER / BILL NO");
}

TEST(VoucherEntry, TheAccountListFollowsTheFormTheSideAndTheSetting)
{
    AccountsEnv env;
    for (const auto& [name, group] : {std::pair{"Rent", "Expence (Indirect)"}, {"Cash", "Cash in Hands"},
                                      {"PETTY CASH", "Cash in Hands"}, {"SBI", "Bank Accounts"},
                                      {"D'SOUZA", "Sundry Creditors"}, {"PATIENT", "Sundry Debtors"}})
        env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP) VALUES (?, ?)",
                 {QLatin1String(name), QLatin1String(group)});
    const auto payment = VoucherEntryPolicy::Lists::Payment;
    const auto journal = VoucherEntryPolicy::Lists::Journal;
    const struct { VoucherEntryPolicy::Lists lists; const char* side; const char* setting; QStringList names; } cases[] = {
        {payment, "C", "", {"Cash", "PETTY CASH", "SBI"}},
        {payment, "c", "N", {"Cash", "PETTY CASH", "SBI"}},
        {payment, "D", "A", {"D'SOUZA", "PATIENT", "Rent"}},
        {payment, "D", "n", {"D'SOUZA", "Rent"}},
        {payment, "", "N", {"D'SOUZA", "Rent"}},
        {payment, "D", " ", {}},
        {journal, "D", "", {"D'SOUZA", "PATIENT", "Rent", "SBI"}},
        {journal, "C", "N", {"D'SOUZA", "PATIENT", "Rent", "SBI"}},
    };
    for (const auto& c : cases) {
        const auto names = accounts::sideAccounts(env.db(), AccountsEnv::Year, c.lists, c.side, c.setting);
        ASSERT_TRUE(names) << names.status().error().toStdString();
        EXPECT_EQ(*names, c.names) << c.side << " " << c.setting;
    }
}

TEST(VoucherEntry, DeletingALineMovesEveryCellOfTheLinesBelowUp)
{
    QList<VoucherCells> lines{{"D", "Rent", "500", "", "17", "March", "Expence"},
                             {"D", "Tea", "20", "", "18", "tea", "Expence"},
                             {"C", "Cash", "", "520", "", "paid", "Cash in Hands"},
                             {}};
    accounts::deleteLine(lines, 1);
    EXPECT_EQ(lines, (QList<VoucherCells>{{"D", "Rent", "500", "", "17", "March", "Expence"},
                                         {"C", "Cash", "", "520", "", "paid", "Cash in Hands"},
                                         {},
                                         {}}));
}

TEST(VoucherEntry, TheTotalsWalkEveryStoredLineAndNoteTheFirstAccountsAndTheirRepeats)
{
    auto line = [](const char* side, const char* account, const char* debit, const char* credit,
                   const char* narration = "") { return VoucherCells{side, account, debit, credit, "", narration, ""}; };
    accounts::VoucherRepeats repeats;
    const QList<VoucherCells> oneDebit{line("D", "P", "100", "")};
    accounts::walkVoucher(accounts::linesShown(oneDebit).value(), repeats);
    EXPECT_EQ(repeats.firstDebitAccount, "P");
    EXPECT_FALSE(repeats.debitRepeated);
    accounts::walkVoucher(accounts::linesShown(oneDebit).value(), repeats);
    EXPECT_TRUE(repeats.debitRepeated);

    // A credit line repeating the first credit account wins over the debit repeat; a
    // credit line naming the debit account changes neither.
    repeats = {};
    auto w = accounts::walkVoucher(accounts::linesShown({line("D", "P", "100", ""), line("C", "Q", "", "60", "first"),
                                    line("C", "Q", "", "40", "second"), line("C", "P", "", "5")}).value(),
                                   repeats);
    EXPECT_EQ(w.firstCreditAccount, "Q");
    EXPECT_TRUE(repeats.creditRepeated);
    EXPECT_FALSE(repeats.debitRepeated);
    EXPECT_TRUE(accounts::isLaterCreditLine(accounts::linesShown({line("D", "P", "100", ""), line("C", "Q", "", "60"),
                                             line("C", "Q", "", "40")}).value(),
                                             2));
    EXPECT_FALSE(accounts::isLaterCreditLine(accounts::linesShown({line("D", "P", "100", ""), line("C", "Q", "", "60")}).value(), 1));

    // No stop where the running totals first agree.
    repeats = {};
    w = accounts::walkVoucher(accounts::linesShown({line("D", "P", "100", ""), line("C", "Q", "", "100"), line("D", "R", "50", ""),
                               line("C", "S", "", "50")}).value(),
                              repeats);
    EXPECT_EQ(w.totals.debit.rupees(), 150);
    EXPECT_EQ(w.totals.credit.rupees(), 150);
    w = accounts::walkVoucher({}, repeats);
    EXPECT_TRUE(w.firstCreditAccount.isEmpty());
    // A cell that reads no amount is refused in words, never counted 0.
    EXPECT_EQ(accounts::linesShown({line("D", "P", "100", ""), line("D", "T", "12a", "")}).error(),
              "VOUCHER AMOUNT \"12a\" IS NOT A NUMBER");
}

// The screen's gathering reads the grid once: what the voucher stores, each amount to
// the paisa, a payment's bill number as a number and a clearing date as a date, the
// receipt's every named line; the number box as a number, 0 for a text below 1.
TEST(VoucherEntry, TheGridIsReadOnceIntoTheLinesTheVoucherStores)
{
    const QList<VoucherCells> grid{{"D", "ACME", "1,500.004", "", " 17 ", "bill", "05/06/2025"},
                                   {"C", "Cash", "", "1500", "", "", "Cash in Hands"},
                                   {"D", "", "9", "", "", "", ""},
                                   {"D", "Rent", "12a", "", "CHQ 1", "", ""}};
    const auto payment = accounts::readVoucher(accounts::paymentVoucher(), {"12", QDate(2025, 6, 5), grid});
    ASSERT_TRUE(payment.ok()) << payment.error().toStdString();
    EXPECT_EQ(payment->number, 12);
    ASSERT_EQ(payment->lines.size(), 2);
    EXPECT_EQ(payment->lines[0], (accounts::VoucherLine{.side = "D", .account = "ACME", .debit = money::Paise(150000),
                                                        .bill = 17, .narration = "bill", .clearing = QDate(2025, 6, 5)}));
    EXPECT_EQ(payment->lines[1], (accounts::VoucherLine{.side = "C", .account = "Cash", .credit = money::Paise(150000)}));
    EXPECT_EQ(accounts::cellsOf(payment->lines).value(0),
              (VoucherCells{"D", "ACME", "1,500.00", "", "17", "bill", "05/06/2025"}));

    // The journal keeps its reference as typed and its clearing date as a date; the
    // older journal, whose seventh column shows the group, none.
    const auto journal = accounts::readVoucher(accounts::journalVoucher(), {"0.5", QDate(), grid.mid(0, 2)});
    ASSERT_TRUE(journal.ok());
    EXPECT_EQ(journal->number, 0);
    EXPECT_EQ(journal->lines[0].reference, " 17 ");
    EXPECT_EQ(journal->lines[0].bill, 0);
    EXPECT_EQ(journal->lines[0].clearing, QDate(2025, 6, 5));
    const auto older = accounts::readVoucher(accounts::olderJournalVoucher(), {"1", QDate(), grid.mid(0, 2)});
    ASSERT_TRUE(older.ok());
    EXPECT_FALSE(older->lines[0].clearing.isValid());

    // The receipt takes the lines below an empty account too, and refuses their amounts.
    const auto receipt = accounts::readVoucher(accounts::receiptVoucher(), {"1", QDate(2025, 6, 5), grid});
    EXPECT_EQ(receipt.error(), money::refusal("LINE 3 DEBIT", "12a"));
    const auto refused = accounts::readVoucher(
        accounts::paymentVoucher(), {"1", QDate(2025, 6, 5), {{"D", "Rent", "5", "", "CHQ 1", "", ""}}});
    EXPECT_EQ(refused.error(), accounts::billReferenceRefusal("VOUCHER / BILL NO", "CHQ 1"));
    // A refusal of one cell names it, for the keyboard to go back there.
    EXPECT_EQ(accounts::refusedCell(refused.status().reason()),
              (accounts::RefusedCell{0, accounts::VoucherCell::Reference}));
    EXPECT_EQ(accounts::refusedCell(payment.status().reason()), std::nullopt);
}
