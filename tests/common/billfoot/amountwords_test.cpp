/*
 * Spells 1234567 with the seeded number words, and expects empty text once the num table is
 * dropped.
 */
#include "common/billfoot/amountwords.h"
#include "testenv.h"

TEST(AmountWordsOfTheDataFile, TheSeededNumberWordsGiveTheBillsWords)
{
    TestEnv env;
    EXPECT_EQ(words::NTOWORD(env.db(), 1234567), "Twelve lakh Thirty Four Thousand Five Hundred Sixty Seven");
    env.exec(QStringLiteral("DROP TABLE num"));
    EXPECT_EQ(words::NTOWORD(env.db(), 1234567), "");
}
