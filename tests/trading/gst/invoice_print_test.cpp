// What an invoice print decides before a layout is filled: the layout by tax class and
// report number, the blank rows of its body, the tax note, and the summary lines whose
// round-off and NET AMOUNT come from the one bill rounding; the one fill configured per
// layout, as a map of controls and the places of the footer's lines, each run from nothing.
#include "common/printout/namedreport.h"
#include "trading/gst/invoice_fill.h"
#include "common/document/bodylines.h"
#include "trading/gst/invoice_print.h"

#include <gtest/gtest.h>

namespace invoice_print_test {

using namespace trading;

static money::Paise rs(double rupees) { return money::Paise::fromRupees(rupees); }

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
    // A body figure stored before the settings screen bounded it pads up to the bound.
    EXPECT_EQ(paddingRows(InvoiceIgst, 0, 100000000, 0, 0), MaxBodyLines + 1);
    EXPECT_EQ(paddingRows(InvoiceM, 0, 3e9, 0, 0), MaxBodyLines);
}

TEST(InvoicePrint, TaxNoteByClass)
{
    ItemTotals t;
    t.rates[0] = TaxSlot{9, 9, rs(1000), rs(90), rs(90), true};
    t.rates[1] = TaxSlot{6, 6, rs(500), rs(0), rs(0), true}; // a rate without tax is left out
    t.rates[2] = TaxSlot{2.5, 2.5, rs(100), rs(2.5), rs(2.5), true};
    // Each slab's figures print as amounts, never as a bare "180.".
    EXPECT_EQ(taxNote("SGST PURCHASE", t), "Sale @ 18 % on 1,000.00 GST = 180.00, @ 5 % on 100.00 GST = 5.00");
    // A purchase names itself.
    EXPECT_EQ(taxNote("SGST PURCHASE", t, "Purchase"),
              "Purchase @ 18 % on 1,000.00 GST = 180.00, @ 5 % on 100.00 GST = 5.00");
    // The fourth rate of a bill is named like the first three.
    t.rates[3] = TaxSlot{14, 14, rs(100), rs(14), rs(14), true};
    EXPECT_EQ(taxNote("SGST PURCHASE", t),
              "Sale @ 18 % on 1,000.00 GST = 180.00, @ 5 % on 100.00 GST = 5.00, @ 28 % on 100.00 GST = 28.00");
    // A "CGST" class is the same pair of taxes as an "SGST" one.
    EXPECT_EQ(taxNote("CGST PURCHASE", t), taxNote("SGST PURCHASE", t));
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
        const auto lines = summaryLines(std::vector<SundryRow>(SundryRows), rs(c.net), {}, {}, false);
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
    const auto lines = summaryLines(s, rs(1141), rs(1000), rs(141), true);
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], (SummaryLine{"Add FREIGHT  ", "150.00"}));
    EXPECT_EQ(lines[1], (SummaryLine{"less DISCOUNT  @ 2 % ", "20.00"}));
    EXPECT_EQ(lines[13], (SummaryLine{"Round off (-)", ".00"}));
    EXPECT_EQ(lines[14], (SummaryLine{"NET AMOUNT", "1,141.00"}));
    EXPECT_EQ(lines[15], (SummaryLine{"Payment", " 1,000.00"}));
    EXPECT_EQ(lines[16], (SummaryLine{"Dues", "141.00"}));
    // No payment: the dues follow NET AMOUNT.
    const auto noPay = summaryLines(std::vector<SundryRow>(SundryRows), rs(500), {}, rs(500), true);
    EXPECT_EQ(noPay.last(), (SummaryLine{"Dues", "500.00"}));
    EXPECT_EQ(noPay.size(), 3);
}

