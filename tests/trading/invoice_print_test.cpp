// What an invoice print decides before a layout is filled: the layout by tax class and
// report number, the blank rows of its body, the tax note, and the summary lines whose
// round-off and NET AMOUNT come from the one bill rounding; RPTTRTM's fill as a map of
// controls, each run from nothing.
#include "common/namedreport.h"
#include "trading/invoice_fill.h"
#include "trading/invoice_print.h"

#include <gtest/gtest.h>

namespace invoice_print_test {

using namespace trading;

// The tax class decides first, and the report number then separates SGST and CGST purchases: 1
// gives the full layout, 2 InvoiceM and 3 InvoiceMW. A plain VAT bill gets InvoiceA5 for 0, 4 and
// even -1, so a number outside the usual range still ends in a layout.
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
    // 1440 / 300 is cut to 4 whole lines, which come off the 30 body lines: 30 - 4 = 26.
    EXPECT_EQ(paddingRows(InvoiceM, 0, 30, 1440, 300), 26);
    // The 20 rows already printed come off as well: 30 - 4 - 20 = 6.
    EXPECT_EQ(paddingRows(InvoiceMW, 20, 30, 1440, 300), 6);
    // A zero divisor must not be divided by; nothing is then taken off and all 30 lines stay.
    EXPECT_EQ(paddingRows(InvoiceM, 0, 30, 1440, 0), 30);
    // With the same 30 lines the IGST layout gets one row more, and the full layout below gets
    // half as many.
    EXPECT_EQ(paddingRows(InvoiceIgst, 0, 30, 0, 0), 31);
    EXPECT_EQ(paddingRows(InvoiceFull, 0, 30, 0, 0), 15);
    EXPECT_EQ(paddingRows(InvoiceA5, 20, 30, 0, 0), 0);
}

TEST(InvoicePrint, TaxNoteByClass)
{
    ItemTotals t;
    // The note adds the two halves of a slot: 9 + 9 gives the 18 % and 90 + 90 the 180. of the
    // text. The third slot gives 5 % and 5. in the same way.
    t.rates[0] = TaxSlot{9, 9, 1000, 90, 90, true};
    t.rates[1] = TaxSlot{6, 6, 500, 0, 0, true}; // a rate without tax is left out
    t.rates[2] = TaxSlot{2.5, 2.5, 100, 2.5, 2.5, true};
    EXPECT_EQ(taxNote("SGST PURCHASE", t), "Sale @ 18 % on 1000. GST = 180., @ 5 % on 100. GST = 5.");
    EXPECT_EQ(taxNote("IGST PURCHASE", ItemTotals{}), "");
    // For CST and STOCK TRANSFER the class alone fixes the text, although t holds taxed rates; for
    // VAT those rates leave the note empty.
    EXPECT_EQ(taxNote("CST", t), "Sale Against Form C");
    EXPECT_EQ(taxNote("STOCK TRANSFER", t), "STOCK TRANSFER");
    EXPECT_EQ(taxNote("VAT", t), "");
}

TEST(InvoicePrint, RoundOffAndNetAmountAgree)
{
    // An exact half goes to the even rupee: 1234.50 falls to 1,234 but 1235.50 rises to 1,236. The
    // sign tells which way the bill moved, and a whole amount prints as (-) with .00. The paise
    // are written without a leading zero.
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
        // Blank sundry rows give no line, so just the round-off and the net are left. The net is
        // the figure passed in, not a sum of the rows.
        const auto lines = summaryLines(std::vector<SundryRow>(SundryRows), c.net, "", "", false);
        ASSERT_EQ(lines.size(), 2) << c.net;
        EXPECT_EQ(lines[0], c.roundOff) << c.net;
        EXPECT_EQ(lines[1], (SummaryLine{"NET AMOUNT", c.netText})) << c.net;
    }
}

