/*
 * Checks the wording of bill amounts in Indian units, in whole rupees and in paise. The words for
 * 1 to 99 come from a function the caller passes in: here seedWordOf, or a lambda that holds some
 * words back. The code under test splits the amount into crore, lakh, thousand, hundred and rest,
 * and asks for a word for each part.
 */
#include "core/words.h"

#include <gtest/gtest.h>

namespace {

// The seed table's wording of 1 to 99.
QString seedWordOf(int n)
{
    static const char* ones[] = {"",        "One",     "Two",       "Three",    "Four",     "Five",    "Six",
                                 "Seven",   "Eight",   "Nine",      "Ten",      "Eleven",   "Twelve",  "Thirteen",
                                 "Fourteen", "Fifteen", "Sixteen",  "Seventeen", "Eighteen", "Nineteen"};
    static const char* tens[] = {"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
    if (n < 1 || n > 99)
        return {};
    if (n < 20)
        return QLatin1String(ones[n]);
    // 45 takes tens[4], "Forty", then a space and ones[5], "Five"; 40 has no remainder and stops
    // at "Forty".
    QString w = QLatin1String(tens[n / 10]);
    if (n % 10)
        w += QLatin1Char(' ') + QLatin1String(ones[n % 10]);
    return w;
}

} // namespace

TEST(AmountInWords, IndianUnitsFromZeroToTheLargestBill)
{
    struct Case
    {
        qint64 amount;
        const char* words;
    };
    // The leading space is part of the expected text: amounts below 100 have one and those from
    // 100 up do not.
    const Case cases[] = {
        {0, " Zero"},
        {1, " One"},
        {9, " Nine"},
        {45, " Forty Five"},
        {99, " Ninety Nine"},
        {100, "One Hundred"},
        {105, "One Hundred Five"},
        {2050, "Two Thousand Fifty"},
        {10000, "Ten Thousand"},
        {100005, "One lakh Five"},
        {123456, "One lakh Twenty Three Thousand Four Hundred Fifty Six"},
        {1000000, "Ten lakh"},
        {9999999, "Ninety Nine lakh Ninety Nine Thousand Nine Hundred Ninety Nine"},
        {10000000, "One crore"},
        {10000100, "One crore One Hundred"},
        {123456789, "Twelve crore Thirty Four lakh Fifty Six Thousand Seven Hundred Eighty Nine"},
        {2147483647, "Two Hundred Fourteen crore Seventy Four lakh Eighty Three Thousand Six Hundred Forty Seven"},
        {-5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(words::NTOWORD(c.amount, seedWordOf).toStdString(), c.words) << c.amount;
}

TEST(AmountInWords, APartWithoutAWordIsLeftOutAndThePrintFramesTheTrimmedWords)
{
    // 123456 is 1 lakh, 23 thousand, 4 hundred and 56. With no word for 23 its unit goes too, so
    // no bare "Thousand" is left.
    const auto noTwentyThree = [](int n) { return n == 23 ? QString() : seedWordOf(n); };
    EXPECT_EQ(words::NTOWORD(123456, noTwentyThree), "One lakh Four Hundred Fifty Six");
    EXPECT_EQ(words::NTOWORD(123456, [](int) { return QString(); }), "");
    EXPECT_EQ(words::rupeesOnly(words::NTOWORD(45, seedWordOf)), "Rupees Forty Five only");
    // Empty words still get the frame, which leaves two spaces in a row.
    EXPECT_EQ(words::rupeesOnly(QString()), "Rupees  only");
}

TEST(AmountInWords, PaiseAreNamedAndNeverRoundedIntoARupee)
{
    // 10099 paise stay 100 rupees and 99 paise instead of becoming 101 rupees. 150000 divides
    // evenly, so no paise part is added, and a negative amount gives no words.
    const struct
    {
        qint64 paise;
        const char* words;
    } cases[] = {
        {75, " Zero and Seventy Five Paise"},
        {250, " Two and Fifty Paise"},
        {10050, "One Hundred and Fifty Paise"},
        {10099, "One Hundred and Ninety Nine Paise"},
        {150000, "One Thousand Five Hundred"},
        {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(words::withPaise(c.paise, seedWordOf).toStdString(), c.words) << c.paise;
}