InvoiceInput taxedBill(const QString& layout = InvoiceM)
{
    InvoiceInput in;
    in.layout = layout;
    in.billNo = "1";
    in.partyBill = " INV-7 ";
    in.taxType = "SGST PURCHASE";
    in.payMode = "CASH";
    in.date = QDate(2025, 5, 6);
    in.party = Party{"O'HARA", "MAIN ROAD", "TOWN", "", "", "", "98300", "", "09P", "", "T1"};
    in.firm.CompName = "CITY HOSPITAL";
    in.firm.CompAdd4 = "KOLKATA-700001";
    in.firm.CompAdd7 = "PAN9";
    in.firm.CompAdd8 = "19F";
    in.firm.PanLabel = "PAN :";
    in.firm.TaxIdLabel = "TIN :"; // with no CompAdd10 neither prints
    in.firm.BillClause1 = "E.&O.E.";
    in.details.BillTransport = "LORRY";
    in.totals.itemsTotal = rs(1500);
    in.totals.firstTax = in.totals.secondTax = rs(120);
    in.totals.taxTotal = rs(240);
    in.totals.rates[0] = TaxSlot{9, 9, rs(1000), rs(90), rs(90), true};
    in.totals.rates[1] = TaxSlot{6, 6, rs(500), rs(30), rs(30), true};
    in.itemsTotalText = "1500.00";
    in.hasSundry = true;
    in.summary = {{"Add FREIGHT  ", "54.56"}, {"Round off (+)", ".44"}, {"NET AMOUNT", "1,795.00"}};
    in.words = "RUPEES ONE THOUSAND SEVEN HUNDRED NINETY FIVE ONLY";
    PrintRow pen;
    pen.SL = 1;
    pen.ITEM = "PEN";
    pen.AMOUNT = "1,000.00";
    pen.HSN_CODE = "9608";
    pen.QTY = "100 PCS";
    pen.IST_UNIT = "PCS";
    pen.PR_EX_TX = "10";
    pen.PR_EX_TX_AMT = "1000";
    pen.SDISP = "2.5";
    pen.CGST_RATE = "9";
    pen.CGST_AMOUNT = "90.00";
    pen.IGST_RATE = "18";
    pen.IGST_AMOUNT = "1800";
    PrintRow pad;
    pad.SL = 2;
    pad.ITEM = "PAD";
    pad.AMOUNT = "500.00";
    in.body.rows = {pen, pad};
    in.body.PrintLineCount = 2;
    in.dbDl = 30;
    in.dftm = 1440;
    in.dHECA = 300;
    in.logo = 1;
    return in;
}

void expectCaptions(const InvoiceRun& run, const report::Captions& expected)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        EXPECT_TRUE(run.captions.contains(it.key())) << run.layout.toStdString() << " " << it.key().toStdString();
        EXPECT_EQ(run.captions.value(it.key()), it.value()) << run.layout.toStdString() << " " << it.key().toStdString();
    }
}

TEST(InvoicePrint, RPTTRTMFillAsAControlMap)
{
    const InvoiceRun run = fillInvoice(taxedBill());
    EXPECT_EQ(run.layout, "RPTTRTM");
    expectCaptions(run, {
                            {"LBLBLHD", "PURCHASE INVOICE"},
                            {"LBLCHD1", "CITY HOSPITAL"},
                            {"LBLCHD2", ""},
                            {"LBLCHD4", "KOLKATA-700001"},
                            {"LBLCHD7", "GSTIN NO : 19F"},
                            {"LBLkot", "1/INV-7"},
                            {"LBLDT", "06/05/2025"},
                            {"LBLPHD1", "O'HARA"},
                            {"LBLPHD2", "MAIN ROAD"},
                            {"LBLPHD3", "TOWN"},
                            {"LBLPHD4", "98300"},
                            {"LBLPHD5", "GSTIN : 09P"},
                            {"LBLBHD4", "CASH"},
                            {"LBLBHD6", "LORRY"},
                            {"LBLnump", "RUPEES ONE THOUSAND SEVEN HUNDRED NINETY FIVE ONLY"},
                            {"LBLTINC", ""},
                            {"LBLPANC", "PAN :"},
                            {"LBLPAN", "PAN9"},
                            {"LBLTM1", "E.&O.E."},
                            {"LBLSBV", "1500.00"},
                            {"LBL_CGST_TOT", "120.00"},
                            {"LBL_SGST_TOT", "120.00"},
                            {"LBLTAX", "Sale @ 18 % on 1,000.00 GST = 180.00, @ 12 % on 500.00 GST = 60.00"},
                            {"LBLSUND1", "Add FREIGHT  "},
                            {"LBLSUND11", "54.56"},
                            {"LBLSUND2", "Round off (+)"},
                            {"LBLSUND22", ".44"},
                            {"LBLSUND3", "NET AMOUNT"},
                            {"LBLSUND33", "1,795.00"},
                            {"LBLJUR", "Subject to KOLKATA Jurisdiction"},
                            {"LBLFOR", "FOR CITY HOSPITAL"},
                        });
    // The CGST and SGST tax lines head the footer's stack.
    EXPECT_EQ(run.captions.value("LBL_TX_CGST_C"), "CGST TAX AMOUNT");
    EXPECT_EQ(run.captions.value("LBL_TX_SGST_V"), "120.00");
    EXPECT_EQ(run.tops.value("LBL_TX_CGST_C"), 300);
    EXPECT_EQ(run.tops.value("LBL_TX_SGST_C"), 600);
    EXPECT_TRUE(run.logo);
    // Two item rows and the blank rows up to 30 body lines less 1440 / 300 = 4.
    ASSERT_EQ(run.rows.rowCount(), 26);
    EXPECT_EQ(run.rows.value(0, run.rows.indexOf("ITEM")).toString(), "PEN");
    EXPECT_EQ(run.rows.value(1, run.rows.indexOf("AMOUNT")).toString(), "500.00");
    // The unit prints once: in its own column where the layout has one, else after the
    // quantity.
    for (const QString& layout : {InvoiceM, InvoiceMW, InvoiceIgst, InvoiceFull, InvoiceA5}) {
        SCOPED_TRACE(layout.toStdString());
        const InvoiceRun r = fillInvoice(taxedBill(layout));
        const bool column = layout != InvoiceFull && layout != InvoiceA5;
        EXPECT_EQ(r.rows.value(0, r.rows.indexOf("QTY")).toString(), column ? "100" : "100 PCS");
        EXPECT_EQ(r.rows.value(0, r.rows.indexOf("IST_UNIT")).toString(), "PCS");
    }

    // The wide layout takes the same texts and rows.
    const InvoiceRun wide = fillInvoice(taxedBill(InvoiceMW));
    EXPECT_EQ(wide.layout, "RPTTRTMW");
    EXPECT_EQ(wide.captions, run.captions);
    EXPECT_EQ(wide.rows.rowCount(), 26);
}

