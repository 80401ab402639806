// The final accounts: the closing stock over the item master, the thirteen lines of the
// profit and loss account and the balance sheet list of one group.
#include "accounts/books/final_accounts.h"
#include "db/database.h"
#include "../ledgerenv.h"

#include <functional>

namespace {

// Both ends count as inside the period. The start date matters only to the stock valuation, which
// prices purchases before it and from it on separately; the profit and loss and balance sheet
// tests below count postings up to the end date.
const accounts::LedgerPeriod stockJune{QDate(2024, 6, 1), QDate(2024, 6, 30)};

// The item master and the four line tables of working year 4, written as their bills
// leave them.
class StockEnv : public LedgerEnv
{
public:
    // The opening balance is a QVariant so that a case can store NULL, which is valued differently
    // from 0.
    void item(const QString& name, const QVariant& opBal)
    {
        exec(QStringLiteral("INSERT INTO %1 (SG_NAME, OP_BAL) VALUES (?, ?)").arg(yt("SCHEEM")), {name, opBal});
    }
    // The table is given by its base name, and yt() turns it into the working year's. Sales and
    // returns leave the amount at 0 throughout these tests, so the price can come from the
    // purchase lines alone.
    void line(const char* table, const QString& date, const QString& item, double qty, double amount = 0)
    {
        exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, ITEM, QTY, AMOUNT) VALUES (1, ?, ?, ?, ?)")
                 .arg(yt(table)),
             {date, item, qty, amount});
    }
    double stock(const accounts::LedgerPeriod& period = stockJune)
    {
        const auto v = accounts::closingStockValue(db(), Year, period);
        // ADD_FAILURE lets the test run on, and the -1 returned then misses the expected value
        // too, since no case expects a negative stock.
        if (!v.ok())
            ADD_FAILURE() << v.error().toStdString();
        return v.valueOr(-1);
    }
};

} // namespace

TEST(ClosingStock, ValuesEachItemAtItsAveragePurchasePriceWhateverTheirOrder)
{
    // A: opening 25, 23 at the end, priced (2,000 + 1,200) / (10 + 20 + 10) = 80: 1,840.00.
    // B: no purchase amount, no price. C: 2 left at 100 / 3 each: 66.67.
    const QStringList orders[] = {{"A", "B", "C"}, {"c'c", "a", "b"}, {"B2", "C1", "A3"}};
    // The three parts are given out by position, not by name, so the item with the sales and both
    // purchases comes first, last and in the middle of the alphabet in turn. The apostrophe in c'c
    // also has to pass through the queries unharmed.
    for (const QStringList& n : orders) {
        SCOPED_TRACE(n.join(QLatin1Char(' ')).toStdString());
        // A new environment for each order keeps one round's items out of the next round's sum.
        StockEnv env;
        env.item(n[0], 10);
        env.line("PUR", "2024-05-31", n[0], 20, 2000); // the day before the start
        env.line("SALES", "2024-04-01", n[0], 5);
        env.line("PUR", "2024-06-01", n[0], 10, 1200); // the start date
        env.line("SALES", "2024-06-30", n[0].toLower(), 12); // the end date; names match in any case
        env.line("PUR", "2024-07-01", n[0], 1000, 1); // after the end: left out
        env.line("SALES", "2024-07-01", n[0], 30);
        env.item(n[1], 5);
        env.item(n[2], 0);
        env.line("PUR", "2024-04-10", n[2], 3, 100);
        env.line("SALES", "2024-06-15", n[2], 1);
        EXPECT_DOUBLE_EQ(env.stock(), 1906.67);
    }
}

