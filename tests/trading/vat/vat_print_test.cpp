// The VAT invoice: its lines padded to 15 with the serial lines under their item, its
// captions (title by kind, firm pairs, freight, words), and the page model of RPTVATINV.
#include "common/printout/namedreport.h"
#include "core/words.h"
#include "trading/vat/vat_print.h"
#include "typedvatbill.h"

#include <gtest/gtest.h>

namespace vat_print_test {

// The bill with its footer's charges changed as `change` says.
template <class Change>
void changeCharges(trading::BillDocument& b, Change change)
{
    // Works on a copy and hands it back through setCharges, so a test can put in charges directly,
    // without going through the typed texts that setEntry takes.
    trading::BillCharges c = b.charges();
    change(c);
    b.setCharges(c);
}


using namespace trading;

// Each row is one item in the order name, quantity, rate, amount, tax percent, serial numbers. The
// footer is fixed: no discount, CST 2 %, freight + 100 and 1,000 paid from CASH, so expected nets
// follow from the rows alone.
BillDocument billOf(QList<QStringList> rows)
{
    BillDocument b = testbills::vatBill();
    b.date = QDate(2024, 3, 5);
    b.party().name = QStringLiteral("FARMER'S DEPOT");
    b.party().add1 = QStringLiteral("MAIN ROAD");
    b.party().PartyTin = QStringLiteral("TIN-9");
    testbills::setItems(b, vatItems(std::move(rows)));
    testbills::setEntry(b, testbills::VatTexts{"", "2", "+", "100", 1000, 0});
    b.payAccount = QStringLiteral("CASH");
    return b;
}

// Reads one column from top to bottom, padding rows included, so callers cut the result with mid()
// before comparing.
QStringList field(const RecordSet& rs, const char* name)
{
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r)
        out << rs.value(r, QLatin1String(name)).toString();
    return out;
}

TEST(VatInvoice, LinesArePaddedToFifteenWithSerialLinesUnderTheirItem)
{
    // Two lengths either side of 50 show that the serial text is printed whole on one line in both
    // cases.
    const QString fifty(50, QLatin1Char('S')), fiftyOne(51, QLatin1Char('T'));
    const BillDocument b = billOf({{"PAINT", "2", "500.00", "1,000.00", "5", fifty},
                              QStringList(VatColumns),
                              {"BRUSH", "1", "2,000.00", "2,000.00", "12.5", fiftyOne},
                              {"NO AMOUNT", "1", "", "", "", ""}});
    const RecordSet rs = vatInvoiceLines(b);
    ASSERT_EQ(rs.rowCount(), VatInvoiceLines);
    // BRUSH sits in the third row, after an empty one, and keeps 3 as its number here. Serial
    // lines carry no number, and the item without an amount gets no line, which is why the fifth
    // entry is blank.
    EXPECT_EQ(field(rs, "SL").mid(0, 5), (QStringList{"1", "", "3", "", ""}));
    EXPECT_EQ(field(rs, "ITEM").mid(0, 5),
              (QStringList{"PAINT", "SL. NO. " + fifty, "BRUSH", "SL. NO. " + fiftyOne, ""}));
    EXPECT_EQ(field(rs, "AMOUNT").mid(0, 3), (QStringList{"1,000.00", "", "2,000.00"}));

    // A return numbers the lines it holds from 1, whatever rows it left empty.
    BillDocument saleReturn(vatSaleReturn().store);
    testbills::setRows(saleReturn, b.bill());
    EXPECT_EQ(field(vatInvoiceLines(saleReturn), "SL").mid(0, 5), (QStringList{"1", "", "2", "", ""}));

    // Fifteen is a minimum, not a limit: twenty items without serials give twenty lines.
    QList<QStringList> many;
    for (int i = 0; i < 20; ++i)
        many << QStringList{"ITEM", "1", "10.00", "10.00", "5", ""};
    EXPECT_EQ(vatInvoiceLines(billOf(many)).rowCount(), 20);
}

