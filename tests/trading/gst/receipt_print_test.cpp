// The bill's net amount in words after the one bill rounding.
#include "testenv.h"
#include "trading/gst/bill_receipt_print.h"

#include <gtest/gtest.h>

namespace {

using namespace trading;

TEST(TradingReceipt, TheNetInWordsIsRoundedOnceToWholeRupees)
{
    TestEnv env;
    EXPECT_EQ(billWords(env.db(), money::Paise::fromRupees(1234.5)), billWords(env.db(), money::Paise::fromRupees(1234)));
    EXPECT_EQ(billWords(env.db(), money::Paise::fromRupees(1235.5)), billWords(env.db(), money::Paise::fromRupees(1236)));
    EXPECT_NE(billWords(env.db(), money::Paise::fromRupees(1234)), billWords(env.db(), money::Paise::fromRupees(1236)));
}

} // namespace
