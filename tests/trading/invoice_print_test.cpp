// What an invoice print decides before a layout is filled: the layout by tax class and
// report number, the blank rows of its body, the tax note, and the summary lines whose
// round-off and NET AMOUNT come from the one bill rounding.
#include "trading/invoice_print.h"

#include <gtest/gtest.h>

namespace invoice_print_test {

using namespace trading;

TEST(InvoicePrint, LayoutByTaxClassAndReportNumber)
{
    const struct
    {
        const char* taxType;
        int rptNo;
        QString layout;
    } cases[] = {
        {"IGST PURCHASE", 2, InvoiceIgst}, {"SGST PURCHASE", 2, InvoiceM}, {"CGST PURCHASE", 1, InvoiceFull},
        {"CGST PURCHASE", 3, InvoiceMW},   {"VAT", 0, InvoiceA5},          {"VAT", 4, InvoiceA5},
        {"VAT", -1, InvoiceA5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(invoiceLayout(c.taxType, c.rptNo), c.layout) << c.taxType << " " << c.rptNo;
    // The money receipt keeps its own layout name.
    EXPECT_NE(InvoiceFull, QStringLiteral("RPTTRT"));
}

TEST(InvoicePrint, BlankRowsFillTheBody)
{
    EXPECT_EQ(paddingRows(InvoiceM, 0, 30, 1440, 300), 26);
    EXPECT_EQ(paddingRows(InvoiceMW, 20, 30, 1440, 300), 6);
    EXPECT_EQ(paddingRows(InvoiceM, 0, 30, 1440, 0), 30);
    EXPECT_EQ(paddingRows(InvoiceIgst, 0, 30, 0, 0), 31);
    EXPECT_EQ(paddingRows(InvoiceFull, 0, 30, 0, 0), 15);
    EXPECT_EQ(paddingRows(InvoiceA5, 20, 30, 0, 0), 0);
}

TEST(InvoicePrint, TaxNoteByClass)
{
    ItemTotals t;
    t.rates[0] = TaxSlot{9, 9, 1000, 90, 90, true};
    t.rates[1] = TaxSlot{6, 6, 500, 0, 0, true}; // a rate without tax is left out
    t.rates[2] = TaxSlot{2.5, 2.5, 100, 2.5, 2.5, true};
    EXPECT_EQ(taxNote("SGST PURCHASE", t), "Sale @ 18 % on 1000. GST = 180., @ 5 % on 100. GST = 5.");
    EXPECT_EQ(taxNote("IGST PURCHASE", ItemTotals{}), "");
    EXPECT_EQ(taxNote("CST", t), "Sale Against Form C");
    EXPECT_EQ(taxNote("STOCK TRANSFER", t), "STOCK TRANSFER");
    EXPECT_EQ(taxNote("VAT", t), "");
}

TEST(InvoicePrint, RoundOffAndNetAmountAgree)
{
    const struct
    {
        double net;
        SummaryLine roundOff;
        const char* netText;
    } cases[] = {
        {1234.49, {"Round off (-)", ".49"}, "1,234.00"}, {1234.51, {"Round off (+)", ".49"}, "1,235.00"},
        {1234.50, {"Round off (-)", ".50"}, "1,234.00"}, {1235.50, {"Round off (+)", ".50"}, "1,236.00"},
        {1234.95, {"Round off (+)", ".05"}, "1,235.00"}, {1234.00, {"Round off (-)", ".00"}, "1,234.00"},
    };
    for (const auto& c : cases) {
        const auto lines = summaryLines(std::vector<SundryRow>(SundryRows), c.net, "", "", false);
        ASSERT_EQ(lines.size(), 2) << c.net;
        EXPECT_EQ(lines[0], c.roundOff) << c.net;
        EXPECT_EQ(lines[1], (SummaryLine{"NET AMOUNT", c.netText})) << c.net;
    }
}

TEST(InvoicePrint, EverySundryThenTheClosingLines)
{
    std::vector<SundryRow> s(SundryRows);
    s[0].cell[SundryName] = "FREIGHT";
    s[0].cell[SundryAmount] = "150.00";
    s[0].SUN_TYPE = "Additive";
    s[1].cell[SundryName] = "DISCOUNT";
    s[1].cell[SundryAt] = "2";
    s[1].cell[SundryPercent] = "%";
    s[1].cell[SundryAmount] = "20.00";
    s[1].SUN_TYPE = "Substractive";
    // Eleven more rows: none is dropped, NET AMOUNT still prints.
    for (int i = 2; i < 13; ++i) {
        s[size_t(i)].cell[SundryName] = QStringLiteral("S%1").arg(i);
        s[size_t(i)].cell[SundryAmount] = "1.00";
        s[size_t(i)].SUN_TYPE = "Additive";
    }
    const auto lines = summaryLines(s, 1141, "1,000.00", "141", true);
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], (SummaryLine{"Add FREIGHT  ", "150.00"}));
    EXPECT_EQ(lines[1], (SummaryLine{"less DISCOUNT  @ 2 % ", "20.00"}));
    EXPECT_EQ(lines[13], (SummaryLine{"Round off (-)", ".00"}));
    EXPECT_EQ(lines[14], (SummaryLine{"NET AMOUNT", "1,141.00"}));
    EXPECT_EQ(lines[15], (SummaryLine{"Payment", " 1,000.00"}));
    EXPECT_EQ(lines[16], (SummaryLine{"Dues", "141.00"}));
    // No payment: the dues follow NET AMOUNT.
    const auto noPay = summaryLines(std::vector<SundryRow>(SundryRows), 500, "0", "500", true);
    EXPECT_EQ(noPay.last(), (SummaryLine{"Dues", "500.00"}));
    EXPECT_EQ(noPay.size(), 3);
}

} // namespace invoice_print_test