// The terms a bill prints, numbered by their place: a sale every one of the firm's; a bill
// the firm pays no cheque clause; a return of goods sold neither the cheque clause nor the
// term that goods sold are not taken back.
TEST(InvoicePrint, TheTermsFollowWhatTheBillIsToTheFirm)
{
    InvoiceInput in = taxedBill();
    in.firm.BillClause1 = "1)  Please pay by A/C Payee Cheque only";
    in.firm.BillClause2 = "2)  In case of Cheque Bouncing";
    in.firm.BillClause3 = "3)  Warranty";
    in.firm.BillClause4 = "4)  Goods once sold cannot be exchanged or taken back";
    const auto terms = [](const InvoiceInput& bill) {
        const InvoiceRun run = fillInvoice(bill);
        QStringList t;
        for (int k = 1; k <= 4; ++k)
            t << run.captions.value(QStringLiteral("LBLTM%1").arg(k));
        return t;
    };
    EXPECT_EQ(terms(in), (QStringList{"1)  Please pay by A/C Payee Cheque only", "2)  In case of Cheque Bouncing",
                                      "3)  Warranty", "4)  Goods once sold cannot be exchanged or taken back"}));
    in.asksPartyToPay = false;
    EXPECT_EQ(terms(in), (QStringList{"1)  In case of Cheque Bouncing", "2)  Warranty",
                                      "3)  Goods once sold cannot be exchanged or taken back", ""}));
    in.exchangeTerm = false;
    EXPECT_EQ(terms(in), (QStringList{"1)  In case of Cheque Bouncing", "2)  Warranty", "", ""}));
}

TEST(InvoicePrint, EachRunStartsFromNothingAndNoSummaryLineIsLost)
{
    InvoiceInput untaxed = taxedBill();
    untaxed.taxType = "VAT";
    untaxed.party.PartyLst.clear();
    untaxed.partyBill.clear();
    fillInvoice(taxedBill());
    const InvoiceRun run = fillInvoice(untaxed);
    EXPECT_FALSE(run.captions.contains("LBLBLHD")); // the layout's own title prints
    EXPECT_EQ(run.captions.value("LBLTAX"), "");
    EXPECT_EQ(run.captions.value("LBLPHD5"), "");
    EXPECT_EQ(run.captions.value("LBLkot"), "1/");

    // More lines than the footer's places: every one prints as a body row after the items.
    InvoiceInput many = taxedBill();
    many.summary.clear();
    for (int i = 0; i < 13; ++i)
        many.summary << SummaryLine{QStringLiteral("Add S%1 ").arg(i), "1.00"};
    many.summary << SummaryLine{"NET AMOUNT", "1,513.00"};
    const InvoiceRun long_ = fillInvoice(many);
    EXPECT_FALSE(long_.captions.contains("LBLSUND1"));
    const int item = long_.rows.indexOf("ITEM");
    EXPECT_EQ(long_.rows.value(2, item).toString(), "Add S0 ");
    EXPECT_EQ(long_.rows.value(15, item).toString(), "NET AMOUNT");
    EXPECT_EQ(long_.rows.value(15, long_.rows.indexOf("AMOUNT")).toString(), "1,513.00");
    EXPECT_EQ(long_.rows.rowCount(), 26);

    // Eight lines fill RPTTRTM's eight places.
    InvoiceInput eight = taxedBill();
    eight.summary.clear();
    for (int i = 1; i <= 8; ++i)
        eight.summary << SummaryLine{QStringLiteral("L%1").arg(i), QStringLiteral("%1.00").arg(i)};
    const InvoiceRun full = fillInvoice(eight);
    EXPECT_EQ(full.captions.value("LBLSUND11"), "1.00");
    EXPECT_EQ(full.captions.value("LBLSUND8"), "L8");
    EXPECT_EQ(full.captions.value("LBLSUND88"), "8.00");
}