TEST(InvoicePrint, EverySundryThenTheClosingLines)
{
    // The loop below writes up to index 12, so SundryRows must be at least 13.
    std::vector<SundryRow> s(SundryRows);
    s[0].cell[SundryName] = "FREIGHT";
    s[0].cell[SundryAmount] = "150.00";
    s[0].SUN_TYPE = "Additive";
    s[1].cell[SundryName] = "DISCOUNT";
    s[1].cell[SundryAt] = "2";
    s[1].cell[SundryPercent] = "%";
    s[1].cell[SundryAmount] = "20.00";
    // The type picks the prefix, "less" here against "Add" for an additive row. The spelling is
    // part of the stored value and has to match exactly.
    s[1].SUN_TYPE = "Substractive";
    // Eleven more rows: none is dropped, NET AMOUNT still prints.
    for (int i = 2; i < 13; ++i) {
        s[size_t(i)].cell[SundryName] = QStringLiteral("S%1").arg(i);
        s[size_t(i)].cell[SundryAmount] = "1.00";
        s[size_t(i)].SUN_TYPE = "Additive";
    }
    // 1141 is 1,000 of goods + 150 - 20 + 11 rows of 1.00; the 1,000.00 paid leaves the 141 due.
    const auto lines = summaryLines(s, 1141, "1,000.00", "141", true);
    // 13 sundries, round-off, NET AMOUNT, Payment and Dues make 17, so the closing lines start at
    // index 13.
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], (SummaryLine{"Add FREIGHT  ", "150.00"}));
    EXPECT_EQ(lines[1], (SummaryLine{"less DISCOUNT  @ 2 % ", "20.00"}));
    EXPECT_EQ(lines[13], (SummaryLine{"Round off (-)", ".00"}));
    EXPECT_EQ(lines[14], (SummaryLine{"NET AMOUNT", "1,141.00"}));
    // The payment text carries a leading space that the dues text lacks; both are compared
    // exactly.
    EXPECT_EQ(lines[15], (SummaryLine{"Payment", " 1,000.00"}));
    EXPECT_EQ(lines[16], (SummaryLine{"Dues", "141.00"}));
    // No payment: the dues follow NET AMOUNT.
    const auto noPay = summaryLines(std::vector<SundryRow>(SundryRows), 500, "0", "500", true);
    EXPECT_EQ(noPay.last(), (SummaryLine{"Dues", "500.00"}));
    // A payment of "0" gives no Payment line: round-off, NET AMOUNT and Dues remain.
    EXPECT_EQ(noPay.size(), 3);
}

// Builds a consistent bill: 1,500 of goods + 120 + 120 tax + 54.56 freight + .44 round-off =
// 1,795. It is returned by value, so each test can change its own copy.
InvoiceInput taxedBill()
{
    InvoiceInput in;
    in.billNo = "1";
    // The spaces around the party's bill number are trimmed when it joins the bill number as
    // "1/INV-7".
    in.partyBill = " INV-7 ";
    in.taxType = "SGST PURCHASE";
    in.date = QDate(2025, 5, 6);
    // The values are given by position, so a change in the order of Party's fields would silently
    // move them to other captions.
    in.party = Party{"O'HARA", "MAIN ROAD", "TOWN", "", "", "", "", "", "09P", "", ""};
    in.firmName = "CITY HOSPITAL";
    // The part before the hyphen becomes the place named in the jurisdiction line.
    in.firmAdd4 = "KOLKATA-700001";
    in.firmGstin = "19F";
    in.totals.TOT = 1500;
    // Each total is the sum of one half over the two slots below: 90 + 30 = 120.
    in.totals.TOT1_TX = in.totals.TOT2_TX = 120;
    in.totals.rates[0] = TaxSlot{9, 9, 1000, 90, 90, true};
    in.totals.rates[1] = TaxSlot{6, 6, 500, 30, 30, true};
    in.summary = {{"Add FREIGHT  ", "54.56"}, {"Round off (+)", ".44"}, {"NET AMOUNT", "1,795.00"}};
    in.words = "RUPEES ONE THOUSAND SEVEN HUNDRED NINETY FIVE ONLY";
    PrintRow pen;
    pen.SL = 1;
    pen.ITEM = "PEN";
    pen.AMOUNT = "1,000.00";
    PrintRow pad;
    pad.SL = 2;
    pad.ITEM = "PAD";
    pad.AMOUNT = "500.00";
    in.body.rows = {pen, pad};
    in.body.PrintLineCount = 2;
    in.dbDl = 30;
    in.dftm = 1440;
    in.dHECA = 300;
    return in;
}

