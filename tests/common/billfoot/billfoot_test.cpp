// The footer's arithmetic as tables: SUNCAL's discount, net amount and dues, paycal's
// reading of a typed payment, PAYGROUP's text, and the grid total over cell texts.
#include "common/billfoot/billfoot.h"
#include "core/numtext.h"

#include <gtest/gtest.h>

using namespace billfoot;

namespace {

// The footer's entry as its boxes' readers hand it: the discount read as a percent, the
// extra amount with its sign (a fine below 0 takes off).
Entry entry(money::Paise gridtot, const char* disc, const char* extra, money::Paise payment, double lastPercent)
{
    return {gridtot, cellreader::read(QLatin1String(disc), QString(), cellreader::Typed::Percent),
            cellreader::read(QLatin1String(extra), QString(), cellreader::Typed::Signed), payment, lastPercent};
}

} // namespace

TEST(BillFoot, SuncalWorksOutDiscountNetAndDues)
{
    struct Case
    {
        const char* what;
        double gridtot;
        const char* disc;
        const char* extra;
        int32_t payment;
        int32_t afterDiscount, net;
        int64_t dues;
        const char* lbltot;
        const char* discLabel;
    };
    const Case cases[] = {
        {"10 % of 105: the half goes to the even 94", 105, "10", "0", 0, 94, 94, 94, "105.00", "10.50"},
        {"10 % of 115: 103.5 goes to 104", 115, "10", "0", 104, 104, 104, 0, "115.00", "11.50"},
        {"an extra of 0.40 stays below half a rupee", 100, "", "0.40", 0, 100, 100, 100, "100.00", "0.00"},
        {"an extra of 0.40 on 900 nets 900", 900, "0", "0.40", 0, 900, 900, 900, "900.00", "0.00"},
        {"an extra of 0.39 does not", 100, "0", "0.39", 0, 100, 100, 100, "100.00", "0.00"},
        {"an extra of 1.5", 100, "0", "1.5", 0, 100, 102, 102, "100.00", "0.00"},
        {"paid above the net", 100, "0", "0", 120, 100, 100, -20, "100.00", "0.00"},
        {"nothing on the bill", 0, "", "", 0, 0, 0, 0, "0.00", "0.00"},
        {"10 % of 1,250.00", 1250, "10", "0", 0, 1125, 1125, 1125, "1,250.00", "125.00"},
        {"a fine of 10.4 stays below the next rupee", 100, "0", "10.4", 0, 100, 110, 110, "100.00", "0.00"},
        {"a fine of 10.5 reaches it", 100, "0", "10.5", 0, 100, 111, 111, "100.00", "0.00"},
        {"a fine below 0 takes off", 100, "0", "-25", 0, 100, 75, 75, "100.00", "0.00"},
        {"a large total groups the Indian way", 123456.5, "0", "0", 0, 123456, 123456, 123456, "1,23,456.50", "0.00"},
        {"a typed percent is taken as typed: 12.345 % of a crore", 10000000, "12.345", "0", 0, 8765500, 8765500,
         8765500, "1,00,00,000.00", "12,34,500.00"},
    };
    for (const Case& c : cases) {
        const Sums s = SUNCAL(entry(money::Paise::fromRupees(c.gridtot), c.disc, c.extra, money::Paise::wholeRupees(c.payment), 0));
        EXPECT_EQ(s.figures.afterDiscount, money::Paise::wholeRupees(c.afterDiscount)) << c.what;
        EXPECT_EQ(s.figures.net, money::Paise::wholeRupees(c.net)) << c.what;
        EXPECT_EQ(s.figures.dues, money::Paise::wholeRupees(c.dues)) << c.what;
        EXPECT_EQ(s.duesText, numtext::moneyText(money::Paise::wholeRupees(c.dues))) << c.what;
        EXPECT_EQ(s.totalText, QLatin1String(c.lbltot)) << c.what;
        EXPECT_EQ(s.discountText, QLatin1String(c.discLabel)) << c.what;
        EXPECT_EQ(s.paymentBoxZero, c.payment <= 0) << c.what;
    }
    // An empty discount box shows "0"; "10%" is read as its box reads it, 10; one that
    // is no percent ("10x") keeps the last percent, never the digits it begins with.
    EXPECT_TRUE(SUNCAL(entry(money::Paise::wholeRupees(100), "", "0", money::Paise(), 0)).discountBoxZero);
    EXPECT_EQ(SUNCAL(entry(money::Paise::wholeRupees(100), "10%", "0", money::Paise(), 5)).discountPercent, 10.0);
    EXPECT_EQ(SUNCAL(entry(money::Paise::wholeRupees(100), "10x", "0", money::Paise(), 5)).discountPercent, 5.0);
}

