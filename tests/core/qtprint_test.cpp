// A failed comparison names what was compared: a QString beside a text literal shows
// both texts, never the literal's address.
#include <QString>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(FailureMessages, AQStringComparedWithALiteralShowsBothTexts)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QString("RAM KUMAR"), "SITA DEVI"), "\"SITA DEVI\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QString("RAM KUMAR"), "SITA DEVI"), "\"RAM KUMAR\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_NE(QString("1,250.00"), "1,250.00"), "\"1,250.00\"");
}