// The places of the footer's lines, from its top: a label pair per line.
QHash<QString, int> stacked(const QStringList& pairs, int from)
{
    QHash<QString, int> tops;
    for (int i = 0; i < pairs.size(); i += 2) {
        tops.insert(pairs[i], from + 150 * i);
        tops.insert(pairs[i + 1], from + 150 * i);
    }
    return tops;
}

QStringList summaryPairs(int n)
{
    QStringList p;
    for (int k = 1; k <= n; ++k)
        p << QStringLiteral("LBLSUND%1").arg(k) << QStringLiteral("LBLSUND%1%1").arg(k);
    return p;
}

TEST(InvoicePrint, FooterLinesStackUnderTheTaxLinesOfEachLayout)
{
    const QStringList cgstSgst{"LBL_TX_CGST_C", "LBL_TX_CGST_V", "LBL_TX_SGST_C", "LBL_TX_SGST_V"};
    const QStringList igst{"LBL_TX_CGST_C", "LBL_TX_CGST_V"};
    const QStringList vat{"LBLTXC", "LBLTXV"};
    const QStringList total{"LBLTOT_ATXC", "LBLTOT_ATXV"};
    const struct
    {
        QString layout;
        bool sundry;
        QStringList order;
    } cases[] = {
        {InvoiceFull, true, cgstSgst + total + summaryPairs(8)}, {InvoiceFull, false, cgstSgst + summaryPairs(8)},
        {InvoiceIgst, true, igst + total + summaryPairs(8)},     {InvoiceIgst, false, igst + summaryPairs(8)},
        {InvoiceA5, true, vat + total + summaryPairs(9)},        {InvoiceA5, false, vat + summaryPairs(9)},
        {InvoiceM, true, cgstSgst + total + summaryPairs(8)},    {InvoiceM, false, cgstSgst + summaryPairs(8)},
        {InvoiceMW, true, cgstSgst + total + summaryPairs(8)},
    };
    for (const auto& c : cases) {
        InvoiceInput in = taxedBill(c.layout);
        in.hasSundry = c.sundry;
        const InvoiceRun run = fillInvoice(in);
        EXPECT_EQ(run.tops, stacked(c.order, 300)) << c.layout.toStdString() << " " << c.sundry;
        EXPECT_EQ(run.captions.contains("LBLTOT_ATXC"), c.sundry) << c.layout.toStdString();
        // No tax: the lines keep the layout's places and no tax line is written.
        in.totals.taxTotal = rs(0);
        const InvoiceRun untaxed = fillInvoice(in);
        EXPECT_TRUE(untaxed.tops.isEmpty()) << c.layout.toStdString();
        EXPECT_FALSE(untaxed.captions.contains(c.order[0])) << c.layout.toStdString();
        EXPECT_EQ(untaxed.captions.value("LBLSUND3"), "NET AMOUNT") << c.layout.toStdString();
    }
}

