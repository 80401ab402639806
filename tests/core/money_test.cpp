#include "core/money.h"
#include "core/numtext.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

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
    };
    for (const auto& c : cases)
        EXPECT_EQ(money::paise(c.rupees), c.paise) << c.rupees;
    EXPECT_DOUBLE_EQ(money::round(1.005), 1.01);
    EXPECT_TRUE(money::equal(0.1 + 0.2, 0.3));
    EXPECT_FALSE(money::equal(10.00, 10.01));
    EXPECT_TRUE(money::isZero(0.004));
    EXPECT_EQ(money::paise(std::nan("")), 0);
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
