// The GST totals of a trading bill over its value: line taxes, the summary by rate in
// four slots (a fifth rate marked, never dropped), every described row counted, and
// the net total with its sundries.
#include "trading/bill/bill_totals.h"
#include "trading/gst/grid_rows.h"

#include <gtest/gtest.h>

namespace {

using namespace trading;

struct Line
{
    const char* amount;
    double igst, cgst, sgst;
};

// Rows as the pop-up leaves them: the AMOUNT cell and PR_EX_TX_AMT agree.
std::vector<ItemRow> rowsOf(std::initializer_list<Line> lines)
{
    std::vector<ItemRow> rows(ItemRows);
    int i = 0;
    for (const Line& l : lines) {
        ItemRow& r = rows[size_t(i++)];
        r.cell[Description] = QStringLiteral("ITEM %1").arg(i);
        r.cell[Amount] = QString::fromLatin1(l.amount);
        r.cell[Igst] = QString::number(l.igst);
        r.cell[Cgst] = QString::number(l.cgst);
        r.cell[Sgst] = QString::number(l.sgst);
        r.line.PR_EX_TX_AMT = r.cell[Amount];
        r.line.IGST_RATE = r.cell[Igst];
        r.line.CGST_RATE = r.cell[Cgst];
        r.line.SGST_RATE = r.cell[Sgst];
    }
    return rows;
}

struct Expected
{
    const char* name;
    const char* taxType;
    std::vector<Line> lines;
    std::vector<const char*> rateLabels; // the four slots
    std::vector<const char*> taxableLabels;
    double tot, tax1, tax2;
    bool fifth;
};

TEST(TradingTotals, SlotsTaxesAndTotalsByRate)
{
    const Expected cases[] = {
        {"IGST 18/12/18/5", "IGST", {{"1,000.00", 18, 0, 0}, {"500.00", 12, 0, 0}, {"2,000.00", 18, 0, 0}, {"100.00", 5, 0, 0}},
         {"18", "12", "5", ""}, {"3,000.00", "500.00", "100.00", ""}, 3600, 605, 0, false},
        {"CGST pairs", "CGST", {{"1,000.00", 0, 9, 9}, {"200.00", 0, 6, 6}, {"300.00", 0, 6, 6}, {"400.00", 0, 2.5, 2.5}},
         {"9+9%", "6+6%", "2.5+2.5%", ""}, {"1,000.00", "500.00", "400.00", ""}, 1900, 130, 130, false},
        {"0 % keeps its own slot", "IGST", {{"100.00", 0, 0, 0}, {"200.00", 18, 0, 0}},
         {"0", "18", "", ""}, {"100.00", "200.00", "", ""}, 300, 36, 0, false},
        {"a 0-amount line mid-grid ends nothing", "IGST", {{"100.00", 18, 0, 0}, {"0", 5, 0, 0}, {"300.00", 12, 0, 0}},
         {"18", "5", "12", ""}, {"100.00", "0.00", "300.00", ""}, 400, 54, 0, false},
        {"four rates in one bill", "IGST", {{"100.00", 0, 0, 0}, {"100.00", 5, 0, 0}, {"100.00", 12, 0, 0}, {"100.00", 18, 0, 0}},
         {"0", "5", "12", "18"}, {"100.00", "100.00", "100.00", "100.00"}, 400, 35, 0, false},
        {"a fifth rate is marked and still taxed", "IGST",
         {{"100.00", 0, 0, 0}, {"100.00", 5, 0, 0}, {"100.00", 12, 0, 0}, {"100.00", 18, 0, 0}, {"100.00", 28, 0, 0}},
         {"0", "5", "12", "18"}, {"100.00", "100.00", "100.00", "100.00"}, 500, 63, 0, true},
        {"igst in small letters is a CGST bill", "igst", {{"100.00", 18, 9, 9}},
         {"9+9%", "", "", ""}, {"100.00", "", "", ""}, 100, 9, 9, false},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ItemRow> rows(ItemRows);
        int i = 0;
        for (const Line& l : c.lines)
            rows[size_t(i++)] = rowsOf({l})[0];
        // A gap row in the middle of the grid: lines below it count too.
        std::rotate(rows.begin() + 1, rows.end() - 1, rows.end());
        const ItemTotals t = TOTCAL(rows, QString::fromLatin1(c.taxType));
        for (int s = 0; s < TaxSlots; ++s) {
            EXPECT_EQ(summaryTexts(t).slotRate[size_t(s)], QString::fromLatin1(c.rateLabels[size_t(s)])) << s;
            EXPECT_EQ(summaryTexts(t).slotTaxable[size_t(s)], QString::fromLatin1(c.taxableLabels[size_t(s)])) << s;
        }
        EXPECT_EQ(t.itemsTotal, money::Paise::fromRupees(c.tot));
        EXPECT_EQ(t.firstTax, money::Paise::fromRupees(c.tax1));
        EXPECT_EQ(t.secondTax, money::Paise::fromRupees(c.tax2));
        EXPECT_EQ(t.taxTotal, money::Paise::fromRupees(c.tax1 + c.tax2));
        EXPECT_EQ(t.tooManyRates(), c.fifth);
        EXPECT_EQ(summaryTexts(t).rateWarning, c.fifth ? FifthRateText : QString());
    }
}

TEST(TradingTotals, LineTaxesCaptionsAndTheEmptyGrid)
{
    std::vector<ItemRow> rows = rowsOf({{"1,234.50", 18, 9, 9}});
    rows[0].cell[Serial] = QStringLiteral("SN-1");
    ItemTotals t = TOTCAL(rows, QStringLiteral("CGST"));
    EXPECT_EQ(rows[0].line.CGST_AMOUNT, QStringLiteral("111.11"));
    EXPECT_EQ(rows[0].line.SGST_AMOUNT, QStringLiteral("111.11"));
    EXPECT_EQ(rows[0].line.IGST_AMOUNT, QStringLiteral("0"));
    EXPECT_EQ(rows[0].line.P_SL_NO, QStringLiteral("SN-1"));
    EXPECT_EQ(summaryTexts(t).itemsTotal, QStringLiteral("1,234.50"));
    EXPECT_EQ(summaryTexts(t).firstTaxCaption, QStringLiteral("CGST"));
    EXPECT_EQ(summaryTexts(t).secondTaxCaption, QStringLiteral("SGST"));
    EXPECT_EQ(summaryTexts(t).slotFirstTax[0], QStringLiteral("111.11"));
    EXPECT_EQ(summaryTexts(t).slotSecondTax[0], QStringLiteral("111.11"));
    EXPECT_EQ(summaryTexts(t).firstTaxTotal, QStringLiteral("111.11"));
    EXPECT_EQ(summaryTexts(t).taxedTotal, QStringLiteral("1,456.72"));

    t = TOTCAL(rows, QStringLiteral("IGST-TAXINCL."));
    EXPECT_EQ(rows[0].line.IGST_AMOUNT, QStringLiteral("222.21"));
    EXPECT_EQ(rows[0].line.CGST_AMOUNT, QStringLiteral("0"));
    EXPECT_EQ(summaryTexts(t).firstTaxCaption, QStringLiteral("IGST"));
    EXPECT_EQ(summaryTexts(t).secondTaxTotal, QString());

    std::vector<ItemRow> empty(ItemRows);
    t = TOTCAL(empty, QStringLiteral("CGST"));
    EXPECT_EQ(summaryTexts(t).itemsTotal, QStringLiteral("0.00"));
    // No slot is used: none shows a rate or a figure.
    EXPECT_EQ(summaryTexts(t).slotRate[0], QString());
    EXPECT_EQ(summaryTexts(t).slotTaxable[0], QString());
    EXPECT_EQ(summaryTexts(t).totalCaption, QStringLiteral("TOTAL"));
    EXPECT_EQ(summaryTexts(t).taxedTotal, QStringLiteral("0.00"));
}

// The lines of a rate share the rate's tax, worked out on their sum: each line its own tax
// to the paisa but the last of the rate, which takes what is left, so the line taxes stored
// add up to the bill's tax (three lines of 0.17 at 9 % are 0.02 each on their own, 0.06,
// where 0.51 at 9 % is 0.05). A line of another rate between them keeps its own.
TEST(TradingTotals, TheLineTaxesOfARateAddUpToTheRatesTax)
{
    for (const bool igst : {false, true}) {
        SCOPED_TRACE(igst ? "IGST" : "CGST");
        const Line small = igst ? Line{"0.17", 9, 0, 0} : Line{"0.17", 18, 9, 9};
        const Line other = igst ? Line{"100.00", 12, 0, 0} : Line{"100.00", 12, 6, 6};
        std::vector<ItemRow> rows = rowsOf({small, other, small, small});
        const ItemTotals t = TOTCAL(rows, QLatin1String(igst ? "IGST" : "CGST"));
        QStringList first, second;
        for (int i : {0, 2, 3}) {
            first << (igst ? rows[size_t(i)].line.IGST_AMOUNT : rows[size_t(i)].line.CGST_AMOUNT);
            second << rows[size_t(i)].line.SGST_AMOUNT;
        }
        EXPECT_EQ(first, (QStringList{"0.02", "0.02", "0.01"}));
        if (!igst) {
            EXPECT_EQ(second, (QStringList{"0.02", "0.02", "0.01"}));
        }
        EXPECT_EQ(igst ? rows[1].line.IGST_AMOUNT : rows[1].line.CGST_AMOUNT, QLatin1String(igst ? "12.00" : "6.00"));
        EXPECT_EQ(t.rates[0].tax, money::Paise(5));
    }
}

SundryRow sundry(const char* name, const char* at, const char* amount, const char* type)
{
    SundryRow r;
    r.cell[SundryName] = QString::fromLatin1(name);
    r.cell[SundryAt] = QString::fromLatin1(at);
    r.cell[SundryAmount] = QString::fromLatin1(amount);
    r.SUN_TYPE = QString::fromLatin1(type);
    return r;
}

TEST(TradingTotals, TheNetTotalAddsAdditiveSundriesAndDeductsTheOthers)
{
    std::vector<ItemRow> rows = rowsOf({{"10,000.00", 18, 0, 0}});
    const ItemTotals items = TOTCAL(rows, QStringLiteral("IGST"));
    std::vector<SundryRow> sundries(SundryRows);
    sundries[0] = sundry("FREIGHT", "", "250", "Additive");
    sundries[1] = sundry("REBATE", "", "100", "Substractive");
    SundryTotals s = SUNCAL(sundries, items);
    EXPECT_EQ(netTotalText(s), QStringLiteral("11,950.00"));
    EXPECT_EQ(sundries[0].cell[SundryAmount], QStringLiteral("250.00"));

    // A percentage of the item subtotal; a type in another case deducts; a named sundry
    // with no amount ends nothing; a sundry on row 12 keeps its own type.
    sundries[1] = sundry("PACKING", "5", "", "additive");
    sundries[2] = sundry("EMPTY", "", "", "Additive");
    sundries[11] = sundry("CARTAGE", "", "1234.5", "Additive");
    s = SUNCAL(sundries, items);
    EXPECT_EQ(sundries[1].cell[SundryAmount], QStringLiteral("500.00"));
    EXPECT_EQ(sundries[11].cell[SundryAmount], QStringLiteral("1,234.50"));
    EXPECT_EQ(s.sundriesTotal, money::Paise::fromRupees(250 - 500 + 1234.5));
    EXPECT_EQ(s.net, money::Paise::fromRupees(10000 + 1800 + 984.5));

    // The percentage follows the items.
    rows[0].cell[Amount] = rows[0].line.PR_EX_TX_AMT = QStringLiteral("20,000.00");
    s = SUNCAL(sundries, TOTCAL(rows, QStringLiteral("IGST")));
    EXPECT_EQ(sundries[1].cell[SundryAmount], QStringLiteral("1,000.00"));

    SundryRow picked = sundry("NONE", "0", "77", "Additive");
    PRESUNCAL(picked, money::Paise::wholeRupees(10000));
    EXPECT_EQ(picked.cell[SundryAmount], QStringLiteral("77"));
}

// The save and the footer work from the rows read once into numbers: each cell as the
// store keeps it, money in paise, rows by the bill's rule, sundries by their place.
TEST(TradingLines, EachRowIsReadOnceIntoPaiseAndQuantities)
{
    struct Case
    {
        const char *name, *qty, *rate, *amount, *igst;
        double qty_;
        qint64 ratePaise, paise;
        double igst_;
    } const cases[] = {
        {"grouped figures", "1,250", "1,00,000.50", "1,25,00,625.00", "18", 1250, 10000050, 1250062500, 18},
        {"a rate or an amount past the paisa counts 0 and is refused", "1", "0.005", "0.005", "0", 1, 0, 0, 0},
        {"an amount below 0 counts 0 and is refused", "1", "250", "-250.00", "9", 1, 25000, 0, 9},
        {"a percent sign after the rate", "2.5", "100", "250", "5%", 2.5, 10000, 25000, 5},
        {"a quantity below 0 reads 0", "-3", "100", "300", "0", 0, 10000, 30000, 0},
        {"a text that is no number counts 0 and is refused", "abc", "1x", "12 kg", "abc", 0, 0, 0, 0},
        {"the largest amount to the paisa", "1", "99999999999", "99,99,99,99,999.99", "0", 1, 9999999999900,
         9999999999999, 0},
    };
    for (const Case& c : cases) {
        std::vector<ItemRow> rows(ItemRows);
        ItemRow& r = rows[3];
        r.cell[Description] = QStringLiteral("PEN");
        r.cell[Qty] = QString::fromLatin1(c.qty);
        r.cell[Rate] = QString::fromLatin1(c.rate);
        r.cell[Amount] = QString::fromLatin1(c.amount);
        r.cell[Igst] = QString::fromLatin1(c.igst);
        const std::vector<BillLine> lines = readItems(rows, LineRule::Described);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].row, 4) << c.name;
        EXPECT_DOUBLE_EQ(lines[0].qty, c.qty_) << c.name;
        EXPECT_EQ(lines[0].rate.count(), c.ratePaise) << c.name;
        EXPECT_EQ(lines[0].amount.count(), c.paise) << c.name;
        EXPECT_DOUBLE_EQ(lines[0].igstRate, c.igst_) << c.name;
    }

    // What the price pop-ups left in the working line: the prices typed keep every digit,
    // the figures worked out from them are money to the paisa; a text that is no number
    // refuses the line, the program's own fault.
    {
        std::vector<ItemRow> rows(ItemRows);
        ItemRow& r = rows[0];
        r.cell[Description] = QStringLiteral("SALT");
        WorkLine& w = r.line;
        w.BFD_RATE = QStringLiteral("12.345");
        w.RATE_2ND_UN = QStringLiteral("0.0125");
        w.AFD_RATE = QStringLiteral("11.42");
        w.DIS_AMT = QStringLiteral("1,234.50");
        w.TAX_AMT = QStringLiteral("0.005");
        w.PR_EX_TX = QStringLiteral("10.88");
        w.RAFD_2ND_UN = QStringLiteral("1.10");
        const BillLine l = readItems(rows, LineRule::Described).at(0);
        EXPECT_EQ((std::array{l.beforeDiscount, l.rate2nd}), (std::array{12.345, 0.0125}));
        EXPECT_EQ((std::array{l.afterDiscount.count(), l.discountAmount.count(), l.taxAmount.count(),
                              l.priceExTax.count(), l.afterDiscount2nd.count()}),
                  (std::array<qint64, 5>{1142, 123450, 1, 1088, 110}));
        w.RAFD_2ND_UN = QStringLiteral("1.1x");
        CellRefusal refused;
        readItems(rows, LineRule::Described, &refused);
        EXPECT_EQ(refused, (CellRefusal{"PROGRAM FAULT: LINE 1 PRICE PER SECOND UNIT AFTER DISCOUNT \"1.1x\" IS NOT A NUMBER", 1}));
    }

    // The sundries: a percentage of the subtotal, a typed number shown grouped, a text
    // that is no number kept as typed, counted 0 and refused naming it.
    std::vector<SundryRow> sundries(SundryRows);
    sundries[0] = sundry("PACKING", "5", "", "Additive");
    sundries[2] = sundry("FREIGHT", "", "1,234.5", "Additive");
    sundries[5] = sundry("REBATE", "", "40 less", "Substractive");
    CellRefusal refused;
    std::vector<BillSundry> read = readSundries(sundries, &refused);
    EXPECT_EQ(refused.text, QStringLiteral("BILL SUNDRY 6: AMOUNT \"40 less\" IS NOT A NUMBER"));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ((std::array{read[0].row, read[1].row, read[2].row}), (std::array{1, 3, 6}));
    EXPECT_EQ((std::array{read[0].shownGrouped(), read[1].shownGrouped(), read[2].shownGrouped()}),
              (std::array{true, true, false}));
    std::vector<BillLine> items = readItems(rowsOf({{"10,000.00", 18, 0, 0}}), LineRule::Described);
    const ItemTotals t = itemTotals(items, true);
    EXPECT_EQ(items[0].igstTax.count(), 180000);
    const SundryTotals s = sundryTotals(read, t);
    EXPECT_EQ((std::array{read[0].amount.count(), read[1].amount.count(), read[2].amount.count()}),
              (std::array<qint64, 3>{50000, 123450, 0}));
    EXPECT_EQ(s.net, money::Paise::fromRupees(10000 + 1800 + 500 + 1234.5));
}

