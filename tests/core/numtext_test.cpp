/*
 * Pins down how numbers, dates and times become text and how typed or shown text is read back,
 * mostly through tables of inputs and expected results. The formatters differ on purpose in
 * grouping, rounding and range, so one value may have several right texts: 1.005 is "1.00" from
 * indComma but "1.01" from moneyText. Where a shown value is read in again, the test sends the
 * text back through its reader and expects the starting value. The tests share no state and can
 * run in any order.
 */
#include "core/money.h"
#include "core/numtext.h"

#include <gtest/gtest.h>

TEST(IndComma, GroupsIndianStyleWithTwoDecimals)
{
    struct Case
    {
        double value;
        const char* text;
    };
    // A third decimal of 5 does not raise the paisa here, even with more digits behind it: 1.0059
    // gives "1.00", while the 6 in 12.346 gives "12.35". A carry can reach the rupees and add a
    // comma, as 999.997 does.
    const Case cases[] = {
        {0, "0.00"},
        {7, "7.00"},
        {12.345, "12.34"},
        {12.346, "12.35"},
        {1.005, "1.00"},
        {1.0059, "1.00"},
        {123.456, "123.46"},
        {1234, "1,234.00"},
        {1234.5, "1,234.50"},
        {1234.56, "1,234.56"},
        {1234.056, "1,234.06"},
        {12345.678, "12,345.68"},
        {123456.78, "1,23,456.78"},
        {1234567.5, "12,34,567.50"},
        {1234567.05, "12,34,567.05"},
        {12345678, "1,23,45,678.00"},
        {12345678.12, "1,23,45,678.12"},
        {12345678.127, "1,23,45,678.13"},
        {99999999, "9,99,99,999.00"},
        {0.996, "1.00"},
        {999.997, "1,000.00"},
    };
    // The fallback text makes a missing result fail as an ordinary mismatch; reading an empty
    // optional directly would be undefined.
    for (const Case& c : cases)
        EXPECT_EQ(numtext::indComma(c.value).value_or(QStringLiteral("<none>")).toStdString(), c.text) << c.value;
}

// The range ends between 99999999, which still has a text above, and 100000000. Callers must
// handle the empty result, for negative values too.
TEST(IndComma, OutOfRangeHasNoText)
{
    for (double v : {100000000.0, -5.0, 123456789.0})
        EXPECT_FALSE(numtext::indComma(v).has_value()) << v;
}

