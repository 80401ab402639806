/*
 * Checks how values are turned into what a column stores, how rows given without column names are
 * put in, what a new database holds, how passwords compare and how the data file is chosen. The
 * conversion tests need no database; the tests on rows, seed and data file each open a TestEnv of
 * their own. putRow fills columns from the left, so the order of the values decides where they
 * land.
 */
#include "db/database.h"
#include "db/rows.h"
#include "db/schema.h"
#include "db/seed.h"
#include "core/passwordhash.h"
#include "testenv.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using schema::Type;

namespace {

// The value as a column of the type stores it; the conversion must succeed.
QVariant stored(const QVariant& value, Type type)
{
    // The column has no name here, as the type alone is under test.
    const auto v = rows::convert(value, schema::Column{QString(), type});
    EXPECT_TRUE(v.ok()) << v.error().toStdString();
    return v.valueOr(QVariant());
}

} // namespace

TEST(Rows, ValuesAreConvertedToTheirColumnType)
{
    EXPECT_EQ(stored(QStringLiteral("1,500.00"), Type::Number).toDouble(), 1500.0);
    EXPECT_EQ(stored(QStringLiteral(""), Type::Number).toDouble(), 0.0);
    // The fraction is dropped, not refused: 2.5 is stored as 2.
    EXPECT_EQ(stored(QStringLiteral("2.5"), Type::Integer).toLongLong(), 2);
    EXPECT_EQ(stored(QStringLiteral("31-03-2026"), Type::Date).toString(), "2026-03-31");
    EXPECT_EQ(stored(QStringLiteral("01/04/2025"), Type::Date).toString(), "2025-04-01");
    EXPECT_EQ(stored(QDate(2025, 4, 1), Type::Date).toString(), "2025-04-01");
    EXPECT_EQ(stored(42, Type::Text).toString(), "42");
    EXPECT_TRUE(stored(QVariant(), Type::Text).isNull());
}

// A whole-rupee amount column holds every amount a bill may hold, past the 32-bit range.
TEST(Rows, AWideColumnHoldsTheLargestAmountWhole)
{
    for (const double amount : {118000000068.0, -1e12, 1e12, 2147483648.0}) {
        const auto v = rows::convert(amount, schema::Column{QStringLiteral("DUES"), Type::Wide});
        ASSERT_TRUE(v.ok()) << amount;
        EXPECT_EQ(v->toLongLong(), qint64(amount));
    }
    EXPECT_EQ(stored(QStringLiteral("72.5"), Type::Wide).toLongLong(), 72);
    // 2147483648 is one more than a signed 32-bit number can hold, so a Long column refuses what
    // the Wide one above takes.
    EXPECT_FALSE(rows::convert(2147483648.0, schema::Column{QStringLiteral("SL"), Type::Long}).ok());
}

TEST(Rows, ShortRowFillsLeadingColumnsAndTooLongIsRefused)
{
    TestEnv env;
    QString error;
    ASSERT_TRUE(putRow(env.db(), db::TableRef::fixed("USM"), {"NEWUSER", "x", "    "}));
    // Stored as NEWUSER and looked up as newuser, so the user name has to match in any letter
    // case. The four spaces must come back untrimmed.
    EXPECT_EQ(env.scalar("SELECT P_TYPE FROM USM WHERE USER_NAME = 'newuser'").toString(), "    ");
    // Three values were given, so a column after them such as md1 stays Null.
    EXPECT_TRUE(env.scalar("SELECT md1 FROM USM WHERE USER_NAME = 'NEWUSER'").isNull());
    EXPECT_FALSE(putRow(env.db(), db::TableRef::fixed("monthd"), {"a", "b"}));
}

TEST(Seed, NewDatabaseHoldsTheSeedRows)
{
    TestEnv env;
    EXPECT_EQ(env.count("USM"), 3);
    EXPECT_EQ(env.count("RPT"), 1);
    EXPECT_EQ(env.count("RPTSS"), 1);
    EXPECT_EQ(env.count("SC"), 1);
    EXPECT_EQ(env.count("num"), 99);
    EXPECT_EQ(env.count("monthd"), 12);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM num WHERE num1 = 0").toInt(), 0);
    for (const char* g : {"Cash in Hands", "Bank Accounts", "Sundry Debtors", "Sundry Creditors", "Income(Indirect)"})
        EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM GP WHERE NAME = ?", {QString::fromLatin1(g)}).toInt(), 1) << g;
    EXPECT_EQ(env.scalar("SELECT GP_NAME FROM PL_DATA WHERE D_GP_SL = 6").toString(), "Income(Indirect)");
    const QString stored = env.scalar("SELECT PASS FROM USM WHERE P_TYPE = 'SUADM'").toString();
    EXPECT_TRUE(passwordhash::isHashed(stored));
    // The hash is made from the upper-case word, and letter case counts.
    EXPECT_TRUE(passwordhash::matches(stored, "HOSPITAL"));
    EXPECT_FALSE(passwordhash::matches(stored, "hospital"));
}

TEST(Passwords, PlainTextStoredValuesCompareExactly)
{
    // A stored value that is not a hash is compared as it stands, with no trimming or change of
    // case.
    EXPECT_TRUE(passwordhash::matches("secret", "secret"));
    EXPECT_FALSE(passwordhash::matches("secret", "SECRET"));
    EXPECT_FALSE(passwordhash::matches("secret", " secret"));
}

TEST(DataFile, RelativeNameIsInTheProgramFolderAndAMissingFileIsNotCreated)
{
    TestEnv env;
    db::setDataFile(QStringLiteral("EMPLOYEE.db"));
    EXPECT_EQ(db::data().databaseName(), db::employee().databaseName());

    // The folder is made, so the file alone is missing when the open fails.
    QDir().mkpath(env.folder() + QStringLiteral("/moved"));
    const QString missing = env.folder() + QStringLiteral("/moved/DATA.db");
    db::setDataFile(missing);
    EXPECT_FALSE(db::data().isOpen());
    // The statement must fail too, as SQLite would otherwise create the file on first use.
    EXPECT_FALSE(db::exec(db::data(), QStringLiteral("CREATE TABLE t (a)")).ok());
    EXPECT_FALSE(QFile::exists(missing));
    // Takes the missing path out of the setting again. The checks above do not end the test when
    // they fail, so this line is still reached.
    db::setDataFile(QString());
}
