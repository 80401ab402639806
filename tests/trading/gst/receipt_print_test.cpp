// The receipt-style print's labels in its two layouts, and the bill's net amount in
// words after the one bill rounding. Nothing on screen calls the receipt print.
#include "testenv.h"
#include "trading/gst/bill_receipt_print.h"

#include <gtest/gtest.h>

namespace {

using namespace trading;

ReceiptInput receipt()
{
    ReceiptInput in;
    in.billNo = "7";
    in.date = "10/06/2025";
    in.taxClass = "CGST";
    in.name = "ACME";
    in.add1 = "ROAD";
    in.add2 = "TOWN";
    in.add3 = "STATE";
    in.totalCaption = "1000.5";
    in.TOT = 1000.5;
    in.words = "ONE THOUSAND";
    in.partyBillNo = "P-9";
    in.payMode = "CASH";
    in.payment = "abc";
    in.dues = "1,000.50";
    in.CompName = "FIRM";
    return in;
}

QString label(const ReceiptLabels& l, const char* name)
{
    for (const ReceiptLabel& x : l.labels)
        if (x.name == QLatin1String(name))
            return QString::number(x.section) + ":" + x.text;
    return "<none>";
}

TEST(TradingReceipt, EachLayoutFillsItsOwnLabels)
{
    ReceiptLabels p = PRT(receipt());
    EXPECT_EQ(p.layout, "RPTTRTP");
    EXPECT_EQ(label(p, "LBLAD3"), "5:STATE");
    EXPECT_EQ(label(p, "LBLTOT"), "5:1000.5");
    EXPECT_EQ(label(p, "LBLPAYMENT"), "5:");
    EXPECT_EQ(label(p, "LBLnump"), "5:Rupees ONE THOUSAND only.");
    EXPECT_EQ(label(p, "LBLBLHD1"), "<none>");

    ReceiptInput in = receipt();
    in.PrintOn = 0;
    in.TOT = 0;
    in.payment = "500";
    in.words.clear();
    p = PRT(in);
    EXPECT_EQ(p.layout, "RPTTRT");
    EXPECT_EQ(label(p, "LBLTOT"), "5:.00");
    EXPECT_EQ(label(p, "LBLPAYMENT"), "5:500.00");
    EXPECT_EQ(label(p, "LBLDUES"), "5:1.00");
    EXPECT_EQ(label(p, "LBLnump"), "5:Rupees  only.");
    EXPECT_EQ(label(p, "LBLFOR"), "5:For FIRM");
    EXPECT_EQ(label(p, "LBLAD3"), "<none>");
}

TEST(TradingReceipt, TheNetInWordsIsRoundedOnceToWholeRupees)
{
    TestEnv env;
    EXPECT_EQ(billWords(env.db(), 1234.5), billWords(env.db(), 1234));
    EXPECT_EQ(billWords(env.db(), 1235.5), billWords(env.db(), 1236));
    EXPECT_NE(billWords(env.db(), 1234), billWords(env.db(), 1236));
}

} // namespace