TEST(InvoicePrint, TitlesTaxLinesAndHeaderOfEachLayout)
{
    const InvoiceRun full = fillInvoice(taxedBill(InvoiceFull));
    expectCaptions(full, {{"LBLBLHD", "TAX/RETAIL INVOICE"},
                          {"LBL_TX_CGST_C", "CGST TAX AMOUNT"},
                          {"LBL_TX_CGST_V", "120.00"},
                          {"LBL_TX_SGST_C", "SGST TAX AMOUNT"},
                          {"LBL_TX_SGST_V", "120.00"},
                          {"LBLTOT_ATXC", "TOTAL"},
                          {"LBLTOT_ATXV", "1,740.00"},
                          {"LBLCHD7", "GSTIN NO : 19F"}, // the firm's GSTIN, the PAN in the footer
                          {"LBLPHD5", "GSTIN : 09P"},    // a GST bill's party by its GSTIN
                          {"LBLkot", "1"}});
    EXPECT_FALSE(full.captions.contains("LBLJUR"));
    // A bill of no GST class names the party's TIN where the layout has no GSTIN line.
    InvoiceInput vat = taxedBill(InvoiceFull);
    vat.taxType = "VAT";
    EXPECT_EQ(fillInvoice(vat).captions.value("LBLPHD5"), "TIN: T1");
    EXPECT_FALSE(full.logo);

    InvoiceInput i = taxedBill(InvoiceIgst);
    i.taxType = "IGST PURCHASE";
    i.totals.firstTax = rs(240);
    i.totals.secondTax = rs(0);
    i.firm.CompAdd8.clear();
    i.logo = 0;
    const InvoiceRun igst = fillInvoice(i);
    expectCaptions(igst, {{"LBLBLHD", "PURCHASE INVOICE"},
                          {"LBL_TX_CGST_C", "IGST TAX AMOUNT"},
                          {"LBL_TX_CGST_V", "240.00"},
                          {"LBLCHD7", "GSTIN NO : "},
                          {"LBLPHD5", "GSTIN : 09P"},
                          {"LBLkot", "1/INV-7"},
                          {"LBLJUR", "Subject to KOLKATA Jurisdiction"}});
    EXPECT_FALSE(igst.captions.contains("LBL_TX_SGST_C"));
    EXPECT_FALSE(igst.logo);
    // Padding up to and including dbDl rows.
    EXPECT_EQ(igst.rows.rowCount(), 2 + 29);

    const InvoiceRun a5 = fillInvoice(taxedBill(InvoiceA5));
    expectCaptions(a5, {{"LBLTXC", "VAT AMOUNT"}, {"LBLTXV", "240.00"}});
    // The A5 title: nullptr writes none, and the layout's own title prints.
    const struct
    {
        const char* taxType;
        const char* layout;
        const char* a5;
    } titles[] = {
        {"SGST PURCHASE", "TAX/RETAIL INVOICE", nullptr}, {"CGST PURCHASE", "TAX/RETAIL INVOICE", nullptr},
        {"VAT", "INVOICE", "TAX/RETAIL INVOICE"},
        {"vat", "INVOICE", nullptr},                      {"STOCK TRANSFER", "STOCK TRANSFER", "STOCK TRANSFER"},
        {"CST", "SALE AGAINST FORM C", "SALE AGAINST FORM C"},
    };
    for (const auto& t : titles) {
        InvoiceInput in = taxedBill(InvoiceFull);
        in.taxType = t.taxType;
        EXPECT_EQ(fillInvoice(in).captions.value("LBLBLHD"), t.layout) << t.taxType;
        in.layout = InvoiceA5;
        const InvoiceRun onA5 = fillInvoice(in);
        EXPECT_EQ(onA5.captions.contains("LBLBLHD"), t.a5 != nullptr) << t.taxType;
        if (t.a5) {
            EXPECT_EQ(onA5.captions.value("LBLBLHD"), t.a5) << t.taxType;
        }
    }
    // On the purchase layout a "CGST" class prints the purchase title and its tax note,
    // as an "SGST" one does.
    InvoiceInput cgst = taxedBill(InvoiceM);
    const InvoiceRun sgstRun = fillInvoice(cgst);
    cgst.taxType = "CGST PURCHASE";
    const InvoiceRun cgstRun = fillInvoice(cgst);
    EXPECT_EQ(cgstRun.captions.value("LBLBLHD"), "PURCHASE INVOICE");
    EXPECT_FALSE(cgstRun.captions.value("LBLTAX").isEmpty());
    EXPECT_EQ(cgstRun.captions.value("LBLTAX"), sgstRun.captions.value("LBLTAX"));
}

// The pages of a run with the settings' margins: 500 left, 400 top, 200 right and the
// bill's 1440 at the bottom.
constexpr int Left = 500, Top = 400, Right = 200;

report::PageModel laidOut(const InvoiceRun& run)
{
    RptSettings s;
    s.DLFM = Left;
    s.DTPM = Top;
    s.DRTM = Right;
    namedreport::Request request{run.layout, run.rows, run.captions, 1440, {}, run.tops};
    const auto laid = namedreport::pages(request, s);
    EXPECT_TRUE(laid.ok()) << run.layout.toStdString() << " " << laid.error().toStdString();
    return laid.ok() ? *laid : report::PageModel{};
}