TEST(Val, ReadsTheNumberATextBeginsWith)
{
    struct Case
    {
        const char* text;
        double value;
    };
    // Blanks are passed over even inside the number, so "1 2" is 12 and " - 3" is -3. Reading
    // stops at the first character that cannot continue the number: "1,500" gives 1. An exponent
    // counts only with digits after it, so "12e" is 12.
    const Case cases[] = {
        {"", 0},      {"abc", 0},     {"12abc", 12},  {"1 2", 12},     {" 0.25", 0.25},
        {"-5", -5},   {"1,500", 1},   {"2.5.1", 2.5}, {"1e3", 1000},   {"12e", 12},
        {" - 3", -3}, {".5", 0.5},    {"40000", 40000},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(numtext::val(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(ToInt16, RoundsHalfToEvenAndRefusesOutOfRange)
{
    EXPECT_EQ(numtext::toInt16(2.5), int16_t(2));
    EXPECT_EQ(numtext::toInt16(3.5), int16_t(4));
    EXPECT_EQ(numtext::toInt16(-2.5), int16_t(-2));
    // The range is judged after rounding: 32767.4 becomes 32767 and fits, while -32768.6 becomes
    // -32769 and is refused.
    EXPECT_EQ(numtext::toInt16(32767.4), int16_t(32767));
    EXPECT_FALSE(numtext::toInt16(40000).has_value());
    EXPECT_FALSE(numtext::toInt16(-32768.6).has_value());
    EXPECT_EQ(numtext::toInt32(2147483647.0), 2147483647);
}

TEST(Dates, BoxTextIsCutByPosition)
{
    EXPECT_EQ(numtext::fromBoxText("31/03/2026"), QDate(2026, 3, 31));
    // The day, month and year are cut out correctly, but February has no 31st, so the date is
    // invalid rather than moved into March.
    EXPECT_FALSE(numtext::fromBoxText("31/02/2026").isValid());
    EXPECT_FALSE(numtext::fromBoxText("  /  /    ").isValid());
    EXPECT_EQ(numtext::boxText(QDate(2025, 4, 1)), "01/04/2025");
    EXPECT_EQ(numtext::dashText(QDate(2025, 4, 1)), "01-04-2025");
    // The same texts as the day, month and year patterns give, at every edge of the years.
    for (const QDate d : {QDate(1000, 1, 1), QDate(1999, 12, 31), QDate(2024, 2, 29), QDate(9999, 12, 31),
                          QDate(999, 7, 9), QDate(10000, 1, 1), QDate(-5, 3, 4), QDate()}) {
        // QDate::toString is the yardstick, also for years with fewer or more than four digits, a
        // year before 1 and the null date, whose text is empty.
        EXPECT_EQ(numtext::boxText(d), d.toString("dd/MM/yyyy")) << d.toJulianDay();
        EXPECT_EQ(numtext::dashText(d), d.toString("dd-MM-yyyy")) << d.toJulianDay();
    }
    EXPECT_EQ(numtext::fromAnyText("2025-04-01"), QDate(2025, 4, 1));
    // With the year last the day comes first: this is 1 April, not 4 January.
    EXPECT_EQ(numtext::fromAnyText("01-04-2025"), QDate(2025, 4, 1));
}

TEST(SingleText, ShortestText)
{
    EXPECT_EQ(numtext::singleText(0.5f), "0.5");
    EXPECT_EQ(numtext::singleText(10.0f), "10");
    EXPECT_EQ(numtext::singleText(0.25f), "0.25");
    // As a double, 0.1f is about 0.10000000149, so the digits must be chosen for the float itself.
    EXPECT_EQ(numtext::singleText(0.1f), "0.1");
}

TEST(GridNumberText, EachGroupingCopyAndTheCellReader)
{
    struct Case
    {
        const char* in;
        const char* out;
    };
    // In these rows digits and points are kept up to the first blank and other characters are
    // dropped: "12 kg" gives "12", a leading blank gives nothing, and "-5" loses its sign.
    const Case numc[] = {
        {"1,234.00", "1234.00"}, {"1,23,456.50", "123456.50"}, {"12 kg", "12"}, {" 5", ""},
        {"-5", "5"},             {"1.2.3", "1.2.3"},           {"Rs.100", ".100"}, {"", ""},
    };
    for (const Case& c : numc)
        EXPECT_EQ(numtext::NUMC(QLatin1String(c.in)).toStdString(), c.out) << "NUMC " << c.in;
    EXPECT_EQ(numtext::cellValue(QStringLiteral("1.2.3")), 1.2);
    // Unlike NUMC, the cell reader keeps the minus.
    EXPECT_EQ(numtext::cellValue(QStringLiteral("-250")), 250);
    EXPECT_EQ(numtext::cellValue(QStringLiteral("Rs.100")), 0.1);
    EXPECT_EQ(numtext::cellValue(QString()), 0);

    struct Total
    {
        double value;
        const char* label;
    };
    // From one lakh upwards a whole amount loses its decimals, so 99999 gives "99,999.00" but
    // 100000 gives "1,00,000"; a fraction is still shown, as in "1,00,000.25". A negative total is
    // a plain number, without grouping or a padded second decimal.
    const Total totals[] = {
        {0, "0.00"},           {5, "5.00"},          {150.5, "150.50"},        {999.99, "999.99"},
        {600.5, "600.50"},     {0.05, "0.05"},       {1.005, "1.01"},
        {1000, "1,000.00"},    {1750.5, "1,750.50"}, {9999.5, "9,999.50"},     {99999, "99,999.00"},
        {100000, "1,00,000"},  {100000.25, "1,00,000.25"}, {9999999, "99,99,999"}, {12345678, "1,23,45,678"},
        {99999999, "9,99,99,999"}, {123456789, "12,34,56,789"}, {1000000499.99, "1,00,00,00,499.99"},
        {-250.5, "-250.5"},
    };
    for (const Total& t : totals)
        EXPECT_EQ(numtext::lbltotText(t.value).toStdString(), t.label) << "total " << t.value;
}

TEST(ReloadText, GroupsByDigitCountKeepsEveryDecimalAndReadsBackExactly)
{
    struct Case
    {
        double value;
        bool wholeFromLakh;
        const char* text;
    };
    // The flag matters only for whole amounts from one lakh: 125000 is "1,25,000" with it and
    // "1,25,000.00" without, while 12000 keeps its decimals either way. Two decimals are the least
    // shown, not the most, so 33.333 stays whole.
    const Case cases[] = {
        {0, false, "0.00"},           {5, false, "5.00"},          {250, true, "250.00"},
        {1500, false, "1,500.00"},    {12000, true, "12,000.00"},  {125000, false, "1,25,000.00"},
        {125000, true, "1,25,000"},   {1250000, true, "12,50,000"}, {12500000, false, "1,25,00,000.00"},
        // A fraction is kept, not dropped: the text must read back to the stored value.
        {12.5, false, "12.50"},       {999.99, false, "999.99"},   {1234.75, true, "1,234.75"},
        {125000.5, true, "1,25,000.50"}, {33.333, false, "33.333"}, {0.1, false, "0.10"},
        // Outside the grouped range: the plain number, sign and every digit.
        {-40, false, "-40"},          {-2.5, true, "-2.5"},        {123456789, false, "123456789"},
    };
    for (const Case& c : cases) {
        const QString t = numtext::reloadText(c.value, c.wholeFromLakh);
        EXPECT_EQ(t, c.text) << c.value;
        // numtext::number accepts the grouping commas; val would stop at the first one and read
        // "1,500.00" as 1.
        EXPECT_EQ(numtext::number(t), c.value) << c.text;
    }
}

// A stored percent is shown with every digit it holds, so a reloaded box reads back as
// the percent the document was saved with, never one rounded to two decimals.
TEST(PercentText, AStoredPercentKeepsEveryDigitAndReadsBackAsStored)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {{0.125, "0.125"}, {0.0625, "0.0625"}, {12.125, "12.125"}, {33.333, "33.333"},
                 {12.5, "12.5"},   {18, "18"},         {0, "0"},           {100, "100"}};
    for (const auto& c : cases) {
        const QString t = numtext::percentText(c.value);
        EXPECT_EQ(t, c.text) << c.value;
        // The reader returns an optional, so a text it refuses fails here just as a changed value
        // does.
        EXPECT_EQ(money::typedPercent(t), c.value) << c.text;
    }
}

TEST(HashesText, GroupsByThreeWithTwoDecimalsAndNoLeadingZero)
{
    // Groups are of three digits, not Indian: 125000 is "125,000.00". An exact half paisa goes up,
    // so 1234567.125 ends in .13, and amounts below one rupee begin with the point.
    const QPair<double, const char*> cases[] = {
        {0, ".00"}, {0.5, ".50"}, {1, "1.00"}, {1234.5, "1,234.50"}, {1234567.125, "1,234,567.13"},
        {125000, "125,000.00"}, {-1234.5, "-1,234.50"}, {0.004, ".00"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numtext::hashesText(value), text) << value;
}

TEST(HashesText, RoundsToThePaisaAndKeepsTheSign)
{
    // The minus stands directly before the point when there are no whole rupees: -0.4 gives
    // "-.40".
    const struct
    {
        double value;
        const char* text;
    } cases[] = {{0, ".00"}, {0.5, ".50"}, {5, "5.00"}, {1234.5, "1,234.50"}, {1234567.5, "1,234,567.50"},
                 {-500, "-500.00"}, {-0.4, "-.40"}, {999.995, "1,000.00"}, {100000, "100,000.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(numtext::hashesText(c.value), QLatin1String(c.text)) << c.value;
}

TEST(HashesText, CarriesTheRoundingIntoTheWholeRupees)
{
    // A negative value that rounds to nothing loses its sign, so -0.001 gives ".00". The carry
    // from 999.996 must also bring in the comma.
    const QPair<double, const char*> cases[] = {{7, "7.00"},          {999.996, "1,000.00"},
                                                {123456, "123,456.00"}, {1234567.891, "1,234,567.89"},
                                                {-1500, "-1,500.00"},   {-0.001, ".00"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numtext::hashesText(value), QLatin1String(text)) << value;
}

TEST(LongTimeText, KeepsTheSystemsLongTimeWithoutItsZone)
{
    const QTime at(20, 46, 10);
    EXPECT_EQ(numtext::longTimeText(at, QLocale(QLocale::German, QLocale::Germany)), "20:46:10");
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::English, QLocale::India),
                                  QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        const QString text = numtext::longTimeText(at, locale);
        // The "t" pattern alone yields the zone's abbreviation as this locale writes it, which is
        // what the long time must not contain.
        const QString zone = locale.toString(at, QStringLiteral("t"));
        // The hour is left out because it differs by locale, 8 on a 12-hour clock and 20 on a
        // 24-hour one.
        EXPECT_TRUE(text.contains(QStringLiteral("46:10"))) << text.toStdString();
        // An empty abbreviation is contained in every text, so it has to be excluded first.
        EXPECT_FALSE(!zone.isEmpty() && text.contains(zone)) << text.toStdString();
        // Removing the zone must take the blank beside it too.
        EXPECT_EQ(text, text.trimmed());
    }
}

TEST(TradingGridText, RatesRoundToThePaisaQuantitiesRaiseOnTheThirdDecimal)
{
    struct Case
    {
        double value;
        const char* rate;
        const char* qty;
    };
    // The two columns part where the third decimal is 5: 1.055 is 1.06 as a rate but 1.05 as a
    // quantity. The quantity ignores later digits, so 1.0559 stays 1.05, and it goes up from a
    // third decimal of 6, as in 1.056.
    const Case cases[] = {
        {0, "0.00", "0.00"},
        {0.5, "0.50", "0.50"},
        {2.05, "2.05", "2.05"},
        {12.3, "12.30", "12.30"},
        {999.99, "999.99", "999.99"},
        {1234, "1,234.00", "1,234.00"},
        {1234.05, "1,234.05", "1,234.05"},
        {123456.5, "1,23,456.50", "1,23,456.50"},
        {1234567, "12,34,567.00", "12,34,567.00"},
        {1.055, "1.06", "1.05"},
        {1.056, "1.06", "1.06"},
        {1.0559, "1.06", "1.05"},
        {1197.525, "1,197.53", "1,197.52"},
        {1.333333333333333, "1.33", "1.33"},
        {2.666666666666667, "2.67", "2.67"},
        {99.996, "100.00", "100.00"},
        {12345678.127, "1,23,45,678.13", "1,23,45,678.13"},
        // Outside the grid's range a value shows its own number, never the cell's old text.
        {-2, "-2", "-2"},
        {100000000, "100000000", "100000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numtext::RT1C(c.value), QString::fromLatin1(c.rate)) << c.value;
        EXPECT_EQ(numtext::data_qt(c.value), QString::fromLatin1(c.qty)) << c.value;
    }
}

TEST(TradingGridText, PointPatternWritesThePointAlways)
{
    // At most two decimals are shown and trailing zeros are dropped, but the point stays: 18 gives
    // "18." and 0 gives just ".".
    const std::pair<double, const char*> cases[] = {
        {1234.5, "1234.5"}, {18, "18."}, {0.75, ".75"}, {0, "."}, {2.005, "2.01"}, {-0.4, "-.4"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numtext::pointPattern(value), QString::fromLatin1(text)) << value;
}


TEST(MoneyText, OneGroupedFormWithTwoDecimalsAtEverySize)
{
    struct Case
    {
        double value;
        const char* text;
    };
    // Indian grouping holds up to money::MaxAmount on both sides of zero; 1e16 lies beyond it and
    // comes out as plain digits. A negative amount that rounds to zero shows no minus.
    const Case cases[] = {
        {0, "0.00"},
        {0.05, "0.05"},
        {12.5, "12.50"},
        {850.5, "850.50"},
        {1.005, "1.01"},
        {999.995, "1,000.00"},
        {1535, "1,535.00"},
        {106250, "1,06,250.00"},
        {1000000650.7, "1,00,00,00,650.70"},
        {999999999.99, "99,99,99,999.99"},
        {money::MaxAmount, "10,00,00,00,00,000.00"},
        {-7500.5, "-7,500.50"},
        {-0.001, "0.00"},
        {-money::MaxAmount, "-10,00,00,00,00,000.00"},
        {1e16, "10000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numtext::moneyText(c.value).toStdString(), c.text) << c.value;
    // The Paise form takes a count of paise, so -5 is five paise below zero, and the sign survives
    // although the rupee part is 0.
    EXPECT_EQ(numtext::moneyText(money::Paise(-5)), "-0.05");
}