TEST(TradingRows, DeletingAMiddleLineMovesTheLinesBelowWithTheirRecords)
{
    std::vector<ItemRow> rows = rowsOf({{"100.00", 5, 0, 0}, {"1,200.00", 12, 0, 0}, {"300.00", 18, 0, 0}});
    for (int i = 0; i < ItemRows; ++i)
        rows[size_t(i)].line.SL = i + 1;
    rows[2].line.HSN_CODE = QStringLiteral("8471");
    const ItemRow third = rows[2];
    ROWDEL(rows, 2);
    EXPECT_EQ(rows[1].cell, third.cell);
    EXPECT_EQ(rows[1].line.HSN_CODE, QStringLiteral("8471"));
    EXPECT_EQ(rows[1].line.SL, 2);
    EXPECT_FALSE(rows[2].described());
    EXPECT_EQ(rows[2].line.SL, 3);
    EXPECT_EQ(rows[2].line.HSN_CODE, QString());

    std::vector<SundryRow> sundries(SundryRows);
    sundries[10] = sundry("FREIGHT", "2.50", "1,200.00", "Additive");
    sundries[11] = sundry("REBATE", "", "100", "Substractive");
    sundries[12] = sundry("CARTAGE", "", "50", "Additive");
    rowdel6(sundries, 12);
    EXPECT_EQ(sundries[11].cell[SundryName], QStringLiteral("CARTAGE"));
    EXPECT_EQ(sundries[11].SUN_TYPE, QStringLiteral("Additive"));
    EXPECT_FALSE(sundries[12].named());
    EXPECT_EQ(sundries[10].cell[SundryAt], QStringLiteral("2.50"));
}

// Every amount a bill can hold is grouped the one way, a rate the price pop-up worked
// out as much as one typed; past any bill's amount it shows plain.
TEST(BillTotals, EveryAmountABillHoldsIsGroupedTheOneWay)
{
    const std::pair<double, const char*> cases[] = {
        {1950, "1,950.00"},
        {999999999.99, "99,99,99,999.99"},
        {99999999999.0, "99,99,99,99,999.00"},
        {-12.5, "-12.5"},
    };
    for (const auto& [amount, shown] : cases)
        EXPECT_EQ(grouped(amount), QString::fromLatin1(shown)) << amount;
}

} // namespace
