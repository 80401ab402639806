// Schedules: rows land in REMIN's layout; a proposal taken meanwhile moves on; the
// mobile look-up prefers the latest schedule, then the latest OPD bill; the message
// templates; the day's list.
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"
#include "reminrows.h"
#include "schedule/schedule_store.h"
#include "yearenv.h"

#include <QSqlQuery>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// The texts are chosen to show that nothing is altered on the way to the table: an apostrophe that
// would break SQL put together as text, a trailing blank in the name, and an inform time that is
// no time at all.
schedule::Schedule sample(qint64 number, const QDate& date, const QString& mobile = QStringLiteral("9876543210"))
{
    schedule::Schedule s;
    s.number = number;
    s.date = date;
    s.purpose = QStringLiteral("DRESSING");
    s.patient = QStringLiteral("Ram O'Neil ");
    s.time = QStringLiteral("10:30 AM");
    s.informTime = QStringLiteral("later");
    s.mobile = mobile;
    s.rep = QStringLiteral("Dr. Rao");
    return s;
}

// Saves in a transaction of its own and commits only if the save worked. The result is the number
// the row really got, which differs from the one asked for when a proposed number is already
// taken: asking for 1 can give 2. With proposed false the number is kept and shared.
Result<qint64> saveOne(QSqlDatabase db, const schedule::Schedule& s, bool proposed)
{
    db::Tx tx(db);
    auto n = schedule::save(tx, s, proposed);
    if (n)
        tx.commit();
    return n;
}

} // namespace

TEST(ScheduleStore, RowsKeepTheLayoutAndAStaleProposalMovesToTheNextFreeNumber)
{
    TestEnv env;
    EXPECT_EQ(*schedule::proposeNumber(env.db()), 1);
    EXPECT_EQ(*saveOne(env.db(), sample(1, QDate(2025, 3, 10)), true), 1);
    EXPECT_EQ(*schedule::proposeNumber(env.db()), 2);
    // A second screen still showing 1 for a new patient gets 2, not a share of 1.
    EXPECT_EQ(*saveOne(env.db(), sample(1, QDate(2025, 3, 11), QStringLiteral(" ")), true), 2);
    // A number found by mobile is shared: the row joins schedule 1.
    EXPECT_EQ(*saveOne(env.db(), sample(1, QDate(2025, 3, 17)), false), 1);
    // The rows come in the order written, so the second row of schedule 1 stands last, after
    // schedule 2.
    const QList<QStringList> expected = {
        {"1", "2025-03-10", "DRESSING", "Ram O'Neil ", "10:30 AM", "later", "9876543210", "Dr. Rao"},
        {"2", "2025-03-11", "DRESSING", "Ram O'Neil ", "10:30 AM", "later", " ", "Dr. Rao"},
        {"1", "2025-03-17", "DRESSING", "Ram O'Neil ", "10:30 AM", "later", "9876543210", "Dr. Rao"},
    };
    EXPECT_EQ(reminRows(env), expected);
}