// The figures a bill's footer, store and print share, in paise where they matter.
TEST(BillFoot, FiguresAreWorkedOutInPaise)
{
    using money::Paise;
    struct Case
    {
        const char* what;
        qint64 total;
        double percent;
        qint64 extra, paid;
        Figures want; // total, discount, extra, afterDiscount, net, rounding, paid, dues
    };
    const Case cases[] = {
        {"12.5 % of 1,999.99 is 249.99875: 250.00", 199999, 12.5, 0, 0,
         {Paise(199999), Paise(25000), Paise(), Paise(175000), Paise(175000), Paise(1), Paise(), Paise(175000)}},
        {"an extra 0.13 on it stays below the next rupee", 199999, 12.5, 13, 175000,
         {Paise(199999), Paise(25000), Paise(13), Paise(175000), Paise(175000), Paise(-12), Paise(175000), Paise()}},
        {"half a paisa of discount goes up: 5 % of 10.10", 1010, 5, 0, 0,
         {Paise(1010), Paise(51), Paise(), Paise(1000), Paise(1000), Paise(41), Paise(), Paise(1000)}},
        {"a stored payment keeps its paise: 1,251.50 paid on 1,251", 125100, 0, 0, 125150,
         {Paise(125100), Paise(), Paise(), Paise(125100), Paise(125100), Paise(), Paise(125150), Paise(-50)}},
        {"a payment below 0 takes nothing", 10000, 0, 0, -5000,
         {Paise(10000), Paise(), Paise(), Paise(10000), Paise(10000), Paise(), Paise(), Paise(10000)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(figures(Paise(c.total), c.percent, Paise(c.extra), Paise(c.paid)), c.want) << c.what;

    // The extra amount is what its box's reader took: 0.13 to the paisa; 0.125, which
    // the reader refuses (a third decimal), adds nothing, never a rounded 0.13.
    const Sums s = SUNCAL(entry(Paise(199999), "12.5", "0.13", Paise::wholeRupees(1750), 0));
    EXPECT_EQ(s.figures, figures(Paise(199999), 12.5, Paise(13), Paise::wholeRupees(1750)));
    EXPECT_EQ(SUNCAL(entry(Paise(199999), "12.5", "0.125", Paise::wholeRupees(1750), 0)).figures,
              figures(Paise(199999), 12.5, Paise(), Paise::wholeRupees(1750)));
    EXPECT_EQ(s.extraText, "0.13");
    EXPECT_EQ(s.discountText, "250.00");
    EXPECT_EQ(s.netText, "1,750.00");
    EXPECT_EQ(s.duesText, "0.00");
}

TEST(BillFoot, PaycalReadsATypedPaymentWholeOrRefusesItAndPaygroupWritesIt)
{
    const std::pair<const char*, int64_t> typed[] = {{"1,200", 1200},     {"1,00,000", 100000},
                                                     {"100.00", 100},     {"", 0},
                                                     {"2147483648", 2147483648},
                                                     {"99999999999", 99999999999}};
    for (const auto& [text, payment] : typed) {
        EXPECT_EQ(paycal(QLatin1String(text)).payment, payment) << text;
        EXPECT_FALSE(paycal(QLatin1String(text)).refused) << text;
    }
    // A sign, a text, a blank inside, a payment past what a bill holds or one with paise
    // is refused, not read or rounded.
    for (const char* text : {"-50", "abc", "12 50", "9999999999999", "100.5", "101.5", "1,251.50", "0.01"}) {
        EXPECT_TRUE(paycal(QLatin1String(text)).refused) << text;
        EXPECT_EQ(paycal(QLatin1String(text)).payment, 0) << text;
    }
    EXPECT_EQ(paycal("100.5").refusal, QStringLiteral("PAYMENT \"100.5\" HAS PAISE: THE PAYMENT IS TAKEN IN WHOLE RUPEES"));
    // A receipt's payment is read to the paisa and shown so; the footer's dues take it
    // to the rupee, a half to the even one. A third decimal is still refused.
    const std::tuple<const char*, int64_t, const char*> paise[] = {
        {"100.5", 100, "100.50"}, {"1,251.50", 1252, "1,251.50"}, {"1,200", 1200, "1,200.00"}};
    for (const auto& [text, payment, shown] : paise) {
        const Paid p = paycal(QLatin1String(text), PaymentIn::Paise);
        EXPECT_FALSE(p.refused) << text;
        EXPECT_EQ(p.payment, payment) << text;
        EXPECT_EQ(p.text, QLatin1String(shown)) << text;
    }
    EXPECT_TRUE(paycal("0.125", PaymentIn::Paise).refused);
    EXPECT_EQ(paycal("1,200").text, QStringLiteral("1,200.00"));

    const std::pair<int64_t, const char*> texts[] = {
        {0, "0.00"},           {5, "5.00"},           {450, "450.00"},         {4500, "4,500.00"},
        {45000, "45,000.00"},  {123456, "1,23,456"},  {1234567, "12,34,567"}, {12345678, "1,23,45,678"},
    };
    for (const auto& [p, text] : texts)
        EXPECT_EQ(PAYGROUP(p), QString::fromLatin1(text)) << p;
    EXPECT_FALSE(PAYGROUP(-1));
    EXPECT_FALSE(PAYGROUP(100000000));
}

TEST(BillFoot, TheGridTotalCountsEveryLineWithAnAmount)
{
    const QList<QStringList> rows{{"A", "1", "100", "100", "0"},   {"NOTE", "", "", "0", "0"},
                                  {"B", "1", "50", "1,500.00", "5"}, {"C", "", "", "10.5", "1"},
                                  {"D", "", "", "10.5", "1"}};
    const GridTotal t = TOTCAL(rows, 3, 4);
    EXPECT_EQ(t.gridtot, money::Paise::wholeRupees(1621));
    EXPECT_EQ(t.taxable, 1520); // 1500, then 1510.5 to 1510, then 1520.5 to 1520
    EXPECT_EQ(TOTCAL({}, 3, 4).gridtot, money::Paise());
}

TEST(GridCellText, TheEditorsNumberFormsReadBackAsTheirValues)
{
    const std::tuple<double, bool, const char*> cases[] = {
        {5, false, "5"},          {5, true, "5.00"},       {1500, true, "1,500.00"}, {450000, false, "4,50,000"},
        {2.5, true, "2.50"},      {2.5, false, "2.5"},     {2.999, true, "3.00"},    {123456789, true, "12,34,56,789.00"},
    };
    for (const auto& [v, decimals, text] : cases) {
        EXPECT_EQ(numtext::gridCellText(v, decimals), QLatin1String(text)) << v;
        EXPECT_NEAR(numtext::cellValue(QLatin1String(text)), v, 0.005) << text;
    }
}
