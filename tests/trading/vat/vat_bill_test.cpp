// The VAT bill's arithmetic over the trading bill's rows in the VAT layout: the slabs of the grid total, the
// footer (discount, VAT, CST on the gross, freight sign, dues) and the cell texts.
#include "trading/bill/bill_document.h"
#include "trading/vat/vat_bill.h"
#include "typedvatbill.h"

#include <gtest/gtest.h>

namespace vat_bill_test {

using namespace trading;

QStringList row(const char* desc, const char* amount, const char* tax)
{
    return {QLatin1String(desc), QString(), QString(), QLatin1String(amount), QLatin1String(tax), QString()};
}

// The figures of a VAT bill of these grid rows with its footer's boxes as typed, as the
// screen works them out.
BillFigures figuresOf(const QList<QStringList>& rows, const testbills::VatTexts& entry)
{
    BillDocument b(vatPurchase().store);
    testbills::setItems(b, vatItems(rows));
    b.setCharges(readVatCharges(testbills::entryOf(entry)));
    return b.figures();
}

TEST(VatTotals, SlabsTakeRatesInOrderAndEveryStoredRowCounts)
{
    // Row 3 is empty: the rows below it count all the same. A 0 % line has a slab too.
    const QList<QStringList> rows{row("A", "100", "5"), row("B", "200.50", "12.5"), QStringList(6),
                                  row("C", "1,300.00", "5"), row("D", "50", "0")};
    const ItemTotals t = vatSlabs(readVatLines(vatItems(rows)));
    EXPECT_EQ(t.itemsTotal, money::Paise::fromRupees(1650.5));
    EXPECT_DOUBLE_EQ(t.rates[0].rate, 5);
    EXPECT_EQ(t.rates[0].taxable, money::Paise::fromRupees(1400));
    EXPECT_DOUBLE_EQ(t.rates[1].rate, 12.5);
    EXPECT_EQ(t.rates[1].taxable, money::Paise::fromRupees(200.5));
    EXPECT_TRUE(t.rates[2].used);
    EXPECT_DOUBLE_EQ(t.rates[2].rate, 0);
    EXPECT_EQ(t.rates[2].taxable, money::Paise::fromRupees(50));
    EXPECT_FALSE(t.tooManyRates());

    const ItemTotals five = vatSlabs(readVatLines(vatItems({row("A", "1", "1"), row("B", "1", "2"), row("C", "1", "4"),
                                                   row("D", "1", "5"), row("E", "1", "12.5")})));
    EXPECT_EQ(five.itemsTotal, money::Paise::fromRupees(5));
    EXPECT_TRUE(five.tooManyRates());
}

// The rows the save stores, read once into numbers: amounts in paise, a quantity, rate or
// amount below 0 or no number as 0 (and refused, so the save stores none of them), the
// tax cell as the slab's rate ("12.5%" is 12.5) and as the rate stored, never below 0.
TEST(VatLines, EachStoredRowIsReadOnceIntoPaiseAndQuantities)
{
    QList<QStringList> rows(6, QStringList(6));
    rows[1] = {"PAINT", "2.5", "1,00,000.50", "2,50,001.25", "5", "S1"};
    rows[2] = {"OIL", "-3", "abc", "0.01", "12.5%", ""};
    rows[4] = {"", "", "", "", "4", ""}; // a tax without an amount is stored too
    rows[5] = {"RAG", "1", "10", "-10", "-5", ""}; // an amount below 0 is read, and refused
    CellRefusal refused;
    const std::vector<BillLine> lines = readVatLines(vatItems(rows), VatLineRule, &refused);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(refused.row, 3);
    const auto read = [](const BillLine& l) { return std::tuple{l.row, l.qty, l.rate, l.amount, l.igstRate}; };
    EXPECT_EQ(read(lines[0]), (std::tuple{2, 2.5, money::Paise(10000050), money::Paise(25000125), 5.0}));
    EXPECT_EQ(read(lines[1]), (std::tuple{3, 0.0, money::Paise(), money::Paise(1), 12.5}));
    EXPECT_EQ(read(lines[2]), (std::tuple{5, 0.0, money::Paise(), money::Paise(), 4.0}));
    EXPECT_EQ(read(lines[3]), (std::tuple{6, 1.0, money::Paise(1000), money::Paise(), -5.0}));
    const ItemTotals t = vatSlabs(lines);
    EXPECT_EQ(t.itemsTotal, money::Paise::fromRupees(250001.26));
    EXPECT_EQ(t.rates[0].taxable, money::Paise::fromRupees(250001.25));
    EXPECT_DOUBLE_EQ(t.rates[1].rate, 12.5);
    EXPECT_EQ(t.rates[1].taxable, money::Paise::fromRupees(0.01));
    EXPECT_FALSE(t.rates[2].used); // 4 % on no amount joins no slab
}

TEST(VatFooter, TheWorkedBillAndItsTexts)
{
    testbills::VatTexts e{QString(), QStringLiteral("2"), QStringLiteral("+"), QStringLiteral("100"), 0, 0};
    const BillFigures f = figuresOf({row("A", "1,000.00", "5"), row("B", "2,000.00", "12.5")}, e);
    EXPECT_EQ(f.items.rates[0].tax, money::Paise::wholeRupees(50));
    EXPECT_EQ(f.items.rates[1].tax, money::Paise::wholeRupees(250));
    EXPECT_EQ(f.items.taxTotal, money::Paise::wholeRupees(300));
    EXPECT_EQ(vatFooterTexts(f).VatText, QStringLiteral("Vat on Rs.1,000.00 @5 % Rs.50.00 on Rs. 2,000.00 @12.5 % Rs.250.00"));
    EXPECT_EQ(f.cst, money::Paise::wholeRupees(60));
    EXPECT_EQ(vatFooterTexts(f).CstText, QStringLiteral("CST on Rs. 3,000.00 @ 2 %"));
    EXPECT_EQ(f.roundedNet, money::Paise::wholeRupees(3460));
    EXPECT_EQ(vatFooterTexts(f).LBLNETAMT, QStringLiteral("3,460.00"));
    EXPECT_EQ(vatFooterTexts(f).LBLROUND, QStringLiteral("0.00"));
    EXPECT_DOUBLE_EQ(readVatCharges(testbills::entryOf(e)).discPercent, 0);
    EXPECT_TRUE(f.payment.isZero());
    EXPECT_EQ(vatFooterTexts(f).TXTDUES, QStringLiteral("3,460.00"));

    // 5 % off 1,617.18; VAT to the paisa on each slab's line amounts (11.725 and
    // 248.8824); only the net is whole rupees, and the round-off makes the parts add up.
    const BillFigures p3 = figuresOf({row("A", "234.50", "5"), row("B", "1,382.68", "18")},
                                   {"5", "", "-", "", 1000, 0});
    EXPECT_EQ(p3.discount, money::Paise::fromRupees(80.86));
    EXPECT_EQ(p3.items.rates[0].tax, money::Paise::fromRupees(11.73));
    EXPECT_EQ(p3.items.rates[1].tax, money::Paise::fromRupees(248.88));
    EXPECT_EQ(p3.items.taxTotal, money::Paise::fromRupees(260.61));
    EXPECT_EQ(p3.net, money::Paise::fromRupees(1796.93));
    EXPECT_EQ(p3.roundedNet, money::Paise::wholeRupees(1797));
    EXPECT_EQ(p3.roundOff, money::Paise::fromRupees(0.07));
    EXPECT_EQ(vatFooterTexts(p3).LBLROUND, QStringLiteral("+0.07"));
    EXPECT_EQ(vatFooterTexts(p3).TXTDUES, QStringLiteral("797.00"));
    EXPECT_EQ(vatFooterTexts(p3).VatText, QStringLiteral("Vat on Rs.234.50 @5 % Rs.11.73 on Rs. 1,382.68 @18 % Rs.248.88"));
    EXPECT_EQ((money::Paise(161718) - p3.discount + p3.items.taxTotal + p3.roundOff).count(), 179700);

    // 2 % off 10,450.50, slabs 6,000 at 5 and 4,450.50 at 12.5, CST 2 on the gross,
    // freight - 100, 5,000 paid.
    const BillFigures ret = figuresOf({row("A", "6,000.00", "5"), row("B", "4,450.50", "12.5")},
                                    {"2", "2", "-", "100", 5000, 0});
    EXPECT_EQ(ret.discount, money::Paise::fromRupees(209.01));
    EXPECT_EQ(ret.items.rates[1].tax, money::Paise::fromRupees(556.31));
    EXPECT_EQ(ret.cst, money::Paise::fromRupees(209.01));
    EXPECT_EQ(ret.net, money::Paise::fromRupees(11206.81));
    EXPECT_EQ(ret.roundedNet, money::Paise::wholeRupees(11207));
    EXPECT_EQ(vatFooterTexts(ret).TXTDUES, QStringLiteral("6,207.00"));
    EXPECT_EQ(vatFooterTexts(ret).lbltot, QStringLiteral("10,450.50"));

    // A bill of untaxed lines: one 0 % slab holding them, no VAT.
    const BillFigures none = figuresOf({row("A", "100", "")}, {});
    EXPECT_EQ(vatFooterTexts(none).VatText, QStringLiteral("Vat on Rs.100.00 @0 % Rs.0.00"));
    EXPECT_TRUE(vatFooterTexts(none).CstText.isEmpty());
    // Nothing beside the empty VAT % box.
    EXPECT_EQ(vatFooterTexts(none).LBLSVAMT, QString());
}

// A bill with a fifth distinct rate is refused at save, but its footer still owes every
// slab's VAT: no rate drops out of the net while the clerk puts the bill right.
TEST(VatFooter, AFifthRateCountsInTheNetItIsRefusedFor)
{
    const BillFigures f = figuresOf({row("A", "100", "1"), row("B", "100", "2"), row("C", "100", "4"),
                                                          row("D", "100", "5"), row("E", "100", "10")},
                                    {});
    EXPECT_TRUE(f.items.tooManyRates());
    EXPECT_EQ(f.items.taxTotal, money::Paise::wholeRupees(1 + 2 + 4 + 5 + 10));
    EXPECT_EQ(f.net, money::Paise::wholeRupees(500 + 22));
    EXPECT_TRUE(vatFooterTexts(f).VatText.endsWith(" on Rs. 100.00 @10 % Rs.10.00")) << "the footer names what the net counts";
}

TEST(VatFooter, DiscountFreightAndPaymentCases)
{
    struct Case
    {
        const char* name;
        const char* amount;
        testbills::VatTexts entry;
        double exact;
        qint64 net, dues;
    };
    const Case cases[] = {
        {"10 % of 1234.5", "1,234.50", {"10", "", "-", "", 0, 0}, 1111.05, 1111, 1111},
        {"a half rupee to the even", "1005", {"10", "", "-", "", 0, 0}, 904.5, 904, 904},
        {"CST 2 on 1000.6", "1000.60", {"", "2", "-", "", 0, 0}, 1020.61, 1021, 1021},
        {"freight - 100", "1000", {"", "", "-", "100", 0, 0}, 900, 900, 900},
        {"freight + 100", "1000", {"", "", "+", "100", 0, 0}, 1100, 1100, 1100},
        {"empty sign lowers", "1000", {"", "", "", "100", 0, 0}, 900, 900, 900},
        {"a sign read trimmed", "1000", {"", "", " +", "100", 0, 0}, 1100, 1100, 1100},
        {"a refused sign keeps the last", "1000", {"", "", "12x", "100", 0, 0, "+"}, 1100, 1100, 1100},
        {"freight kept to the paisa", "1000", {"", "", "+", "0.4", 0, 0}, 1000.4, 1000, 1000},
        {"5% is read as 5", "1000", {"5%", "", "-", "", 0, 20}, 950, 950, 950},
        {"5x keeps the last percent", "1000", {"5x", "", "-", "", 0, 20}, 800, 800, 800},
        {"paid above the net", "1000", {"", "", "-", "", 1200, 0}, 1000, 1000, -200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BillFigures f = figuresOf({row("A", c.amount, "")}, c.entry);
        EXPECT_EQ(f.net.count(), money::paise(c.exact));
        EXPECT_EQ(f.roundedNet, money::Paise::wholeRupees(c.net));
        EXPECT_EQ(f.net + f.roundOff, f.roundedNet);
        EXPECT_EQ(f.dues, money::Paise::wholeRupees(c.dues));
    }
}

// A freight sign other than + or - is refused by name, so the save refuses it too; the
// figures keep the sign last worked out. A stored bill's figures leave such a sign out.
TEST(VatFooter, AFreightSignOtherThanPlusOrMinusIsRefusedByName)
{
    const BillCharges typed = readVatCharges(testbills::entryOf({"", "", "12x", "100", 0, 0, "-"}));
    EXPECT_EQ(typed.refusal, QStringLiteral("FREIGHT SIGN \"12x\" IS NOT + OR -: IT WAS NOT TAKEN"));
    EXPECT_EQ(typed.freightSign, QStringLiteral("-"));
    for (const char* taken : {"+", "-", "", " - "})
        EXPECT_TRUE(readVatCharges(testbills::entryOf({"", "", taken, "100", 0, 0})).refusal.isEmpty()) << taken;
    BillDocument b(vatPurchase().store);
    testbills::setItems(b, vatItems({row("A", "1000", "")}));
    BillCharges stored = typed;
    stored.refusal.clear();
    stored.freightSign = QStringLiteral("*");
    b.setCharges(stored);
    EXPECT_EQ(b.figures().net, money::Paise::wholeRupees(1000));
}

TEST(VatCells, TextsKeepWhatTheLineUses)
{
    EXPECT_EQ(vatQtyText(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(vatQtyText(12345), QStringLiteral("12,345"));
    EXPECT_EQ(vatMoneyText(1234.56), QStringLiteral("1,234.56"));
    EXPECT_EQ(vatMoneyText(7), QStringLiteral("7.00"));

    // Quantity x rate to the paisa, as the cells show them.
    for (const auto& [qty, rate, amount] : {std::tuple{"2.5", "10", "25.00"}, {"3", "2.5", "7.50"},
                                            {"5", "2.5", "12.50"}, {"2", "1,500.00", "3,000.00"}}) {
        ItemRow r = vatItemRow({"X", qty, rate, "", "", ""});
        ASSERT_TRUE(vatPriceRow(r).ok());
        EXPECT_EQ(vatCell(r, VAmount), QLatin1String(amount)) << qty << " x " << rate;
    }

    ItemRow picked;
    ASSERT_TRUE(vatFillItem(picked, QStringLiteral("PAINT"), 0, 1234.56, 12.5).ok());
    EXPECT_EQ(vatGridRow(picked), (QStringList{"PAINT", "", "1,234.56", "0.00", "12.5", ""}));
    // The VAT columns stand on the trading bill's cells: the rate on the IGST cell.
    EXPECT_EQ(picked.cell[Description], "PAINT");
    EXPECT_EQ(picked.cell[Igst], "12.5");
    EXPECT_TRUE(picked.cell[Unit].isEmpty() && picked.cell[Cgst].isEmpty() && picked.cell[Sgst].isEmpty());
}

TEST(VatCells, RowDeleteMovesTheLinesBelowUp)
{
    std::vector<ItemRow> rows = vatItems({{"A", "1", "1.00", "1.00", "5", "S1"},
                                          {"B", "2", "1.00", "2.00", "5", "S2"},
                                          {"C", "3", "1,234.00", "1,234.00", "12.5", "S3"}});
    ASSERT_TRUE(vatROWDEL(rows, 1).ok());
    EXPECT_EQ(vatGridRow(rows[1]), (QStringList{"C", "3", "1,234.00", "1,234.00", "12.5", "S2"}));
    EXPECT_EQ(vatGridRow(rows[2]), (QStringList{"", "", "", "", "", "S3"}));
    ASSERT_TRUE(vatROWDEL(rows, 0).ok());
    ASSERT_TRUE(vatROWDEL(rows, 0).ok());
    EXPECT_EQ(vatSlabs(readVatLines(rows)).itemsTotal, money::Paise::fromRupees(0));

    // The returns move all six cells, numbers plain.
    std::vector<ItemRow> ret =
        vatItems({{"A", "1", "1.00", "1.00", "5", "S1"}, {"B", "2.5", "1,234.50", "3,086.00", "12.5", "S2"}});
    ASSERT_TRUE(vatROWDEL(ret, 0, VatRowDelete::AllCellsPlain).ok());
    EXPECT_EQ(vatGridRow(ret[0]), (QStringList{"B", "2.5", "1234.5", "3086", "12.5", "S2"}));
    EXPECT_EQ(vatGridRow(ret[1]), QStringList(6));

    // A moved line's empty quantity, rate or amount arrives as 0.
    std::vector<ItemRow> gaps = vatItems({{"A", "1", "100", "100", "5", "s1"},
                                          {"B", "2", "50", "100", "5", "s2"},
                                          {"C", "", "", "1200", "5", "s3"}});
    ASSERT_TRUE(vatROWDEL(gaps, 1, VatRowDelete::AllCellsPlain).ok());
    EXPECT_EQ(vatGridRow(gaps[1]), (QStringList{"C", "0", "0", "1200", "5", "s3"}));
    EXPECT_EQ(vatGridRow(gaps[2]), QStringList(6));
}

} // namespace vat_bill_test
