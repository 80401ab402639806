// The invoice body rows: paging with carried totals, long names and serial texts cut
// by the item width, a blank line passed over, and nothing dropped for its width.
#include "trading/gst/print_rows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace trading;

WorkLine printed(int sl, const QString& item, const char* amount)
{
    WorkLine l;
    l.SL = sl;
    l.ITEM = item;
    l.QTY = QStringLiteral("12.00");
    l.IST_UNIT = l.UNIT_2ND = QStringLiteral("PCS");
    l.PR_EX_TX_AMT = QString::fromLatin1(amount);
    return l;
}

TEST(TradingPrint, PagesCarryTheRunningTotal)
{
    std::vector<WorkLine> lines;
    for (int i = 1; i <= 25; ++i)
        lines.push_back(printed(i, QStringLiteral("ITEM %1").arg(i), "1,000.50"));
    const PrintLines p = PRINTDATA(lines, {20, 30, 40}).value();
    ASSERT_EQ(p.rows.size(), 21 + 4 + 6 + 1 + 4);
    EXPECT_EQ(p.rows[20].ITEM, QStringLiteral("ITEM 21"));
    EXPECT_EQ(p.rows[21].ICODE, QString(17, QLatin1Char('-')));
    EXPECT_EQ(p.rows[22].SGST_AMOUNT, QStringLiteral("Total C/f"));
    EXPECT_EQ(p.rows[22].PR_EX_TX_AMT, QStringLiteral("21010.5"));
    EXPECT_EQ(p.rows[24].PR_EX_TX_AMT, QStringLiteral("Continued"));
    EXPECT_EQ(p.rows[25], PrintRow{});
    EXPECT_EQ(p.rows[31].SGST_AMOUNT, QStringLiteral("Total b/f"));
    EXPECT_EQ(p.rows[31].PR_EX_TX_AMT, QStringLiteral("21010.5"));
    EXPECT_EQ(p.rows[32].ITEM, QStringLiteral("ITEM 22"));
    EXPECT_EQ(p.PrintLineCount, 5);
    EXPECT_EQ(p.rows[0].QTY, QStringLiteral("12.00 PCS"));
    EXPECT_EQ(p.rows[0].SL, 1);
}

TEST(TradingPrint, NamesAndSerialsAreCutByTheWidthAndABlankLineEndsNothing)
{
    std::vector<WorkLine> lines{printed(1, QString(25, QLatin1Char('A')), "10"), printed(2, QString(), "5"),
                                printed(3, QStringLiteral("LAST"), "7")};
    lines[0].P_SL_NO = QString::fromLatin1("1234567890123456789012345678901234567890");
    lines[2].IST_UNIT = QStringLiteral("BOX");
    lines[2].QTY_2ND = QStringLiteral("5");
    lines[2].RAFD_2ND_UN = QStringLiteral("1,250.00");
    PrintLines p = PRINTDATA(lines, {60, 0, 10}).value();
    QStringList items;
    for (const PrintRow& r : p.rows)
        items << r.ITEM;
    EXPECT_EQ(items, (QStringList{QString(10, QLatin1Char('A')), QString(10, QLatin1Char('A')), QString(5, QLatin1Char('A')),
                                  "Sl. No.12345678901234567", "8901234567", "8901234567", "890", "LAST"}));
    EXPECT_EQ(p.rows.last().QTY_DETAILS, QStringLiteral("5 PCS @  Rs.1250/="));
    EXPECT_EQ(p.rows.last().QTY, QStringLiteral("12.00 BOX"));

    // A width of 0 prints the whole name and serial on one row each.
    p = PRINTDATA(lines, {60, 0, 0}).value();
    EXPECT_EQ(p.rows[0].ITEM, QString(25, QLatin1Char('A')));
    EXPECT_EQ(p.rows[1].ITEM, QStringLiteral("Sl. No.") + lines[0].P_SL_NO);
    EXPECT_EQ(p.PrintLineCount, 3);
}

// Where the priced rows are a bill's lines, a stored line without a name still prints
// its row, with its amount counted on the page.
TEST(TradingPrint, AnUnnamedLinePrintsWhereTheStylePrintsEveryLine)
{
    const std::vector<WorkLine> lines{printed(1, QStringLiteral("PEN"), "10"), printed(2, QString(), "5")};
    PrintStyle style;
    EXPECT_EQ(PRINTDATA(lines, {60, 0, 0}, style).value().rows.size(), 1);
    style.unnamedLinesPrint = true;
    const PrintLines p = PRINTDATA(lines, {60, 0, 0}, style).value();
    ASSERT_EQ(p.rows.size(), 2);
    EXPECT_EQ(p.rows[1].SL, 2);
    EXPECT_EQ(p.rows[1].ITEM, QString());
}

// The switches of the return's layout, case by case: a blank row before a name cut into
// pieces (none before a name that fits), and ruled rows without the code column.
TEST(TradingPrint, TheReturnsStyleAddsABlankBeforeALongNameAndRulesNoCode)
{
    std::vector<WorkLine> lines{printed(1, QString(11, QLatin1Char('A')), "10"), printed(2, QStringLiteral("SHORT"), "5"),
                                printed(3, QStringLiteral("NEXT"), "7")};
    const struct
    {
        const char* name;
        PrintStyle style;
        QStringList items;
        QString code; // the ruled rows' item code
    } cases[] = {
        {"the purchase's", {}, {"AAAAAAAAAA", "A", "SHORT", "", "", "", "", "", "NEXT"}, QString(17, QLatin1Char('-'))},
        // The blank row fills the page one line sooner.
        {"the return's", {true, false}, {"", "AAAAAAAAAA", "A", "", "", "", "", "", "SHORT", "NEXT"}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Three rows fill the page, so a break comes before the third line.
        const PrintLines p = PRINTDATA(lines, {2, 0, 10}, c.style).value();
        QStringList items;
        for (const PrintRow& r : p.rows)
            items << (r.ITEM.startsWith(QLatin1Char('-')) ? QString() : r.ITEM);
        EXPECT_EQ(items, c.items);
        const auto ruled = std::find_if(p.rows.begin(), p.rows.end(), [](const PrintRow& r) { return r.ITEM.startsWith('-'); });
        ASSERT_NE(ruled, p.rows.end());
        EXPECT_EQ(ruled->ICODE, c.code);
        // The item row keeps its number after the blank row.
        EXPECT_EQ(p.rows[c.items.indexOf("AAAAAAAAAA")].SL, 1);
    }
}

} // namespace
