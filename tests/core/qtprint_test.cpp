// A failed comparison names what was compared: a QString beside a text literal shows
// both texts, never the literal's address.
#include <QString>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// The message of the one failure the comparison reports, caught before it fails this test.
template <class Compare> std::string failureOf(Compare compare)
{
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        compare();
    }
    return failures.size() == 1 ? failures.GetTestPartResult(0).message() : std::string("(no single failure)");
}

} // namespace

TEST(FailureMessages, AQStringComparedWithALiteralShowsBothTexts)
{
    const QString name = QStringLiteral("RAM KUMAR");
    for (const std::string& said : {failureOf([&] { EXPECT_EQ(name, "SITA DEVI"); }),
                                    failureOf([&] { EXPECT_EQ("SITA DEVI", name); }),
                                    failureOf([&] { EXPECT_NE(name, "RAM KUMAR"); })}) {
        EXPECT_EQ(said.find("0x"), std::string::npos) << said;
        EXPECT_NE(said.find("\"RAM KUMAR\""), std::string::npos) << said;
    }
}