TEST(ScheduleStore, MobileLookUpTakesTheLatestScheduleThenTheLatestOpdBillThenNothing)
{
    YearEnv env;
    QSqlDatabase d = env.db();
    // Number and date are set against each other: schedule 9 is dated 20 May and schedule 3 has a
    // row of 1 June. The expected answer is 3, so the date decides, not the highest number or the
    // row written last.
    ASSERT_TRUE(saveOne(d, sample(3, QDate(2025, 5, 2)), false).ok());
    schedule::Schedule later = sample(3, QDate(2025, 6, 1));
    later.purpose = QStringLiteral("REVIEW");
    later.rep = QString();
    later.patient = QStringLiteral("Ram");
    ASSERT_TRUE(saveOne(d, later, false).ok());
    ASSERT_TRUE(saveOne(d, sample(9, QDate(2025, 5, 20)), false).ok());
    const db::TableRef dsale = db::TableRef::year(YearEnv::Year, QStringLiteral("DSALE"));
    // The same trap for the bills: 12 of 1 August must win over 15 of 1 June, although 15 has the
    // higher number and is inserted last.
    for (const auto& [no, date, name] : {std::tuple{7, QDate(2025, 4, 9), "Sita"}, {12, QDate(2025, 8, 1), "Sita Devi"},
                                         {15, QDate(2025, 6, 1), "Sita D"}}) {
        db::Tx tx(d);
        ASSERT_TRUE(db::insert(tx, dsale,
                               {{"BILL_NO", no}, {"BILL_DT", date}, {"WT_NAME", QLatin1String(name)},
                                {"DR_NAME", QStringLiteral("Dr. Sen")}, {"D_MOB", QStringLiteral("9000000001")}})
                        .ok());
        tx.commit();
    }

    struct Case
    {
        const char* mobile;
        schedule::Found::Source source;
        qint64 number;
        const char* patient;
        const char* rep;
        const char* purpose;
    };
    const Case cases[] = {
        // Two schedules of the mobile: the later one's number and texts (a null doctor reads "").
        {"9876543210", schedule::Found::EarlierSchedule, 3, "Ram", "", "REVIEW"},
        {"9000000001", schedule::Found::OpdBill, 12, "Sita Devi", "Dr. Sen", ""},
        {"9111111111", schedule::Found::Nothing, 0, "", "", ""},
        // The comparison is exact: blanks around the number find nothing.
        {" 9876543210", schedule::Found::Nothing, 0, "", "", ""},
        {"  ", schedule::Found::Nothing, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        const auto found = schedule::lookUpMobile(d, YearEnv::Year, QLatin1String(c.mobile));
        // Finding nothing is a success with the source Nothing; an error here would mean that the
        // look-up itself failed.
        ASSERT_TRUE(found.ok()) << found.error().toStdString();
        EXPECT_EQ(found->source, c.source) << c.mobile;
        EXPECT_EQ(found->number, c.number) << c.mobile;
        EXPECT_EQ(found->patient, QLatin1String(c.patient)) << c.mobile;
        EXPECT_EQ(found->rep, QLatin1String(c.rep)) << c.mobile;
        EXPECT_EQ(found->purpose, QLatin1String(c.purpose)) << c.mobile;
    }
    // Without the year's bill table the look-up says why instead of finding nothing.
    EXPECT_FALSE(schedule::lookUpMobile(d, 9, QStringLiteral("9111111111")).ok());
}

TEST(ScheduleStore, MessagesFollowThePurposeExactlyAndEndWithTheFirm)
{
    struct Case
    {
        const char* name;
        const char* rep;
        const char* purpose;
        const char* text;
    };
    // Purpose and name are trimmed, the representative is not: " Dr. X " leaves two blanks on each
    // side in the text. Only the capital spellings choose a greeting, so "Birth Day" gets the
    // representative's notice. The greetings leave the representative out, and an empty name
    // leaves two blanks after "Hi".
    const Case cases[] = {
        {" Ram ", "Dr. X", "  BIRTH DAY ", "Hi Ram Wish you very Happy BIRTH DAY from CITY CARE"},
        {"Ram", "", "MARRIAGE DAY", "Hi Ram Wish you very Happy MARRIAGE ANNIVERSARY from CITY CARE"},
        {"Ram", " Dr. X ", "Birth Day",
         "Hi Ram Our representative  Dr. X  will contact you sonn for Birth Day from CITY CARE"},
        {"", "", "CHECK UP", "Hi  Our representative  will contact you sonn for CHECK UP from CITY CARE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(schedule::message(QLatin1String(c.name), QLatin1String(c.rep), QLatin1String(c.purpose),
                                    QStringLiteral("CITY CARE")),
                  QLatin1String(c.text))
            << c.purpose;
}

TEST(ScheduleStore, TimeBoxesTakeTimesAndRefuseTheRest)
{
    for (const char* t : {"14:05", "2:05 PM", "02:05:09 pm", "9:00am", "23:59:59"})
        EXPECT_TRUE(schedule::isTime(QLatin1String(t))) << t;
    // The hour alone is not enough, a mask with only its colon counts as empty, and 25 hours or 61
    // minutes are out of range.
    for (const char* t : {"", "  :  ", "25:00", "10", "noon", "10:61"})
        EXPECT_FALSE(schedule::isTime(QLatin1String(t))) << t;
    // The text made from a clock time must pass the same check as a typed one.
    EXPECT_TRUE(schedule::isTime(schedule::timeText(QTime(14, 5, 9))));
}

TEST(ScheduleStore, TheListHoldsTheDaysRowsAsTheGridShowsThem)
{
    TestEnv env;
    const QDate day(2025, 7, 14);
    ASSERT_TRUE(saveOne(env.db(), sample(1, day.addDays(-1)), false).ok());
    ASSERT_TRUE(saveOne(env.db(), sample(4, day), false).ok());
    ASSERT_TRUE(saveOne(env.db(), sample(2, day, QStringLiteral(" ")), false).ok());
    ASSERT_TRUE(saveOne(env.db(), sample(1, day.addDays(1)), false).ok());
    // The same day is both first and last, so both ends count: the rows of 13 and 15 July stay out
    // and those of the 14th come in.
    const auto rows = schedule::listed(env.db(), day, day);
    ASSERT_TRUE(rows.ok());
    // Schedule 4 stands before 2 because it was saved first; the number does not sort the list.
    // The date is turned from the stored 2025-07-14 into 14-07-2025, and the columns follow the
    // grid, with the mobile last.
    const QList<QStringList> expected = {
        {"4", "14-07-2025", "10:30 AM", "Ram O'Neil ", "Dr. Rao", "DRESSING", "9876543210"},
        {"2", "14-07-2025", "10:30 AM", "Ram O'Neil ", "Dr. Rao", "DRESSING", " "},
    };
    EXPECT_EQ(*rows, expected);
}
