// The day a new document proposes: today inside the working year, else the year's
// nearer end, so that the year's own date check takes it.
#include "common/form/checks/yearcheck.h"

#include <QDate>
#include <gtest/gtest.h>

TEST(ProposedDay, TodayInsideTheYearElseTheNearerEnd)
{
    const QDate start(2027, 4, 1), end(2028, 3, 31);
    const struct
    {
        const char* what;
        QDate today;
        QDate start, end, proposed;
    } cases[] = {
        {"today inside the year", QDate(2027, 12, 29), start, end, QDate(2027, 12, 29)},
        {"the year's first day", start, start, end, start},
        {"the year's last day", end, start, end, end},
        {"a year selected ahead of today", QDate(2026, 12, 29), start, end, start},
        {"a year selected behind today", QDate(2029, 1, 5), start, end, end},
        {"a year without days", QDate(2026, 12, 29), QDate(), QDate(), QDate(2026, 12, 29)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(datecheck::proposedDay(c.start, c.end, c.today), c.proposed) << c.what;
}
