// The arithmetic of the two line pop-ups over a working line: price and discount, a
// tax-inclusive price, the alternate unit both ways and a factor of 0.
#include "trading/gst/line_popups.h"

#include <gtest/gtest.h>

namespace {

using namespace trading;

WorkLine line(const char* qty, const char* unit1, const char* unit2)
{
    WorkLine l;
    l.QTY = QString::fromLatin1(qty);
    l.IST_UNIT = QString::fromLatin1(unit1);
    l.UNIT_2ND = QString::fromLatin1(unit2);
    return l;
}

TEST(TradingPopups, PriceAndDiscountWorkOutTheLineToThePaisa)
{
    WorkLine l = line("3.00", "PCS", "PCS");
    PricedCells c = priceDiscount(l, QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("CGST"), QStringLiteral("0.00")).value();
    EXPECT_EQ(c.rate, QStringLiteral("90.00"));
    EXPECT_EQ(c.amount, QStringLiteral("270.00"));
    EXPECT_EQ(l.SDISP, QStringLiteral("10"));
    EXPECT_EQ(l.DIS_AMT, QStringLiteral("30.00"));
    EXPECT_EQ(l.RAFD_2ND_UN, QStringLiteral("90.00"));
    EXPECT_EQ(l.AFD_RATE, QStringLiteral("90.00"));
    EXPECT_EQ(l.PR_EX_TX, QStringLiteral("90.00"));
    EXPECT_EQ(l.PR_EX_TX_AMT, QStringLiteral("270.00"));

    l = line("1.00", "PCS", "PCS");
    l.TAXP = QStringLiteral("18");
    c = priceDiscount(l, QStringLiteral("118"), QString(), QStringLiteral("IGST-TAXINCL."), QStringLiteral("0.00")).value();
    EXPECT_EQ(c.rate, QStringLiteral("100.00"));
    EXPECT_EQ(l.PR_EX_TX_AMT, QStringLiteral("100.00"));
    EXPECT_EQ(l.AFD_RATE, QStringLiteral("118.00"));

    // No price: the line is zero; the return forms show "0" in the RATE cell, and the
    // amount is money like every other.
    c = priceDiscount(l, QString(), QStringLiteral("5"), QStringLiteral("CGST"), QStringLiteral("0")).value();
    EXPECT_EQ(c.rate, QStringLiteral("0"));
    EXPECT_EQ(c.amount, QStringLiteral("0.00"));
    EXPECT_EQ(l.PR_EX_TX, QStringLiteral("0.00"));
    EXPECT_EQ(l.PR_EX_TX_AMT, QStringLiteral("0.00"));
    EXPECT_EQ(l.DIS_AMT, QStringLiteral("0"));

    // A grouped price is read whole.
    l = line("2.00", "PCS", "PCS");
    c = priceDiscount(l, QStringLiteral("1,250.00"), QString(), QStringLiteral("CGST"), QStringLiteral("0.00")).value();
    EXPECT_EQ(c.amount, QStringLiteral("2,500.00"));
}

// The stored discount is the line's amount before it less its amount after it, each
// to the paisa: a rounded discount per unit times the quantity would lose a paisa.
// A figure the working line holds that reads none is the program's own fault: each
// pop-up's working-out refuses it in words naming the figure and changes nothing of the
// line, never counting it 0.
TEST(TradingPopups, AWorkingFigureThatReadsNoneIsRefusedAndChangesNothing)
{
    WorkLine l = line("3x", "PCS", "PCS");
    const WorkLine before = l;
    const auto priced = priceDiscount(l, QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("CGST"),
                                      QStringLiteral("0.00"));
    EXPECT_EQ(priced.error(), QStringLiteral("PROGRAM FAULT: QTY. \"3x\" IS NOT A NUMBER"));
    EXPECT_EQ(l, before);

    WorkLine box = line("3.00", "BOX", "PCS");
    box.CNVF = QStringLiteral("1O");
    EXPECT_EQ(datart(box).error(), QStringLiteral("PROGRAM FAULT: CONV. FACTOR \"1O\" IS NOT A NUMBER"));
    box.CNVF = QStringLiteral("10");
    box.AFD_RATE = QStringLiteral("4O");
    const WorkLine unconverted = box;
    EXPECT_FALSE(convertUnits(box, QStringLiteral("10"), QString(), QString()).ok());
    EXPECT_EQ(box, unconverted);
}

TEST(TradingPopups, TheDiscountIsTheAmountBeforeLessTheAmountAfter)
{
    struct Case
    {
        const char *qty, *price, *percent, *taxType, *amount, *discount;
    };
    const Case cases[] = {
        // The amount is the gross less the percent, to the paisa once: never the
        // quantity at the rate after discount rounded first (10,000 x 2.27 = 22,700.00).
        {"10000.00", "2.35", "3.33", "CGST", "22,717.45", "782.55"},
        {"3.00", "345.67", "10", "CGST", "933.31", "103.70"},
        {"7.00", "0.99", "33", "CGST", "4.64", "2.29"},
        // 1,382.20 less 7.5 % is exactly 1,278.535: the half paisa goes away from 0.
        {"4.00", "345.55", "7.5", "CGST", "1,278.54", "103.66"},
        {"1.00", "100", "12.5", "CGST", "87.50", "12.50"},
        // Tax-inclusive: the discount is off the price as typed, tax and all.
        {"2.00", "118", "5", "IGST-TAXINCL.", "190.00", "11.80"},
        {"2.00", "100", "0", "CGST", "200.00", "0"},
    };
    for (const Case& c : cases) {
        WorkLine l = line(c.qty, "PCS", "PCS");
        l.TAXP = QStringLiteral("18");
        const PricedCells cells = priceDiscount(l, QString::fromLatin1(c.price), QString::fromLatin1(c.percent),
                                                QString::fromLatin1(c.taxType), QStringLiteral("0.00")).value();
        EXPECT_EQ(cells.amount, QString::fromLatin1(c.amount)) << c.qty << " x " << c.price;
        EXPECT_EQ(l.DIS_AMT, QString::fromLatin1(c.discount)) << c.qty << " x " << c.price;
    }
}

TEST(TradingPopups, AlternateUnitBothWaysAndAFactorOfZero)
{
    WorkLine box = line("3.00", "BOX", "PCS");
    box.CNVF = QStringLiteral("10");
    box.CNVF_TY = QStringLiteral("PCS/BOX");
    box.SDISP = QStringLiteral("5");
    PopupFill f = datart(box).value();
    EXPECT_TRUE(f.FLAGCNV);
    EXPECT_EQ(f.TXTAQTY, QStringLiteral("30"));
    EXPECT_EQ(f.LBL1, QStringLiteral("No Of PCS per BOX"));
    EXPECT_EQ(f.LBL2, QStringLiteral("Qty. in  PCS"));
    EXPECT_EQ(f.LBL3, QStringLiteral("Qty. in BOX = 3.00"));

    Converted c = convertUnits(box, QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("12.3")).value();
    EXPECT_EQ(c.TXTPRICE, QStringLiteral("123"));
    EXPECT_EQ(c.TXTDIS, QStringLiteral("5"));
    EXPECT_EQ(c.caption, QStringLiteral("Price/ BOX"));
    EXPECT_EQ(box.RATE_2ND_UN, QStringLiteral("12.3"));
    EXPECT_EQ(box.QTY_2ND, QStringLiteral("30"));
    EXPECT_EQ(box.QTY, QStringLiteral("3.00"));

    box.CNVF_TY = QStringLiteral("BOX/PCS");
    EXPECT_EQ(datart(box).value().TXTAQTY, QStringLiteral("0.3"));
    EXPECT_EQ(convertUnits(box, QStringLiteral("10"), QString(), QStringLiteral("120")).value().TXTPRICE, QStringLiteral("12."));
    EXPECT_EQ(convertUnits(box, QStringLiteral("10"), QString(), QStringLiteral("5")).value().TXTPRICE, QStringLiteral("0.5"));
    EXPECT_EQ(convertUnits(box, QStringLiteral("0"), QString(), QStringLiteral("5")).value().TXTPRICE, QStringLiteral("0"));
    box.CNVF = QStringLiteral("0");
    EXPECT_EQ(datart(box).value().TXTAQTY, QStringLiteral("0"));

    // No second-unit price: the rate after discount, else before it; no caption.
    box.AFD_RATE = QString();
    box.BFD_RATE = QStringLiteral("40");
    c = convertUnits(box, QStringLiteral("10"), QString(), QString()).value();
    EXPECT_EQ(c.TXTPRICE, QStringLiteral("40"));
    EXPECT_FALSE(c.caption);
    EXPECT_EQ(box.RATE_2ND_UN, QStringLiteral("0"));

    const PopupFill one = datart(line("2.00", "KG", "KG")).value();
    EXPECT_FALSE(one.FLAGCNV);
    EXPECT_EQ(one.priceCaption, QStringLiteral("Price/ KG"));
}

// A count typed in the second unit is the line's quantity in that unit: 40 TABLET at 10
// a strip are 4 STRIP, 3 BOX of 20 PCS 60 PCS; the count that agrees keeps the line's
// own; one that gives a third decimal of the first unit, or no factor, is refused.
TEST(TradingPopups, ACountInTheSecondUnitGivesTheLinesQuantity)
{
    struct Case
    {
        const char* name;
        const char* unit1;
        const char* unit2;
        const char* type;
        double lineQty;
        const char* factor;
        const char* count;
        double qty;
        const char* refusal;
    };
    const Case cases[] = {
        {"tablets to strips", "STRIP", "TABLET", "TABLET/STRIP", 40, "10", "40", 4, ""},
        {"boxes to pieces", "PCS", "BOX", "", 10, "20", "3", 60, ""},
        {"the count that agrees", "STRIP", "TABLET", "TABLET/STRIP", 40, "10", "400", 40, ""},
        {"a third decimal", "STRIP", "TABLET", "TABLET/STRIP", 1, "3", "1",
         0, "QTY. IN TABLET \"1\" IS 0.33333333 STRIP, MORE DECIMALS THAN A QTY. HOLDS. CHANGE THE QTY. IN THE BILL'S GRID."},
        {"no factor", "STRIP", "TABLET", "TABLET/STRIP", 1, "0", "5",
         0, "QTY. IN TABLET \"5\" GIVES NO QTY. OF STRIP. CHANGE THE QTY. IN THE BILL'S GRID."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkLine l = line("", c.unit1, c.unit2);
        l.CNVF_TY = QString::fromLatin1(c.type);
        const SecondUnitCount got =
            quantityOfSecondUnit(l, c.lineQty, QString::fromLatin1(c.factor), QString::fromLatin1(c.count));
        EXPECT_EQ(got.refusal, QString::fromLatin1(c.refusal));
        EXPECT_DOUBLE_EQ(got.qty, c.qty);
    }
}

} // namespace
