// Which rows of a trading bill are its lines: the sales return stores (and so totals and
// prints) every row priced or taxed, wherever it stands, under its grid row as SL; the
// purchase bill every described row. The totals follow the same rule as the save.
#include "trading/bill/bill_totals.h"
#include "trading/bill/line_rule.h"

#include <gtest/gtest.h>

namespace {

using namespace trading;

struct Cells
{
    const char* description;
    const char* amount;
    const char* igst;
};

std::vector<ItemRow> grid(std::initializer_list<Cells> rows)
{
    std::vector<ItemRow> g(ItemRows);
    int i = 0;
    for (const Cells& c : rows) {
        ItemRow& r = g[size_t(i++)];
        r.cell[Description] = QString::fromLatin1(c.description);
        r.cell[Amount] = QString::fromLatin1(c.amount);
        r.cell[Igst] = QString::fromLatin1(c.igst);
        r.line.PR_EX_TX_AMT = r.cell[Amount];
        r.line.IGST_RATE = r.cell[Igst];
    }
    return g;
}

TEST(LineRule, ARowIsALineOfTheSalesReturnWhenItsRateOrAmountIsAboveZero)
{
    struct Case
    {
        const char* name;
        Cells row;
        bool pricedOrTaxed, described;
    } const cases[] = {
        {"priced and taxed", {"PEN", "1,250.00", "18"}, true, true},
        {"taxed, amount 0", {"PEN", "0", "12"}, true, true},
        {"priced, no tax", {"PEN", "300.00", "0"}, true, true},
        {"an item without tax or amount", {"PEN", "0", "0"}, false, true},
        {"an item with empty cells", {"PEN", "", ""}, false, true},
        {"description erased, rate kept", {"", "", "5"}, true, false},
        {"description erased, amount kept", {"  ", "40.00", ""}, true, false},
        {"an amount below 0 is a line, refused at save", {"PEN", "-5", "-5"}, true, true},
        {"an amount below 1", {"PEN", "0.50", ""}, true, true},
        {"a rate that is no number is a line, refused at save", {"PEN", "0", "abc"}, true, true},
        {"an empty row", {"", "", ""}, false, false},
    };
    for (const Case& c : cases) {
        const ItemRow row = grid({c.row})[0];
        EXPECT_EQ(isLine(LineRule::PricedOrTaxed, row), c.pricedOrTaxed) << c.name;
        EXPECT_EQ(isLine(LineRule::Described, row), c.described) << c.name;
    }
}

TEST(LineRule, LinesAnywhereInTheGridKeepTheirRowAsSl)
{
    auto g = grid({{"PEN", "100.00", "18"}, {"INK", "200.00", "18"}, {"CHALK", "0", "0"}, {"PAD", "300.00", "18"}});
    g[50].cell[Igst] = QStringLiteral("5");
    EXPECT_EQ(lineRows(LineRule::PricedOrTaxed, g), (std::vector<int>{1, 2, 4, 51}));
    EXPECT_EQ(lineRows(LineRule::Described, g), (std::vector<int>{1, 2, 3, 4}));
}

// Row 3 holds an item without tax or amount: the sales return does not store it, so it
// takes no tax slot; a row below it still counts, and a rate whose description was erased
// counts as the save stores it.
TEST(LineRule, TheSalesReturnTotalsCountExactlyTheRowsItsSaveStores)
{
    auto g = grid({{"PEN", "100.00", "18"}, {"INK", "200.00", "18"}, {"CHALK", "0", "0"}, {"PAD", "300.00", "12"},
                   {"", "50.00", "12"}});
    const ItemTotals t = TOTCAL(g, QStringLiteral("IGST SALE"), LineRule::PricedOrTaxed);
    EXPECT_EQ(t.itemsTotal, money::Paise::wholeRupees(650));
    EXPECT_EQ(t.rates[0].rate, 18);
    EXPECT_EQ(t.rates[0].taxable, money::Paise::wholeRupees(300));
    EXPECT_EQ(t.rates[1].rate, 12);
    EXPECT_EQ(t.rates[1].taxable, money::Paise::wholeRupees(350));
    EXPECT_FALSE(t.rates[2].used);
    EXPECT_EQ(t.firstTax, money::Paise::wholeRupees(96));
    EXPECT_EQ(g[4].line.IGST_AMOUNT, "6.00");

    // The purchase bill's rule counts the described rows: CHALK takes a 0 % slot of its
    // own and the row without an item is left out.
    auto p = grid({{"PEN", "100.00", "18"}, {"INK", "200.00", "18"}, {"CHALK", "0", "0"}, {"PAD", "300.00", "12"},
                   {"", "50.00", "12"}});
    const ItemTotals d = TOTCAL(p, QStringLiteral("IGST SALE"));
    EXPECT_EQ(d.itemsTotal, money::Paise::wholeRupees(600));
    EXPECT_EQ(d.rates[1].rate, 0);
    EXPECT_TRUE(d.rates[1].used);
}

// A priced 0 % line before a 12 % one keeps a slot of its own.
TEST(LineRule, APricedZeroRateLineKeepsItsOwnSlot)
{
    auto g = grid({{"CHALK", "100.00", "0"}, {"PEN", "200.00", "12"}});
    const ItemTotals t = TOTCAL(g, QStringLiteral("IGST SALE"), LineRule::PricedOrTaxed);
    EXPECT_EQ(t.rates[0].rate, 0);
    EXPECT_EQ(t.rates[0].taxable, money::Paise::wholeRupees(100));
    EXPECT_EQ(t.rates[1].rate, 12);
    EXPECT_EQ(t.rates[1].taxable, money::Paise::wholeRupees(200));
    EXPECT_EQ(t.firstTax, money::Paise::wholeRupees(24));
}

} // namespace
