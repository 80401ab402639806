/*
 * Checks that the kind and the reason code of a Status, not its text, tell a refusal from a
 * failure. Each case goes through the same checks twice, as made and with a prefix, and those that
 * are not successes are then carried into a Result. The last lines cover Result's own makers and
 * its value.
 */
#include "core/result.h"

#include <gtest/gtest.h>

namespace {

// A refusal and a failure that say the same words stay apart, through prefixing and
// through a Result that carries them.
TEST(StatusKind, RefusalAndFailureStayApartWhateverTheirWords)
{
    struct Case {
        const char* what;
        Status status;
        Status::Kind kind;
        int reason;
    };
    const Case cases[] = {
        {"success", Status::success(3), Status::Kind::Done, 0},
        {"failure", Status::failure(QStringLiteral("NO DATE")), Status::Kind::Failed, 0},
        {"refusal", Status::refusal(QStringLiteral("NO DATE")), Status::Kind::Refused, 0},
        {"refusal with its code", Status::refusal(QStringLiteral("NO DATE"), 7), Status::Kind::Refused, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool done = c.kind == Status::Kind::Done;
        // Prefixing must change the words alone, so the prefixed copy has to pass the same checks,
        // the code 7 included.
        for (const Status& s : {c.status, c.status.prefixed(QStringLiteral("NOT SAVED: "))}) {
            EXPECT_EQ(s.kind(), c.kind);
            EXPECT_EQ(s.ok(), done);
            EXPECT_EQ(s.isRefusal(), c.kind == Status::Kind::Refused);
            EXPECT_EQ(s.isFailure(), c.kind == Status::Kind::Failed);
            EXPECT_EQ(s.reason(), c.reason);
        }
        if (!done) {
            EXPECT_EQ(c.status.prefixed(QStringLiteral("NOT SAVED: ")).error(), QStringLiteral("NOT SAVED: NO DATE"));
            // Built from the status without its prefix, so the error read back is the bare "NO
            // DATE".
            const Result<int> r(c.status);
            EXPECT_FALSE(r.ok());
            EXPECT_EQ(r.isRefusal(), c.status.isRefusal());
            EXPECT_EQ(r.isFailure(), c.status.isFailure());
            EXPECT_EQ(r.status().reason(), c.reason);
            EXPECT_EQ(r.error(), QStringLiteral("NO DATE"));
        }
    }
    EXPECT_TRUE(Result<int>::refusal(QStringLiteral("NO DATE"), 2).isRefusal());
    EXPECT_TRUE(Result<int>::failure(QStringLiteral("NO DATE")).isFailure());
    EXPECT_EQ(Result<int>(4).valueOr(0), 4);
}

} // namespace