TEST(VatInvoice, CaptionsFollowTheKindTheFirmAndTheFreight)
{
    VatInvoice in;
    in.kind = &vatPurchaseReturn();
    in.billNo = 12;
    in.bill = billOf({{"PAINT", "2", "1,500.00", "3,000.00", "5", ""}});
    // The words are handed in and not worked out from the net. The blank at their front must be
    // gone from the caption, or "Rupees" would be followed by two blanks.
    in.words = QStringLiteral(" Three Thousand Three Hundred Ten");
    in.firm.CompName = QStringLiteral("ACME");
    in.firm.CompAdd9 = QStringLiteral("SBI 123");
    in.firm.BankLabel = QStringLiteral("Bank Details : ");
    in.firm.TaxIdLabel = QStringLiteral("GSTIN NO.");
    const report::Captions c = vatInvoiceCaptions(in);
    EXPECT_EQ(c["LBLBLHD"], "PURCHASE RETURN");
    EXPECT_EQ(c["LBLkot"], "12");
    EXPECT_EQ(c["LBLDt"], "05/03/2024");
    EXPECT_EQ(c["LBLPHD5"], "TIN: TIN-9");
    EXPECT_EQ(c["LBLCSTC"], "Bank Details : ");
    EXPECT_EQ(c["LBLCST"], "SBI 123");
    EXPECT_EQ(c["LBLTINC"], "");
    // VAT and CST are both taken on the 3,000.00: 5 % gives 150.00 and 2 % gives 60.00. With
    // 100.00 freight the net is 3,310.00, and the 1,000.00 paid leaves dues of 2,310.00.
    EXPECT_EQ(c["LBLTxp"], "Vat on Rs.3,000.00 @5 % Rs.150.00");
    EXPECT_EQ(c["LBLsvm"], "150.00");
    EXPECT_EQ(c["LBLcston"], "CST on Rs. 3,000.00 @ 2 %");
    EXPECT_EQ(c["LBLCSTAM"], "60.00");
    EXPECT_EQ(c["LBLFRPM"], "Add Freight");
    EXPECT_EQ(c["LBLFRAM"], "100.00");
    EXPECT_EQ(c["LBLRND"], "0.00");
    EXPECT_EQ(c["LBLnet"], "3,310.00");
    EXPECT_EQ(c["LBLpayment"], "1,000.00");
    EXPECT_EQ(c["LBLdues"], "2,310.00");
    EXPECT_EQ(c["LBLnump"], "Rupees Three Thousand Three Hundred Ten only.");
    EXPECT_EQ(c["LBLFOR"], "FOR ACME");

    for (const auto& [sign, caption] : {std::pair{"-", "Less Freight"}, {"", "Less Freight"}}) {
        // The sign box as typed: an empty one reads as "-".
        testbills::setEntry(in.bill, testbills::VatTexts{"", "2", QLatin1String(sign), "100", 1000, 0});
        EXPECT_EQ(vatInvoiceCaptions(in)["LBLFRPM"], QLatin1String(caption)) << sign;
    }
    // A stored bill whose sign is neither prints no freight line.
    changeCharges(in.bill, [&](BillCharges& c) { c.freightSign = QStringLiteral("*"); });
    EXPECT_EQ(vatInvoiceCaptions(in)["LBLFRPM"], QString());
    // Freight counts to the paisa; the round-off takes it back out of the whole net.
    changeCharges(in.bill, [&](BillCharges& c) { c.freight = money::Paise::fromRupees(0.4); });
    changeCharges(in.bill, [&](BillCharges& c) { c.freightSign = QStringLiteral("+"); });
    const report::Captions small = vatInvoiceCaptions(in);
    // The two captions write amounts below one rupee differently: freight drops the leading zero,
    // the round-off keeps it.
    EXPECT_EQ(small["LBLFRAM"], ".40");
    EXPECT_EQ(small["LBLRND"], "-0.40");
    EXPECT_EQ(small["LBLnet"], "3,210.00");
}

// The discount line prints the percent the figures used, not the box's text: "5%" typed
// prints as 5 %, not "5% %", and a box that read as nothing prints 0.
TEST(VatInvoice, TheDiscountLinePrintsThePercentTheNetUsed)
{
    VatInvoice in;
    in.bill = billOf({{"PAINT", "2", "1,500.00", "3,000.00", "5", ""}});
    // The typed text goes through setEntry, so the caption is checked against the percent that was
    // read from it.
    for (const auto& [typed, line] : {std::pair{"5%", "Disc.  5 %"}, {"2.5", "Disc.  2.5 %"}, {"", "Disc.  0 %"}}) {
        testbills::setEntry(in.bill, testbills::VatTexts{QLatin1String(typed), "", "-", "", 0, 0});
        EXPECT_EQ(vatInvoiceCaptions(in)["LBLdisp"], QLatin1String(line)) << typed;
    }
}

TEST(VatInvoice, TheAmountLineHasNoLeadingBlankAndCoversCrores)
{
    // Holds just the words these amounts need; any other number would give an empty string. 100050
    // splits into 1 lakh and 50, so it asks for "One" and "Fifty", while 45 is looked up as a
    // single entry.
    const QHash<int, QString> table{{1, "One"}, {5, "Five"}, {45, "Forty Five"}, {50, "Fifty"}};
    const words::NumberWords wordOf = [&](int n) { return table.value(n); };
    for (const auto& [amount, line] :
         {std::pair{qint64(5), "Rupees Five only."}, {45, "Rupees Forty Five only."},
          {100050, "Rupees One lakh Fifty only."}, {10000000, "Rupees One crore only."}})
        EXPECT_EQ(vatWordsLine(words::NTOWORD(amount, wordOf)), QLatin1String(line)) << amount;
}

TEST(VatInvoice, ThePageModelShowsTheLinesAndTheFooterOnce)
{
    VatInvoice in;
    in.kind = &vatPurchase();
    in.billNo = 1;
    QList<QStringList> rows;
    // Sixty items overflow one page. Their names are numbered so that a lost, repeated or
    // misplaced line shows in the count or in the first and last names.
    for (int i = 0; i < 60; ++i)
        rows << QStringList{QStringLiteral("ITEM %1").arg(i + 1), "1", "10.00", "10.00", "5", ""};
    in.bill = billOf(rows);
    const namedreport::Request request{VatInvoiceLayout, vatInvoiceLines(in.bill), vatInvoiceCaptions(in)};
    const auto model = namedreport::pages(request, RptSettings{});
    ASSERT_TRUE(model.ok()) << model.error().toStdString();
    ASSERT_GE(model->pages.size(), 2);
    QStringList items;
    int footers = 0;
    // The heading must be on each page, while the net is counted over all pages and must come to
    // one: a footer repeated per page would raise the count.
    for (const report::Page& p : model->pages) {
        items << p.textsOf("Text2");
        EXPECT_EQ(p.textsOf("LBLBLHD"), QStringList{"PURCHASE INVOICE"});
        footers += int(p.textsOf("LBLnet").size());
    }
    EXPECT_EQ(items.size(), 60);
    EXPECT_EQ(items.first(), "ITEM 1");
    EXPECT_EQ(items.last(), "ITEM 60");
    EXPECT_EQ(footers, 1);
}

} // namespace vat_print_test