// Each case works out one item's quantity and price apart: quantity counts purchases, sales and
// both kinds of return, while the price divides the purchase amounts by the opening balance plus
// the quantities bought.
TEST(ClosingStock, PricesWithNothingToDivideByOrNothingPaidAreZero)
{
    const struct
    {
        const char* what;
        std::function<void(StockEnv&)> setUp;
        double value;
    } cases[] = {
        {"an empty item master", [](StockEnv&) {}, 0},
        {"a zero divisor: -5 opening, 5 bought",
         [](StockEnv& e) {
             // Two pieces are left after the sales return, but the divisor is -5 + 5 = 0, so they
             // have no price and count as 0.
             e.item("Gauze", -5);
             e.line("PUR", "2024-04-01", "Gauze", 5, 250);
             e.line("SRR", "2024-06-02", "Gauze", 2);
         },
         0},
        {"a purchase of amount 0 within: the opening price holds",
         [](StockEnv& e) {
             // The price stays at 100 / 4 = 25 and the 2 free pieces are valued at it too: 6 x 25
             // = 150. Averaging over all 6 would give only 100.
             e.item("Gauze", 0);
             e.line("PUR", "2024-05-01", "Gauze", 4, 100);
             e.line("PUR", "2024-06-01", "Gauze", 2, 0); // on the start date: within
         },
         150},
        {"a sales return within and no purchase: the opening price values it",
         [](StockEnv& e) {
             // The price is 100 / 4 = 25 and the quantity 4 - 2 + 1 = 3, hence 75. The purchase
             // return lowers the quantity but not the divisor; dividing by 2 would double the
             // price.
             e.item("Gauze", 0);
             e.line("PUR", "2024-05-01", "Gauze", 4, 100);
             e.line("SRR", "2024-06-10", "Gauze", 1);
             e.line("PRR", "2024-05-20", "Gauze", 2); // returned before: 2 left then
         },
         75},
        {"nothing left", [](StockEnv& e) {
             e.item("Gauze", 0);
             e.line("PUR", "2024-05-01", "Gauze", 4, 100);
             e.line("SALES", "2024-06-01", "Gauze", 4);
         },
         0},
        {"an empty opening balance adds nothing", [](StockEnv& e) {
             // A NULL opening balance leaves the whole item out of the value. With an opening of 0
             // the same purchase would give 4 x 25 = 100.
             e.item("Gauze", QVariant());
             e.line("PUR", "2024-05-01", "Gauze", 4, 100);
         },
         0},
        {"an item value rounds half up to the paisa", [](StockEnv& e) {
             // The unit price must stay unrounded: at 0.01 each, Gauze would come to 0.04 instead
             // of 0.05. Lint's 2 x 0.0025 = 0.005 goes up to 0.01, making 0.06 together.
             e.item("Gauze", 0);
             e.line("PUR", "2024-05-01", "Gauze", 8, 0.1); // 0.0125 each
             e.line("SALES", "2024-06-01", "Gauze", 4);   // 4 x 0.0125 = 0.05
             e.item("Lint", 0);
             e.line("PUR", "2024-05-01", "Lint", 8, 0.02); // 0.0025 each: 2 left = half a paisa
             e.line("SALES", "2024-06-01", "Lint", 6);
         },
         0.06},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StockEnv env;
        c.setUp(env);
        EXPECT_DOUBLE_EQ(env.stock(), c.value);
    }
}

namespace {

// A statement cell with its blanks counted out: the label's run and the amount's run
// together.
QString plText(const char* label, int blanks, const char* amount)
{
    // The second number in the callers' sums shrinks as the amount grows, but not by one blank a
    // character: 12 for 0.00, 10 for 40.00, 9 for 250.00, 6 for 5,000.00. The cells therefore
    // differ in length, and a new case needs the count for its own amount.
    return QLatin1String(label) + QString(blanks, QLatin1Char(' ')) + QLatin1String(amount);
}

// The closing blank belongs to the cell, as the cells are compared exactly.
const QString Dash = QStringLiteral("- - - - - - - - - - - - - - - - - ");

} // namespace

