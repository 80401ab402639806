// Kitchen orders without a window: numbering, the lines stored, correction, cancel,
// the counter sale's billing of a table, the table's open flag, the pre-save checks
// and the ticket's page model.
#include "common/firm/appstate.h"
#include "db/schema.h"
#include "db/sql.h"
#include "db/tx.h"
#include "yearenv.h"
#include "trading/counter/kot_cover.h"
#include "trading/counter/kot_print.h"
#include "trading/counter/kot_store.h"

#include <gtest/gtest.h>
#include <tuple>

namespace kot_store_test {

using namespace trading::kot;

class KotStore : public YearTest
{
protected:
    KotStore()
    {
        env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(3, 'T3', 0)");
        env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(4, 'T4', 0)");
        env.exec("INSERT INTO WTM(WT_NO, WT_NAME) VALUES(1, 'RAVI')");
    }
    // An order at table `table` with lines of these amounts (quantity 1 each).
    static KotOrder order(qint64 number, qint64 table, QList<double> amounts)
    {
        KotOrder o{number, QDate(2024, 5, 6), table, "RAVI", "10:30:00", {}};
        for (int i = 0; i < amounts.size(); ++i)
            o.lines << KotLine{double(i + 1), double(i + 11), QStringLiteral("ITEM%1").arg(i + 1), 1,
                               money::Paise::fromRupees(amounts[i]),
                               money::Paise::fromRupees(amounts[i]), 5};
        return o;
    }
    Result<qint64> save(const KotOrder& o, qint64 loaded = 0)
    {
        db::Tx tx(env.db());
        const auto n = saveKot(tx, o, billnumber::LoadedFrom(loaded));
        if (n) {
            EXPECT_TRUE(tx.commit().ok());
        }
        return n;
    }
    Status commitOf(const std::function<Status(db::Tx&)>& work)
    {
        db::Tx tx(env.db());
        const Status s = work(tx);
        if (s) {
            EXPECT_TRUE(tx.commit().ok());
        }
        return s;
    }
    QList<QStringList> kot()
    {
        return env.rows("KOT", {"KOT_NO", "date", "TBL_NO", "WT_NAME", "TIME", "SL_NO", "ICODE", "ITEM", "QTY", "PRICE",
                                "AMOUNT", "TAX", "BILL_NO", "BLR"});
    }
    int bnr(int table) { return env.scalar("SELECT BNR FROM TBL WHERE TBL_NO = ?", {table}).toInt(); }
};

TEST_F(KotStore, NumbersFollowTheHighestStoredOrder)
{
    EXPECT_EQ(nextNumber(env.db()).valueOr(0), 1);
    for (qint64 n : {1, 2, 7})
        ASSERT_TRUE(save(order(n, 3, {10})));
    EXPECT_EQ(nextNumber(env.db()).valueOr(0), 8);
    // The orders of every year share the table: numbers go on past 32767.
    ASSERT_TRUE(save(order(32767, 3, {10})));
    EXPECT_EQ(save(order(32768, 3, {10})).valueOr(0), 32768);
    EXPECT_EQ(nextNumber(env.db()).valueOr(0), 32769);
}

TEST_F(KotStore, OnlyLinesWithAnAmountAreStoredOpenAndTheTableIsFlagged)
{
    ASSERT_EQ(save(order(1, 3, {50, 0, 20})).valueOr(0), 1);
    EXPECT_EQ(kot(), (QList<QStringList>{
                         {"1", "2024-05-06", "3", "RAVI", "10:30:00", "1", "11", "ITEM1", "1", "50", "50", "5", "0", "0"},
                         {"1", "2024-05-06", "3", "RAVI", "10:30:00", "3", "13", "ITEM3", "1", "20", "20", "5", "0", "0"}}));
    EXPECT_EQ(bnr(3), 1);
    EXPECT_EQ(bnr(4), 0);
}

// An order is stored only against a dining table and a waiter of the masters: table 9
// (not in TBL), table 0 and an unlisted waiter are refused and nothing is written.
TEST_F(KotStore, ATableOrWaiterTheMastersDoNotHoldIsRefused)
{
    for (auto [table, waiter, refusal] : {std::tuple{qint64(9), "RAVI", UnknownTable}, {0, "RAVI", UnknownTable},
                                          {3, "RAMU", UnknownWaiter}}) {
        KotOrder o = order(1, table, {10});
        o.waiter = QLatin1String(waiter);
        const auto n = save(o);
        EXPECT_TRUE(n.isRefusal()) << table;
        EXPECT_EQ(n.status().reason(), refusal) << table;
    }
    EXPECT_TRUE(kot().isEmpty());
    // The clerk names a table as the ward master shows it, or by its number as the
    // kitchen slip prints it; one without a name goes by its number.
    env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(5, '', 0)");
    for (const char* typed : {"abc", "", "3.5", "9", "3x", "T", "-3"})
        EXPECT_EQ(knownTable(env.db(), QLatin1String(typed)).valueOr(qint64(1)), std::nullopt) << typed;
    EXPECT_EQ(knownTable(env.db(), " t3 ").valueOr(std::nullopt), qint64(3));
    EXPECT_EQ(knownTable(env.db(), " 3 ").valueOr(std::nullopt), qint64(3));
    EXPECT_EQ(knownTable(env.db(), "5").valueOr(std::nullopt), qint64(5));
    EXPECT_EQ(tableNames(env.db()).valueOr({}), (QStringList{"T3", "T4", "5"}));
    EXPECT_EQ(tableName(env.db(), 4).valueOr(QString()), "T4");
    EXPECT_EQ(knownWaiter(env.db(), "ravi").valueOr(std::nullopt), QStringLiteral("RAVI"));
}

TEST_F(KotStore, ANewOrderOnATakenNumberTakesTheNextFreeOne)
{
    ASSERT_TRUE(save(order(1, 3, {50})));
    EXPECT_EQ(save(order(1, 4, {30})).valueOr(0), 2);
    EXPECT_EQ(env.scalar("SELECT AMOUNT FROM KOT WHERE KOT_NO = 1").toDouble(), 50);
    EXPECT_EQ(env.count("KOT"), 2);
}

TEST_F(KotStore, ABilledOrderIsNotSavedAgainAndAMovedOrderClearsItsOldTable)
{
    ASSERT_TRUE(save(order(1, 3, {50, 20})));
    ASSERT_EQ(save(order(1, 3, {60}), 1).valueOr(0), 1);
    EXPECT_EQ(env.rows("KOT", {"KOT_NO", "AMOUNT", "BILL_NO", "BLR"}), (QList<QStringList>{{"1", "60", "0", "0"}}));
    EXPECT_EQ(bnr(3), 1);
    ASSERT_EQ(save(order(1, 4, {60}), 1).valueOr(0), 1);
    EXPECT_EQ(bnr(3), 0);
    EXPECT_EQ(bnr(4), 1);

    // Once the counter billed it, a correction would open its lines for a second bill.
    ASSERT_TRUE(commitOf([](db::Tx& tx) { return billOrders(tx, 4, {1}, 9); }));
    EXPECT_EQ(bnr(4), 0);
    const auto again = save(order(1, 4, {80}), 1);
    EXPECT_TRUE(again.status().isRefusal());
    EXPECT_EQ(again.error(), billedRefusal(1, 9));
    EXPECT_EQ(env.rows("KOT", {"KOT_NO", "AMOUNT", "BILL_NO", "BLR"}), (QList<QStringList>{{"1", "60", "9", "1"}}));
    EXPECT_EQ(bnr(4), 0);
}

TEST_F(KotStore, CancelZeroesTheOrderKeepsItsMarksAndClearsTheTableWhenNoneIsOpen)
{
    ASSERT_TRUE(save(order(1, 3, {50})));
    ASSERT_TRUE(save(order(2, 3, {20})));
    const Status first = commitOf([](db::Tx& tx) { return cancelKot(tx, 1); });
    EXPECT_EQ(first.rows(), 1);
    EXPECT_EQ(env.rows("KOT", {"KOT_NO", "QTY", "AMOUNT", "BILL_NO", "BLR"}),
              (QList<QStringList>{{"1", "0", "0", "0", "0"}, {"2", "1", "20", "0", "0"}}));
    EXPECT_EQ(bnr(3), 1); // order 2 is still open
    EXPECT_EQ(commitOf([](db::Tx& tx) { return cancelKot(tx, 2); }).rows(), 1);
    EXPECT_EQ(bnr(3), 0);
    EXPECT_EQ(commitOf([](db::Tx& tx) { return cancelKot(tx, 5); }).rows(), 0);
}

TEST_F(KotStore, BillingOrdersMarksTheirLinesOnlyAndTheTableStaysOpenForTheRest)
{
    ASSERT_TRUE(save(order(1, 3, {50})));
    ASSERT_TRUE(save(order(2, 3, {20, 30})));
    ASSERT_TRUE(save(order(3, 4, {40})));
    ASSERT_TRUE(save(order(4, 3, {10})));
    // Order 3 is another table's: named with table 3 it is not billed.
    EXPECT_EQ(commitOf([](db::Tx& tx) { return billOrders(tx, 3, {1, 2, 3}, 12); }).rows(), 3);
    EXPECT_EQ(env.rows("KOT", {"KOT_NO", "BILL_NO", "BLR"}),
              (QList<QStringList>{{"1", "12", "1"}, {"2", "12", "1"}, {"2", "12", "1"}, {"3", "0", "0"}, {"4", "0", "0"}}));
    EXPECT_EQ(bnr(3), 1);
    EXPECT_EQ(bnr(4), 1);
    const auto open = tableOrders(env.db(), 3);
    ASSERT_TRUE(open);
    ASSERT_EQ(open->size(), 1);
    EXPECT_EQ(open->first().number, 4);
    EXPECT_EQ(open->first().total, money::Paise(1000));
    // A reloaded bill finds the orders it billed beside the open ones.
    const auto withBilled = tableOrders(env.db(), 3, 12);
    ASSERT_TRUE(withBilled);
    EXPECT_EQ(withBilled->size(), 3);
}

// A bill covers an order when its lines hold every item of it in at least the order's
// quantity; orders are taken in number order, each using up what it takes.
TEST(KotCover, AnOrderIsCoveredOnlyWhenTheBillHoldsEveryItemInFull)
{
    const auto line = [](const char* item, double qty) { return OpenOrder::Line{item, qty, money::Paise(100)}; };
    const QList<OpenOrder> orders{{1, {line("TEA", 2), line("SAMOSA", 3)}, money::Paise(200)},
                                  {2, {line("TEA", 1)}, money::Paise(100)},
                                  {3, {}, {}}};
    const struct
    {
        const char* what;
        QList<BilledItem> billed;
        QList<qint64> covered;
        QList<qint64> open;
    } cases[] = {
        {"one tea of the three", {{"TEA", 1}}, {2, 3}, {1}},
        {"every line, letter case and blanks aside", {{" tea", 3}, {"Samosa ", 3}}, {1, 2, 3}, {}},
        {"the first order's lines, none left for the second", {{"TEA", 2}, {"SAMOSA", 3}}, {1, 3}, {2}},
        {"the first order short by a hundredth", {{"TEA", 1.99}, {"SAMOSA", 3}}, {2, 3}, {1}},
        {"other items only", {{"COFFEE", 5}}, {3}, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Cover cover = coverOf(orders, c.billed);
        EXPECT_EQ(cover.covered, c.covered);
        QList<qint64> open;
        for (const OpenOrder& o : cover.notCovered)
            open << o.number;
        EXPECT_EQ(open, c.open);
    }
}

TEST_F(KotStore, AStoredOrderLoadsWithItsHeaderAndLinesInSerialOrder)
{
    ASSERT_TRUE(save(order(1, 3, {50, 20})));
    const auto o = loadKot(env.db(), 1);
    ASSERT_TRUE(o && o->has_value());
    EXPECT_EQ((*o)->date, QDate(2024, 5, 6));
    EXPECT_EQ((*o)->table, 3);
    EXPECT_EQ((*o)->waiter, "RAVI");
    EXPECT_EQ((*o)->time, "10:30:00");
    EXPECT_EQ((*o)->lines, order(1, 3, {50, 20}).lines);
    EXPECT_FALSE(loadKot(env.db(), 2)->has_value());
}

// A line's amount to the paisa, as the counter works it out; no 16-bit limit.
TEST(KotLines, AmountIsRateTimesQuantityToThePaisa)
{
    using money::Paise;
    for (const auto& [rate, qty, amount] : {std::tuple{Paise(1250), 3.0, Paise(3750)}, {Paise(4575), 1.0, Paise(4575)},
                                            {Paise(41235), 2.0, Paise(82470)}, {Paise(40), 1.0, Paise(40)},
                                            {Paise(33), 1.5, Paise(50)}, {Paise(40000), 100.0, Paise(4000000)}})
        EXPECT_EQ(lineAmount(rate, qty), std::optional<Paise>(amount)) << rate.count() << " x " << qty;
    // Past the largest amount a line holds: none, for the screen to refuse.
    EXPECT_EQ(lineAmount(Paise(41235), 9999999999.0), std::nullopt);
}

TEST(KotLines, SAVECHKRefusesTheFirstGapAndZeroesAnEmptyTax)
{
    struct Case
    {
        const char *number, *date, *table, *waiter;
        QVariantList line; // SL, ICODE, ITEM, QTY, RATE, AMOUNT, TAX
        const char* message;
        SaveCheck::Focus focus;
    };
    const QVariantList good{1, 11, "TEA", 2, 10, 20, 5};
    const Case cases[] = {
        {"", "06-05-2024", "3", "RAVI", good, "kot No is Empty", SaveCheck::Number},
        {"1", "", "3", "RAVI", good, "Date is Empty", SaveCheck::Date},
        {"1", "06-05-2024", "", "RAVI", good, "Table  No is Empty", SaveCheck::Table},
        {"1", "06-05-2024", "3", "", good, "Waiter name is Empty", SaveCheck::Waiter},
        {"1", "06-05-2024", "3", "RAVI", {1, 11, "", 2, 10, 20, 5}, "Item field is empty: LINE 1", SaveCheck::None},
        {"1", "06-05-2024", "3", "RAVI", {1, 11, "TEA", -1, 10, 20, 5}, "QTY FIELD IS EMPTY: LINE 1", SaveCheck::None},
        {"1", "06-05-2024", "3", "RAVI", {1, 11, "TEA", 2, QVariant(), 20, 5}, "RATE FIELD IS EMPTY: LINE 1",
         SaveCheck::None},
        {"1", "06-05-2024", "3", "RAVI", {1, 11, "TEA", 2, 10, QVariant(), 5}, "Total field is empty: LINE 1",
         SaveCheck::None},
        // A line of an item without a code is named too, not dropped: no quantity yet, or
        // a quantity at an item without a price.
        {"1", "06-05-2024", "3", "RAVI", {1, QVariant(), "PAINT", QVariant(), 125.5, QVariant(), 5},
         "QTY FIELD IS EMPTY: LINE 1", SaveCheck::None},
        {"1", "06-05-2024", "3", "RAVI", {1, 11, "TEA", 2, 0, 0, 5}, "Total field is empty: LINE 1", SaveCheck::None},
        // The blank line, and a line taken off the order by a quantity of 0, pass.
        {"1", "06-05-2024", "3", "RAVI", {1, QVariant(), "", QVariant(), QVariant(), 0, QVariant()}, "",
         SaveCheck::None},
        {"1", "06-05-2024", "3", "RAVI", {2, QVariant(), "", 0, 0, 0, 0}, "", SaveCheck::None},
        {"1", "06-05-2024", "3", "RAVI", {1, 11, "TEA", 0, 10, 0, 5}, "", SaveCheck::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        RecordSet lines = KOTLINES();
        lines.clear();
        lines.addRow(c.line);
        const SaveCheck s = SAVECHK(c.number, c.date, c.table, c.waiter, lines);
        EXPECT_EQ(s.ok, QString(c.message).isEmpty());
        EXPECT_EQ(s.message, c.message);
        EXPECT_EQ(s.focus, c.focus);
    }
    RecordSet lines = KOTLINES();
    lines.clear();
    lines.addRow({1, 11, "TEA", 2, 10, 20, QVariant()});
    EXPECT_TRUE(SAVECHK("1", "06-05-2024", "3", "RAVI", lines).ok);
    EXPECT_EQ(lines.value(0, "TAX").toDouble(), 0);
    EXPECT_FALSE(lines.value(0, "TAX").isNull());
}

TEST(KotTicket, PrintsTheHeaderAndEachLineWithAnAmount)
{
    TestEnv env;
    const trading::counter::ShopHead shop{"SUN HOTEL", "MAIN ROAD", "", "12345", ""};
    using money::Paise;
    const KotOrder order{7, QDate(2024, 5, 6), 3, "RAVI", "10:30:00",
                         {{1, 11, "TEA", 2, money::Paise::fromRupees(10), Paise(2000), 5}, {2, 12, "COFFEE", 1, money::Paise::fromRupees(0), Paise(0), 5},
                          {3, 13, "BUN", 3, money::Paise::fromRupees(5), Paise(1500), 0}}};
    const auto d = ticket(order, shop);
    ASSERT_TRUE(d);
    const report::PageModel m = d->pages();
    ASSERT_EQ(m.pages.size(), 1);
    const report::Page& p = m.pages[0];
    EXPECT_EQ(p.textsOf("Label1"), QStringList{"SUN HOTEL"});
    EXPECT_EQ(p.textsOf("Label11"), QStringList{"PHONE : 12345"});
    EXPECT_EQ(p.textsOf("lblst"), QStringList{"KOT"});
    for (const auto& [control, text] : {std::pair{"lblwt", "RAVI"}, {"lblkot", "7"}, {"lbltbl", "3"},
                                        {"lbldt", "06-05-2024"}, {"lbltm", "10:30:00"}})
        EXPECT_EQ(p.textsOf(control), QStringList{text}) << control;
    EXPECT_EQ(p.textsOf("Text1"), (QStringList{"1", "3"}));
    EXPECT_EQ(p.textsOf("Text2"), (QStringList{"TEA", "BUN"}));
    EXPECT_EQ(p.textsOf("Text3"), (QStringList{"2", "3"}));
    EXPECT_TRUE(p.itemsOf("Image1").isEmpty()); // no logo set up
}

} // namespace kot_store_test