QRect at(const report::Page& page, const QString& control) { return page.itemsOf(control).value(0).rect; }
QString textAt(const report::Page& page, const QString& control) { return page.textsOf(control).value(0); }

struct Placed
{
    const char* control;
    int left, top; // on the page, in twips
    QString text;
};

void expectPlaced(const report::Page& page, std::initializer_list<Placed> expected, const QString& layout)
{
    for (const Placed& p : expected) {
        SCOPED_TRACE(layout.toStdString() + " " + p.control);
        ASSERT_FALSE(page.itemsOf(p.control).isEmpty());
        EXPECT_EQ(at(page, p.control).topLeft(), QPoint(p.left, p.top));
        EXPECT_EQ(textAt(page, p.control), p.text);
    }
}

// No item of any page passes the paper's width less the right margin.
void expectWithinWidth(const report::PageModel& laid, const QString& layout)
{
    for (const report::Page& page : laid.pages)
        for (const report::PageItem& i : page.items)
            EXPECT_LE(i.rect.right() + 1, laid.paper.width() - Right) << layout.toStdString() << " " << i.control.toStdString();
}

InvoiceInput igstBill()
{
    InvoiceInput in = taxedBill(InvoiceIgst);
    in.taxType = "IGST PURCHASE";
    in.totals.firstTax = rs(240);
    in.totals.secondTax = rs(0);
    return in;
}

TEST(InvoicePrint, RPTIGSTPageModel)
{
    const report::PageModel laid = laidOut(fillInvoice(igstBill()));
    // 31 body rows of 213 twips under a 6285 header leave no room for the 6462 footer.
    ASSERT_EQ(laid.pages.size(), 2);
    const report::Page& first = laid.pages.first();
    expectPlaced(first,
                 {{"LBLBLHD", Left, Top + 1134, "PURCHASE INVOICE"},
                  {"lblkot", Left + 5400, Top + 1924, "1/INV-7"},
                  {"lbldt", Left + 8050, Top + 1924, "06/05/2025"},
                  {"LBLCHD7", Left + 120, Top + 3334, "GSTIN NO : 19F"},
                  {"LBLPHD5", Left + 120, Top + 5234, "GSTIN : 09P"},
                  {"Label27", Left + 8300, Top + 5669, "IGST AMOUNT"},
                  // The first item row under the 6285 twips of the page header.
                  {"Text2", Left + 120, Top + 6285, "1"},
                  {"Text3", Left + 500, Top + 6285, "PEN"},
                  {"Text4", Left + 4100, Top + 6285, "9608"},
                  {"Text7", Left + 5250, Top + 6285, "100"},
                  {"Text8", Left + 6000, Top + 6285, "PCS"},
                  {"Text9", Left + 6664, Top + 6285, "10"},
                  {"Text11", Left + 7600, Top + 6285, "18"},
                  {"Text10", Left + 8300, Top + 6285, "1,800.00"},
                  {"Text6", Left + 9071, Top + 6285, "1,000.00"}},
                 InvoiceIgst);
    // The page header and the rule closing the table repeat on every page, the rule just
    // above the bottom margin.
    for (const report::Page& page : laid.pages) {
        EXPECT_EQ(textAt(page, "LBLBLHD"), "PURCHASE INVOICE");
        EXPECT_EQ(at(page, "Line18").top(), 16838 - 1440 - 253);
    }
    // The report footer once, on the last page: its lines stacked from the IGST line down.
    const report::Page& last = laid.pages.last();
    EXPECT_TRUE(first.itemsOf("LBLSBV").isEmpty());
    const int foot = at(last, "LBLSBC").top();
    expectPlaced(last,
                 {{"LBLSBV", Left + 9200, foot, "1500.00"},
                  {"lblnump", Left + 120, foot + 100, "RUPEES ONE THOUSAND SEVEN HUNDRED NINETY FIVE ONLY"},
                  {"LBL_TX_CGST_C", Left + 6100, foot + 300, "IGST TAX AMOUNT"},
                  {"LBL_TX_CGST_V", Left + 9200, foot + 300, "240.00"},
                  {"LBLTOT_ATXC", Left + 6100, foot + 600, "TOTAL"},
                  {"LBLSUND1", Left + 6100, foot + 900, "Add FREIGHT  "},
                  {"LBLSUND33", Left + 9200, foot + 1500, "1,795.00"},
                  {"LBLJUR", Left + 567, foot + 5667, "Subject to KOLKATA Jurisdiction"},
                  {"Label21", Left + 567, foot + 5969, "This is computer Generated Invoice"}},
                 InvoiceIgst);
    EXPECT_EQ(textAt(last, "LBL_TX_SGST_C"), "");
    expectWithinWidth(laid, InvoiceIgst);

    // No tax: the summary lines print where the layout places them, no tax line shows.
    InvoiceInput untaxed = igstBill();
    untaxed.totals.taxTotal = untaxed.totals.firstTax = rs(0);
    const report::Page plain = laidOut(fillInvoice(untaxed)).pages.last();
    const int plainFoot = at(plain, "LBLSBC").top();
    expectPlaced(plain,
                 {{"LBLSUND1", Left + 6100, plainFoot + 280, "Add FREIGHT  "},
                  {"LBLSUND3", Left + 6100, plainFoot + 810, "NET AMOUNT"},
                  {"LBL_TX_CGST_C", Left + 6100, plainFoot + 2350, ""},
                  {"LBLTOT_ATXC", Left + 6100, plainFoot + 2917, ""}},
                 InvoiceIgst);
}