TEST(InvoicePrint, RPTTRTMFillAsAControlMap)
{
    const InvoiceRun run = fillRPTTRTM(taxedBill());
    EXPECT_EQ(run.layout, "RPTTRTM");
    // The whole map is compared, so a control too many fails as surely as one missing. Controls
    // without a text, such as LBLCHD2, are still expected, with an empty caption.
    const report::Captions expected{
        {"LBLBLHD", "PURCHASE INVOICE"},
        {"LBLCHD1", "CITY HOSPITAL"},
        {"LBLCHD2", ""},
        {"LBLCHD3", ""},
        {"LBLCHD7", "GSTIN NO : 19F"},
        {"LBLkot", "1/INV-7"},
        {"LBLDT", "06/05/2025"},
        {"LBLPHD1", "O'HARA"},
        {"LBLPHD2", "MAIN ROAD"},
        {"LBLPHD3", "TOWN"},
        {"LBLPHD4", ""},
        {"LBLPHD5", "GSTIN : 09P"},
        {"LBLnump", "RUPEES ONE THOUSAND SEVEN HUNDRED NINETY FIVE ONLY"},
        {"LBLTOT", "1,500.00"},
        {"LBL_CGST_TOT", "120.00"},
        {"LBL_SGST_TOT", "120.00"},
        {"LBLTAX", "Sale @ 18 % on 1000. GST = 180., @ 12 % on 500. GST = 60."},
        {"LBLSUND1", "Add FREIGHT  "},
        {"LBLSUND11", "54.56"},
        {"LBLSUND2", "Round off (+)"},
        {"LBLSUND22", ".44"},
        {"LBLSUND3", "NET AMOUNT"},
        {"LBLSUND33", "1,795.00"},
        {"LBLJUR", "Subject to KOLKATA Jurisdiction"},
        {"LBLFOR", "FOR CITY HOSPITAL"},
    };
    EXPECT_EQ(run.captions, expected);
    // Two item rows and the blank rows up to 30 body lines less 1440 / 300 = 4.
    ASSERT_EQ(run.rows.rowCount(), 26);
    EXPECT_EQ(run.rows.value(0, run.rows.indexOf("ITEM")).toString(), "PEN");
    EXPECT_EQ(run.rows.value(1, run.rows.indexOf("AMOUNT")).toString(), "500.00");

    // The layout is one the program holds, and lays out over these rows.
    namedreport::Request request{run.layout, run.rows, run.captions, 1440, {}};
    const auto pages = namedreport::pages(request, RptSettings{});
    ASSERT_TRUE(pages.ok()) << pages.error().toStdString();
    EXPECT_GE(pages->pages.size(), 1);
}

TEST(InvoicePrint, EachRunStartsFromNothingAndNoSummaryLineIsLost)
{
    InvoiceInput untaxed = taxedBill();
    untaxed.taxType = "VAT";
    untaxed.party.PartyLst.clear();
    untaxed.partyBill.clear();
    // The result is dropped on purpose: a tax note or GSTIN kept between calls would show up in
    // the untaxed run that follows.
    fillRPTTRTM(taxedBill());
    const InvoiceRun run = fillRPTTRTM(untaxed);
    EXPECT_EQ(run.captions.value("LBLBLHD"), "INVOICE");
    EXPECT_EQ(run.captions.value("LBLTAX"), "");
    EXPECT_EQ(run.captions.value("LBLPHD5"), "");
    EXPECT_EQ(run.captions.value("LBLkot"), "1/");

    // More lines than the footer's places: every one prints as a body row after the items.
    InvoiceInput many = taxedBill();
    many.summary.clear();
    for (int i = 0; i < 13; ++i)
        many.summary << SummaryLine{QStringLiteral("Add S%1 ").arg(i), "1.00"};
    many.summary << SummaryLine{"NET AMOUNT", "1,513.00"};
    const InvoiceRun long_ = fillRPTTRTM(many);
    // When the lines do not fit, the footer's first place is left unset too, so a line is not
    // printed twice.
    EXPECT_FALSE(long_.captions.contains("LBLSUND1"));
    const int item = long_.rows.indexOf("ITEM");
    EXPECT_EQ(long_.rows.value(2, item).toString(), "Add S0 ");
    // The two items take rows 0 and 1 and the 14 summary lines rows 2 to 15, which puts NET AMOUNT
    // last.
    EXPECT_EQ(long_.rows.value(15, item).toString(), "NET AMOUNT");
    EXPECT_EQ(long_.rows.value(15, long_.rows.indexOf("AMOUNT")).toString(), "1,513.00");
    // The summary rows use up blank rows instead of lengthening the body: 2 + 14 + 10 blanks is
    // still 26.
    EXPECT_EQ(long_.rows.rowCount(), 26);
}

} // namespace invoice_print_test