// The cases create no accounts, so each posting is classed by the group written on it.
TEST(ProfitAndLoss, TheThirteenLinesFollowTheResult)
{
    using accounts::PlLine;
    const QString zero = plText("Opening Stock", 61 + 12, "0.00");
    const struct
    {
        const char* what;
        std::function<void(StockEnv&)> setUp;
        // Only the lines listed are checked; an empty cell in a listed line must really be empty.
        QList<std::pair<int, PlLine>> want; // line number (1-13) and its two cells
    } cases[] = {
        {"an empty PL_DATA with a stock of 5000",
         [](StockEnv& e) {
             // Without any class rows the purchase and sales lines still appear at 0.00, and the
             // closing stock alone makes the gross and the net profit.
             e.exec("DELETE FROM PL_DATA");
             e.item("Gauze", 0);
             e.line("PUR", "2024-06-05", "Gauze", 50, 5000);
         },
         {{1, {zero, plText("Closing Stock", 62 + 6, "5,000.00")}},
          {2, {plText("Purchase", 69 + 12, "0.00"), plText("Sales", 75 + 12, "0.00")}},
          {4, {plText("Gross Profit", 65 + 6, "5,000.00"), {}}},
          {5, {Dash, Dash}},
          {6, {plText("Total", 75 + 6, "5,000.00"), plText("Total", 74 + 6, "5,000.00")}},
          {8, {{}, plText("Gross Profit (b/f)", 56 + 6, "5,000.00")}},
          {10, {plText("Nett Profit", 68 + 6, "5,000.00"), {}}},
          {12, {plText("Total", 75 + 6, "5,000.00"), plText("Total", 75 + 6, "5,000.00")}},
          {13, {Dash, Dash}}}},
        {"a trading section that balances and equal sides below it",
         [](StockEnv& e) {
             e.post({"2024-06-02", "Stores", 1500, 0, "Purchase"});
             e.post({"2024-06-02", "Counter", 0, 1500, "Sales"});
             e.post({"2024-06-03", "Rent", 250, 0, "Expence (Indirect)"});
             e.post({"2024-06-03", "Fees", 0, 250, "Income(Indirect)"});
         },
         {{2, {plText("Purchase", 69 + 6, "1,500.00"), plText("Sales", 75 + 6, "1,500.00")}},
          {4, {plText("Gross Profit", 65 + 12, "0.00"), {}}},
          {8, {plText("Gross Loss (b/d)", 56 + 12, "0.00"), {}}},
          {9, {plText("Expence (Indirect) ", 53 + 9, "250.00"), plText("Income (indirect)", 55 + 9, "250.00")}},
          {10, {{}, plText("Nett Loss", 68 + 12, "0.00")}},
          {12, {plText("Total", 75 + 9, "250.00"), plText("Total", 75 + 9, "250.00")}}}},
        {"a gross loss and an income class's net debit shown on the debit side",
         [](StockEnv& e) {
             // The gross loss is 1,200 - 1,000 = 200. The 500 debit moves to the expense side
             // instead of showing as a negative income, so the net loss is 200 + 500 = 700.
             e.post({"2024-06-02", "Stores", 1200, 0, "Purchase"});
             e.post({"2024-06-02", "Counter", 0, 1000, "Sales"});
             e.post({"2024-06-04", "Fees", 500, 0, "Income(Indirect)"}); // a refund above income
         },
         {{4, {{}, plText("Gross Loss", 65 + 9, "200.00")}},
          {6, {plText("Total", 75 + 6, "1,200.00"), plText("Total", 74 + 6, "1,200.00")}},
          {8, {plText("Gross Loss (b/d)", 56 + 9, "200.00"), {}}},
          {9, {plText("Expence (Indirect) ", 53 + 9, "500.00"), plText("Income (indirect)", 55 + 12, "0.00")}},
          {10, {{}, plText("Nett Loss", 68 + 9, "700.00")}},
          {12, {plText("Total", 75 + 9, "700.00"), plText("Total", 75 + 9, "700.00")}}}},
        {"a round-off credit alone in the indirect expenses shown as income",
         [](StockEnv& e) {
             // The reverse move: the expense class has a net credit of 0.05, which joins the
             // income, 1,135.95 + 0.05 = 1,136.00, and leaves the expenses at 0.00.
             e.post({"2024-06-02", "Fees", 0, 1135.95, "Income(Indirect)"});
             e.post({"2024-06-02", "ROUND OFF", 0, 0.05, "Expence (Indirect)"});
         },
         {{9, {plText("Expence (Indirect) ", 53 + 12, "0.00"), plText("Income (indirect)", 55 + 6, "1,136.00")}},
          {10, {plText("Nett Profit", 68 + 6, "1,136.00"), {}}},
          {12, {plText("Total", 75 + 6, "1,136.00"), plText("Total", 75 + 6, "1,136.00")}}}},
        {"two class-2 rows: the later row decides",
         [](StockEnv& e) {
             // The added row replaces the earlier Sales row for the class and does not add to it:
             // the 1,000 drops out and only the 40 shows. The group is matched in any case.
             e.exec("INSERT INTO PL_DATA (GP_NAME, D_GP_SL) VALUES ('Counter Sales', 2)");
             e.post({"2024-06-02", "Counter", 0, 1000, "Sales"});
             e.post({"2024-06-02", "Canteen", 0, 40, "counter sales"});
         },
         {{2, {plText("Purchase", 69 + 12, "0.00"), plText("Sales", 75 + 10, "40.00")}}}},
        {"postings after the end date are left out",
         [](StockEnv& e) {
             e.post({"2024-06-30", "Fees", 0, 100, "Income(Indirect)"});
             e.post({"2024-07-01", "Fees", 0, 900, "Income(Indirect)"});
             e.post({"2024-04-01", "Rent", 10, 0, "Expence (Indirect)"}); // before the start: counts
         },
         {{9, {plText("Expence (Indirect) ", 53 + 10, "10.00"), plText("Income (indirect)", 55 + 9, "100.00")}},
          {10, {plText("Nett Profit", 68 + 10, "90.00"), {}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StockEnv env;
        c.setUp(env);
        const auto pl = accounts::profitAndLoss(db::data(), AccountsEnv::Year, stockJune);
        // A failed calculation ends the whole test here, so the cases after it are not run.
        ASSERT_TRUE(pl.ok()) << pl.error().toStdString();
        for (const auto& [n, line] : c.want) {
            SCOPED_TRACE(n);
            // Line numbers count from 1 as on the statement, the list from 0.
            EXPECT_EQ(pl->lines.at(n - 1).debit, line.debit);
            EXPECT_EQ(pl->lines.at(n - 1).credit, line.credit);
        }
    }
}

// Stamping first writes each account's own group over the one on its postings. Unstamped, "stale"
// would belong to no class and Rent's debit would be set against the income.
TEST(ProfitAndLoss, ClassSumsFollowTheAccountsPresentGroups)
{
    StockEnv env;
    env.account("Consulting", "Income(Indirect)");
    env.account("Rent", "Expence (Indirect)");
    env.post({"2024-06-02", "Consulting", 0, 800.1, "stale"});
    env.post({"2024-06-02", "Rent", 300.05, 0, "Income(Indirect)"});
    const auto pl = accounts::stampAndProfitAndLoss(db::data(), AccountsEnv::Year, stockJune);
    ASSERT_TRUE(pl.ok()) << pl.error().toStdString();
    // Index 4 holds the indirect expenses and 5 the indirect income, each as a positive sum:
    // 800.10 - 300.05 = 500.05 profit, with the loss left at 0.
    EXPECT_DOUBLE_EQ(pl->classes[4], 300.05);
    EXPECT_DOUBLE_EQ(pl->classes[5], 800.1);
    EXPECT_DOUBLE_EQ(pl->netProfit, 500.05);
    EXPECT_DOUBLE_EQ(pl->netLoss, 0);
}

TEST(BalanceSheet, ListsEveryAccountWithTheSideOfItsBalance)
{
    LedgerEnv env;
    env.account("Anil", "Sundry Debtors", 100, "D");
    env.account("Bina", "Sundry Debtors"); // nothing: a debit-side 0 stays listed
    env.account("Chetan", "Sundry Debtors", 50, "D");
    env.post({"2024-06-30", "Chetan", 0, 1234567.5});
    // Were this counted, Anil's balance would fall from 100 to 0.
    env.post({"2024-07-01", "Anil", 0, 100}); // after the end
    const auto tb = accounts::balanceSheet(db::data(), AccountsEnv::Year, "Sundry Debtors", stockJune);
    ASSERT_TRUE(tb.ok()) << tb.error().toStdString();
    QStringList cells;
    // Name, side and amount are joined into one string, so a single comparison also checks the
    // order and number of the lines.
    for (const auto& l : tb->lines)
        cells << l.name + (l.net.side == accounts::TrialSide::Credit ? "|Cr|" : "|Dr|")
                     + accounts::finalAmountText(l.net.amount);
    EXPECT_EQ(cells, (QStringList{"Anil|Dr|100.00", "Bina|Dr|0.00", "Chetan|Cr|12,34,517.50"}));
    EXPECT_DOUBLE_EQ(tb->debitTotal, 100);
    // The credit of 1,234,567.50 less the debit opening of 50. Each total adds only the balances
    // of its own side; they are not netted.
    EXPECT_DOUBLE_EQ(tb->creditTotal, 1234517.5);

    // Without a group name the call succeeds with an empty list, neither failing nor listing all
    // accounts.
    const auto none = accounts::balanceSheet(db::data(), AccountsEnv::Year, QString(), stockJune);
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->lines.isEmpty());
}

// Digits are grouped in the Indian way, three and then twos. A negative that rounds to zero loses
// its sign, and 150000000 comes out with neither commas nor decimals.
TEST(FinalAmountText, GroupsAndKeepsTheSign)
{
    const struct
    {
        double amount;
        const char* text;
    } cases[] = {{0, "0.00"}, {-0.001, "0.00"}, {0.5, "0.50"}, {1234567.5, "12,34,567.50"},
                 {-500, "-500.00"}, {-1234.56, "-1,234.56"}, {150000000, "150000000"}};
    for (const auto& c : cases)
        EXPECT_EQ(accounts::finalAmountText(c.amount), QLatin1String(c.text)) << c.amount;
}