TEST(InvoicePrint, RPTTRTA5PageModel)
{
    InvoiceInput in = taxedBill(InvoiceA5);
    in.summary.clear();
    for (int k = 1; k <= 9; ++k)
        in.summary << SummaryLine{QStringLiteral("L%1").arg(k), QStringLiteral("%1.00").arg(k)};
    const report::PageModel laid = laidOut(fillInvoice(in));
    ASSERT_FALSE(laid.pages.isEmpty());
    EXPECT_EQ(laid.paper, QSize(8391, 11906));
    // A GST class names no A5 title: the layout's own prints.
    expectPlaced(laid.pages.first(),
                 {{"LBLBLHD", Left, Top, "TAX/RETAIL INVOICE"},
                  {"Text3", Left + 600, Top + 4140, "PEN"},
                  {"Text1", Left + 3750, Top + 4140, "100 PCS"},
                  {"Text5", Left + 4525, Top + 4140, "10.00"},
                  {"Text4", Left + 5200, Top + 4140, "2.50"},
                  {"Text6", Left + 5850, Top + 4140, "1,000.00"}},
                 InvoiceA5);
    // One tax line carrying the whole tax, TOTAL under it, and the ninth line placed too.
    const report::Page& last = laid.pages.last();
    const int foot = at(last, "LBLSBC").top();
    expectPlaced(last,
                 {{"LBLTXC", Left + 4200, foot + 300, "VAT AMOUNT"},
                  {"LBLTXV", at(last, "LBLTXV").left(), foot + 300, "240.00"},
                  {"LBLTOT_ATXC", Left + 4200, foot + 600, "TOTAL"},
                  {"LBLSUND1", Left + 4200, foot + 900, "L1"},
                  {"LBLSUND9", Left + 4200, foot + 3300, "L9"},
                  {"LBLSUND99", at(last, "LBLSUND99").left(), foot + 3300, "9.00"},
                  {"Label11", Left, foot + 3450, "Subject to KOLKATA Jurisdiction"}},
                 InvoiceA5);
    expectWithinWidth(laid, InvoiceA5);
}

TEST(InvoicePrint, RPTTRTMWDrawnToThePageWidth)
{
    InvoiceInput in = taxedBill(InvoiceMW);
    in.taxType = "VAT";
    const report::PageModel laid = laidOut(fillInvoice(in));
    ASSERT_FALSE(laid.pages.isEmpty());
    EXPECT_EQ(laid.paper, QSize(11906, 16838));
    // 11400 twips of design drawn into the 11206 between the margins: every measure by one
    // factor.
    const auto scaled = [](int v) { return int(v * (11906.0 - Left - Right) / 11400); };
    const report::Page& first = laid.pages.first();
    // A VAT bill names no title on this layout: its own prints.
    expectPlaced(first,
                 {{"LBLBLHD", Left, Top + scaled(1134), "TAX/RETAIL INVOICE"},
                  {"lblkot", Left + scaled(6300), Top + scaled(1924), "1/INV-7"},
                  {"Text3", Left + scaled(500), Top + scaled(6034), "PEN"},
                  {"Text8", Left + scaled(5709), Top + scaled(6034), "PCS"},
                  {"Text1", Left + scaled(7240), Top + scaled(6034), "9"},
                  {"Text5", Left + scaled(7850), Top + scaled(6034), "90.00"},
                  {"Text6", Left + scaled(10100), Top + scaled(6034), "1000"}},
                 InvoiceMW);
    const report::Page& last = laid.pages.last();
    const int foot = at(last, "LBLSBV").top();
    expectPlaced(last,
                 {{"LBLSBV", Left + scaled(10100), foot, "1500.00"},
                  {"LBL_CGST_TOT", Left + scaled(7400), foot, "120.00"},
                  {"LBL_TX_CGST_C", at(last, "LBL_TX_CGST_C").left(), foot + scaled(300), "CGST TAX AMOUNT"},
                  {"LBL_TX_SGST_C", at(last, "LBL_TX_CGST_C").left(), foot + scaled(600), "SGST TAX AMOUNT"},
                  {"LBLJUR", Left + scaled(100), foot + scaled(5300), "Subject to KOLKATA Jurisdiction"}},
                 InvoiceMW);
    expectWithinWidth(laid, InvoiceMW);
}

