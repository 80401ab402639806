#include "core/money.h"
#include "core/paise.h"
#include "core/numtext.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <tuple>

TEST(Money, RoundsTheDecimalAmountToThePaisa)
{
    const struct
    {
        double rupees;
        qint64 paise;
    } cases[] = {
        {1.005, 101},   // just below 100.5 paise in binary
        {2.675, 268},   // likewise
        {-1.005, -101}, // away from zero on both sides
        {0.004, 0},
        {10.0, 1000},
        {1234567.895, 123456790},
        {99999999.99, 9999999999},
        // Whole paise past ten thousand crore stay as they are: the nudge that lifts a
        // half paisa never comes to half a paisa itself.
        {9999999999900.0, 999999999990000},
        {9999999999900.5, 999999999990050},
        {1e15, 100000000000000000}, // beyond the limit, yet taken as it stands
        {-1e15, -100000000000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(money::paise(c.rupees), c.paise) << c.rupees;
    EXPECT_DOUBLE_EQ(money::round(1.005), 1.01);
    EXPECT_TRUE(money::equal(0.1 + 0.2, 0.3));
    EXPECT_FALSE(money::equal(10.00, 10.01));
    EXPECT_TRUE(money::isZero(0.004));
    EXPECT_EQ(money::paise(std::nan("")), 0);
}

TEST(Money, PaiseReadAsThePlainNumberOfTheirRupees)
{
    // The same text as the rupees' plain number, for every paisa of the first rupees
    // either side of 0 and for the largest amounts.
    for (qint64 p = -20000; p <= 20000; ++p)
        ASSERT_EQ(money::plainText(p), numtext::plainNumber(double(p) / 100)) << p;
    EXPECT_EQ(money::plainText(100000000000000), "1000000000000");
    EXPECT_EQ(money::plainText(-123456789012305), "-1234567890123.05");
    EXPECT_EQ(money::plainText(std::numeric_limits<qint64>::min()), "-92233720368547758.08");
}

TEST(Money, ABillNetIsExactWholeRupeesWithTheTenthAndHalfToEven)
{
    const struct
    {
        double gross, discount, extra;
        double after, net, rounding;
    } cases[] = {
        {900, 0, 0.40, 900, 900, -0.40},   // 900.5 exactly: to the even 900
        {900, 0, 0.39, 900, 900, -0.39},
        {900, 0, 0.50, 900, 901, 0.50},
        {1000.50, 0, 0, 1000, 1000, -0.50}, // the discount rounding is half to even too
        {1001.50, 0, 0, 1002, 1002, 0.50},
        {10000, 500, 250.50, 9500, 9751, 0.50},
        {1950, 195.4, 20, 1755, 1775, 0.40},
        {0, 0, 0, 0, 0, 0},
        {100, 150, 0, -50, -50, 0},
    };
    for (const auto& c : cases) {
        const money::Net n = money::billNet(c.gross, c.discount, c.extra);
        EXPECT_EQ(n.afterDiscount, c.after) << c.gross << " " << c.extra;
        EXPECT_EQ(n.net, c.net) << c.gross << " " << c.extra;
        EXPECT_TRUE(money::equal(n.rounding, c.rounding)) << c.gross << " " << c.extra << " " << n.rounding;
    }
}

TEST(NumberText, OnlyATextThatIsWhollyAFiniteNumberIsANumber)
{
    const struct
    {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1,500.00", 1500.0}, {" 1,23,456 ", 123456.0}, {"-12.5", -12.5}, {"2e3", 2000.0}, {"12a", std::nullopt},
        {"abc", std::nullopt}, {"", std::nullopt},      {"inf", std::nullopt}, {"nan", std::nullopt},
        {"1e999", std::nullopt}, {"-", std::nullopt},   {".", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numtext::number(QLatin1String(c.text)), c.value) << c.text;
    // The leading-number reader shares the rule: no infinity from "1e999".
    EXPECT_EQ(numtext::val(QStringLiteral("1e999")), 0.0);
    EXPECT_EQ(numtext::val(QStringLiteral("inf")), 0.0);
    EXPECT_EQ(numtext::val(QStringLiteral(" 1 2a")), 12.0);
}

TEST(MoneyTyped, ReadsGroupedAmountsWholeAndRefusesWhatDoesNotFit)
{
    struct Case
    {
        const char* text;
        std::optional<double> amount;
    };
    const Case cases[] = {
        {"1500", 1500},         {"1,500", 1500},      {"1,50,000", 150000},        {" 123456.78 ", 123456.78},
        {"-5", -5},             {"12abc", std::nullopt}, {"", std::nullopt},       {"1e40", std::nullopt},
        {"1000000000000", 1e12}, {"1000000000000.01", std::nullopt}, {"100000000000000000000", std::nullopt},
        // Commas only where digit groups end: Indian or western, never a slip.
        {"12,345,678", 12345678}, {"1,23,45,678.50", 12345678.5}, {"-1,250", -1250},
        {"1,2,,00", std::nullopt}, {"12,00", std::nullopt},       {"1,2000", std::nullopt},
        {",500", std::nullopt},   {"1,500,", std::nullopt},
        // Digits, grouping, one point and a sign only: no exponent, however written.
        {"1e3", std::nullopt},    {"1E3", std::nullopt},      {"2d2", std::nullopt},
        {"1.5e+2", std::nullopt}, {"1,000e0", std::nullopt},  {"1.2.3", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(money::typed(QString::fromLatin1(c.text)), c.amount) << c.text;
    // An exponent is no number at all, however large the figure it would write.
    EXPECT_FALSE(money::tooLarge(QStringLiteral("1e20")));
    EXPECT_TRUE(money::tooLarge(QStringLiteral("100000000000000000000")));
    EXPECT_FALSE(money::fits(2e12));
    EXPECT_TRUE(money::fits(-1e12));
    EXPECT_EQ(money::refusal("PAYMENT", " 1e40 "), QStringLiteral("PAYMENT \"1e40\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD"));
}

TEST(MoneyTyped, PercentsTakeTheirSignAndUnsignedBoxesRefuseAMinus)
{
    const std::pair<const char*, std::optional<double>> percents[] = {
        {"5%", 5}, {"2.5 %", 2.5}, {" 12 ", 12}, {"5%%", std::nullopt}, {"%", std::nullopt}, {"5x", std::nullopt}};
    for (const auto& [text, v] : percents)
        EXPECT_EQ(money::typedPercent(QString::fromLatin1(text)), v) << text;
    const std::pair<const char*, std::optional<double>> unsignedBoxes[] = {
        {"", 0}, {"  ", 0}, {"1,00,000", 100000}, {"-500", std::nullopt}, {"Rs.500", std::nullopt},
        {"99999999999999", std::nullopt}};
    for (const auto& [text, v] : unsignedBoxes)
        EXPECT_EQ(money::typedUnsigned(QString::fromLatin1(text)), v) << text;
}

TEST(MoneyPaise, SumsStayExactAndPercentsRoundHalfAwayFromZero)
{
    using money::Paise;
    Paise sum;
    for (int i = 0; i < 10; ++i)
        sum += Paise::fromRupees(0.1);
    EXPECT_EQ(sum, Paise::wholeRupees(1));
    EXPECT_EQ(Paise::fromRupees(1.005).count(), 101);
    const std::tuple<double, double, qint64> percents[] = {
        {10.10, 5, 51}, {-10.10, 5, -51}, {100, 12.5, 1250}, {0.09, 5, 0}, {0.10, 5, 1}, {33.33, 18, 600}};
    for (const auto& [rupees, pct, paise] : percents)
        EXPECT_EQ(Paise::fromRupees(rupees).percent(pct).count(), paise) << rupees << " " << pct;
    EXPECT_TRUE(Paise::wholeRupees(1'000'000'000'000).fits());
    EXPECT_FALSE((Paise::wholeRupees(1'000'000'000'000) + Paise(1)).fits());
    EXPECT_EQ(money::plainText(-Paise(1250)), QStringLiteral("-12.5"));
    EXPECT_LT(Paise(-1), Paise());
}