TEST(InvoicePrint, EveryInvoiceLayoutLaysOutItsBill)
{
    for (const QString& layout : {InvoiceFull, InvoiceIgst, InvoiceM, InvoiceMW, InvoiceA5}) {
        const InvoiceRun run = fillInvoice(taxedBill(layout));
        namedreport::Request request{run.layout, run.rows, run.captions, 1440, {}, run.tops};
        const auto pages = namedreport::pages(request, RptSettings{});
        ASSERT_TRUE(pages.ok()) << layout.toStdString() << " " << pages.error().toStdString();
        ASSERT_GE(pages->pages.size(), 1);
        EXPECT_EQ(pages->pages.last().textsOf("LBLFOR"), QStringList{"FOR CITY HOSPITAL"}) << layout.toStdString();
        EXPECT_EQ(pages->pages.first().textsOf("LBLPHD1"), QStringList{"O'HARA"}) << layout.toStdString();
        // The firm's GSTIN heads every layout, and every caption with a text the fill
        // writes reaches a page (control names match whatever their letter case).
        EXPECT_EQ(pages->pages.first().textsOf("LBLCHD7"), QStringList{"GSTIN NO : 19F"}) << layout.toStdString();
        for (auto it = run.captions.cbegin(); it != run.captions.cend(); ++it) {
            if (it.value().trimmed().isEmpty())
                continue;
            bool placed = false;
            for (const report::Page& page : pages->pages)
                for (const report::PageItem& i : page.items)
                    placed = placed || (i.control.compare(it.key(), Qt::CaseInsensitive) == 0 && i.text == it.value());
            EXPECT_TRUE(placed) << layout.toStdString() << " " << it.key().toStdString();
        }
    }
}

} // namespace invoice_print_test

namespace invoice_print_test {

// A bill that names itself: its title on the GST layouts and the full invoice, the
// party's print name on the GST layouts, its number alone.
TEST(InvoicePrint, TheSalesReturnNamesItsInvoiceAndItsParty)
{
    struct Case
    {
        QString layout, taxType;
        const char* title;
        const char* party;
    } const cases[] = {
        {InvoiceM, "SGST SALE", "SALES RETURN INVOICE", "O'HARA & SONS"},
        {InvoiceMW, "CST", "SALE AGAINST FORM C", "O'HARA & SONS"},
        {InvoiceIgst, "IGST-TAXINCL.", "SALES RETURN INVOICE", "O'HARA & SONS"},
        {InvoiceFull, "SGST SALE", "SALES RETURN INVOICE", "O'HARA"},
        {InvoiceA5, "CST", "SALE AGAINST FORM C", "O'HARA"},
    };
    for (const Case& c : cases) {
        InvoiceInput in = taxedBill(c.layout);
        in.taxType = c.taxType;
        in.gstTitle = "SALES RETURN INVOICE";
        in.withPartyBill = false;
        in.printName = true;
        in.party.PartyFax = "O'HARA & SONS";
        const InvoiceRun run = fillInvoice(in);
        const std::string at = (c.layout + " " + c.taxType).toStdString();
        EXPECT_EQ(run.captions.value("LBLBLHD"), c.title) << at;
        EXPECT_EQ(run.captions.value("LBLPHD1"), c.party) << at;
        EXPECT_EQ(run.captions.value("LBLkot"), "1") << at;
    }
    // A print name of blanks, or a bill that does not print it, leaves the party's name.
    InvoiceInput blank = taxedBill();
    blank.printName = true;
    blank.party.PartyFax = "   ";
    EXPECT_EQ(fillInvoice(blank).captions.value("LBLPHD1"), "O'HARA");
    InvoiceInput purchase = taxedBill();
    purchase.party.PartyFax = "O'HARA & SONS";
    EXPECT_EQ(fillInvoice(purchase).captions.value("LBLPHD1"), "O'HARA");
}

} // namespace invoice_print_test
