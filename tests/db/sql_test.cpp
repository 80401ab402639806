/*
 * Tries the calls that take tables, columns and conditions by name: they check names against the
 * table's layout and values against the column's type. The tests that write look twice, at the
 * Status or Result a call returns and at what the database holds after the commit, as a refused
 * call must leave the rows alone. The last test compares db::exec inside a db::Tx with db::exec
 * outside one.
 */
#include "db/database.h"
#include "db/sql.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
// A new TestEnv already has three rows in USM, one of them with P_TYPE SUADM; the first test
// relies on both numbers.
const db::TableRef Users = db::TableRef::fixed(QStringLiteral("USM"));
// TBL starts out empty, which the counts and the first number below rely on.
const db::TableRef Wards = db::TableRef::fixed(QStringLiteral("TBL"));
} // namespace

TEST(CheckedSql, AColumnNotInTheLayoutFailsBeforeAnythingRuns)
{
    TestEnv env;
    db::Tx tx(env.db());
    const Status inserted = db::insert(tx, Users, {{"USER_NAME", "X"}, {"PASSWORD", "y"}});
    EXPECT_FALSE(inserted.ok());
    EXPECT_TRUE(inserted.error().contains("PASSWORD")) << inserted.error().toStdString();
    // The condition list is empty, so an update let through would change every row of USM.
    EXPECT_FALSE(db::update(tx, Users, {{"P_TYP", "SUADM"}}, {}).ok());
    EXPECT_FALSE(db::update(tx, Users, {{"P_TYPE", "SUADM"}}, {db::eq("USERNAME", "ADMIN")}).ok());
    EXPECT_FALSE(db::remove(tx, Users, {db::eq("NAME", "ADMIN")}).ok());
    EXPECT_FALSE(db::select(env.db(), Users, {{"USER_NAME", "PAS"}}).ok());
    EXPECT_FALSE(db::select(env.db(), Users, {{}, {}, {"USER_NAME; DROP"}}).ok());
    EXPECT_FALSE(db::insert(tx, db::TableRef::fixed("NO_SUCH_TABLE"), {{"TBL_NO", 1}}).ok());
    EXPECT_FALSE(db::update(tx, Users, {{"P_TYPE", "x"}}, {{"USER_NAME", "OR 1=1 --", "x"}}).ok())
        << "only the listed comparisons are taken";
    // Committed, not left to roll back: had a refused call written something, a rollback would
    // hide it from the checks that follow.
    tx.commit();
    EXPECT_EQ(env.count("USM"), 3);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM USM WHERE P_TYPE = 'SUADM'").toInt(), 1);
}

TEST(CheckedSql, AFieldMapNamesTheColumnOrRowFieldItLacks)
{
    RecordSet rows({{"name", {}}, {"kind", {}}});
    rows.addRow({"ADMIN", "SUADM"});
    // A map pairs a table column with a row field. The second case misspells the column and the
    // third the field, and the error has to hold the misspelt name.
    const struct
    {
        db::FieldMap map;
        const char* missing; // nullptr: every name is there
    } cases[] = {{{{"USER_NAME", "name"}, {"P_TYPE", "kind"}}, nullptr},
                 {{{"USER_NAME", "name"}, {"P_TYP", "kind"}}, "P_TYP"},
                 {{{"USER_NAME", "nmae"}, {"P_TYPE", "kind"}}, "nmae"}};
    for (const auto& c : cases) {
        const Status s = db::checkFieldMap(Users, rows, c.map);
        if (!c.missing) {
            EXPECT_TRUE(s.ok()) << s.error().toStdString();
            EXPECT_EQ(db::rowValues(rows, 0, c.map), (db::Values{{"USER_NAME", "ADMIN"}, {"P_TYPE", "SUADM"}}));
            continue;
        }
        EXPECT_TRUE(s.isFailure()) << c.missing;
        EXPECT_TRUE(s.error().contains(c.missing)) << s.error().toStdString();
    }
}

TEST(CheckedSql, InsertUpdateSelectAndDeleteByNameConvertTheValues)
{
    TestEnv env;
    db::Tx tx(env.db());
    // Column names match in any letter case, and the text 1,001 is stored as the number 1001.
    ASSERT_TRUE(db::insert(tx, Wards, {{"tbl_name", "GENERAL"}, {"TBL_NO", "1,001"}}).ok());
    ASSERT_TRUE(db::insert(tx, Wards, {{"TBL_NO", "7"}, {"TBL_NAME", "ICU"}, {"BNR", 0}}).ok());
    // The bound "1000" must count as a number. Compared as text, 7 also sorts after 1000, and two
    // rows would change instead of one.
    const Status changed = db::update(tx, Wards, {{"BNR", 1}}, {{"TBL_NO", ">", "1000"}});
    ASSERT_TRUE(changed.ok()) << changed.error().toStdString();
    EXPECT_EQ(changed.rows(), 1);
    ASSERT_TRUE(tx.commit().ok());

    const auto rows = db::select(env.db(), Wards, {{"TBL_NO", "TBL_NAME", "BNR"}, {}, {"TBL_NO DESC"}});
    ASSERT_TRUE(rows.ok()) << rows.error().toStdString();
    ASSERT_EQ(rows->size(), 2);
    EXPECT_EQ(rows->at(0).value("tbl_no").toLongLong(), 1001);
    EXPECT_EQ(rows->at(0).value("BNR").toInt(), 1);
    EXPECT_EQ(rows->at(1).value("TBL_NAME").toString(), "ICU");

    // Two layers: ok() says the statement ran, has_value() that a row was found.
    const auto icu = db::selectFirst(env.db(), Wards, {{"TBL_NO"}, {db::eq("TBL_NAME", "icu")}});
    ASSERT_TRUE(icu.ok());
    ASSERT_TRUE(icu->has_value()) << "names compare without regard to letter case";
    EXPECT_EQ((*icu)->value(0).toInt(), 7);

    db::Tx del(env.db());
    EXPECT_EQ(db::remove(del, Wards, {db::eq("TBL_NO", 7)}).rows(), 1);
    ASSERT_TRUE(del.commit().ok());
    EXPECT_EQ(env.count("TBL"), 1);
}

TEST(CheckedSql, AValueItsColumnCannotHoldIsRefused)
{
    TestEnv env;
    db::Tx tx(env.db());
    auto ward = [](const QVariant& number, const char* name, const QVariant& bnr) {
        return db::Values{{"TBL_NO", number}, {"TBL_NAME", name}, {"BNR", bnr}};
    };
    // BNR is a 16-bit whole number; TBL_NO 32-bit.
    EXPECT_FALSE(db::insert(tx, Wards, ward(1, "A", 40000)).ok());
    // A signed 32-bit column ends at 2147483647 and a 16-bit one at 32767, so 3000000000 and the
    // 40000 above do not fit.
    EXPECT_FALSE(db::insert(tx, Wards, ward(3000000000.0, "B", 0)).ok());
    EXPECT_FALSE(db::insert(tx, Wards, ward(std::numeric_limits<double>::infinity(), "C", 0)).ok());
    // "inf" is a text that is no number: refused, never stored as 0.
    EXPECT_FALSE(db::insert(tx, Wards, ward("inf", "D", 0)).ok());
    // An empty box stores 0; a whole-number column rounds half to even.
    ASSERT_TRUE(db::insert(tx, Wards, ward("", "E", "2.5")).ok());
    ASSERT_TRUE(tx.commit().ok());
    EXPECT_EQ(env.count("TBL"), 1);
    EXPECT_EQ(env.scalar("SELECT TBL_NO FROM TBL WHERE TBL_NAME = 'E'").toInt(), 0);
    EXPECT_EQ(env.scalar("SELECT BNR FROM TBL WHERE TBL_NAME = 'E'").toInt(), 2) << "half to even";
}

// A text that is no number is never taken as 0: not stored, and not compared either,
// where it would find the rows that hold 0.
TEST(CheckedSql, TheWritersAndConditionsRefuseATextThatIsNotANumber)
{
    const struct
    {
        const char* text;
        std::optional<int> stored; // nothing: refused
    } cases[] = {{"12x", {}}, {"abc", {}}, {"1,500.00", 1500}, {"", 0}, {" 42 ", 42}, {"-5", -5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TestEnv env;
        db::Tx tx(env.db());
        const Status inserted = db::insert(tx, Wards, {{"TBL_NO", c.text}, {"TBL_NAME", "NEW"}});
        // BNR starts at 3, not 0, so that a bad text taken as 0 by the update would show.
        ASSERT_TRUE(db::insert(tx, Wards, {{"TBL_NO", 9}, {"TBL_NAME", "OLD"}, {"BNR", 3}}).ok());
        const Status updated = db::update(tx, Wards, {{"BNR", c.text}}, {db::eq("TBL_NAME", "OLD")});
        ASSERT_TRUE(tx.commit().ok());
        if (!c.stored) {
            // One Status comes from an insert into TBL_NO, the other from an update of BNR; both
            // must name the table and the text.
            for (const Status& s : {inserted, updated}) {
                EXPECT_TRUE(s.isFailure());
                for (const char* named : {"in TBL", c.text})
                    EXPECT_TRUE(s.error().contains(named)) << s.error().toStdString();
            }
            EXPECT_TRUE(inserted.error().contains("TBL_NO")) << inserted.error().toStdString();
            EXPECT_TRUE(updated.error().contains("BNR")) << updated.error().toStdString();
            EXPECT_EQ(env.count("TBL"), 1) << "nothing inserted";
            EXPECT_EQ(env.scalar("SELECT BNR FROM TBL WHERE TBL_NAME = 'OLD'").toInt(), 3) << "nothing changed";
            // The same text in a condition must fail outright, as an empty result would look like
            // a search that found nothing.
            const auto found = db::select(env.db(), Wards, {{"TBL_NAME"}, {db::eq("TBL_NO", c.text)}});
            EXPECT_TRUE(found.isFailure());
            EXPECT_TRUE(found.error().contains("TBL_NO")) << found.error().toStdString();
            continue;
        }
        ASSERT_TRUE(inserted.ok()) << inserted.error().toStdString();
        ASSERT_TRUE(updated.ok()) << updated.error().toStdString();
        EXPECT_EQ(env.scalar("SELECT TBL_NO FROM TBL WHERE TBL_NAME = 'NEW'").toInt(), *c.stored);
        EXPECT_EQ(env.scalar("SELECT BNR FROM TBL WHERE TBL_NAME = 'OLD'").toInt(), *c.stored);
    }
}

TEST(CheckedSql, NextNumberIsOneForAnEmptyTableAndCountsWithinTheConditions)
{
    TestEnv env;
    db::Tx tx(env.db());
    // valueOr(-1) turns a failure into a number that is not expected here, so the comparison
    // fails.
    EXPECT_EQ(db::nextNumber(tx, Wards, "TBL_NO").valueOr(-1), 1);
    ASSERT_TRUE(db::insert(tx, Wards, {{"TBL_NO", 4}, {"TBL_NAME", "A"}, {"BNR", 0}}).ok());
    ASSERT_TRUE(db::insert(tx, Wards, {{"TBL_NO", 9}, {"TBL_NAME", "B"}, {"BNR", 1}}).ok());
    EXPECT_EQ(db::nextNumber(tx, Wards, "TBL_NO").valueOr(-1), 10);
    // Only the row with 4 has BNR 0, so the answer is 5. The whole table gives 10: the gap between
    // 4 and 9 is not filled.
    EXPECT_EQ(db::nextNumber(tx, Wards, "TBL_NO", {db::eq("BNR", 0)}).valueOr(-1), 5);
    EXPECT_FALSE(db::nextNumber(tx, Wards, "TBL_NUMBER").ok());
}

// A unit of work writes its rows through SQLite's own calls; outside one the driver
// writes them. Every kind of value lands alike either way (a null text as NULL, an empty
// one as '', a date as its ISO text), and a refused row is refused in the same words.
TEST(CheckedSql, ARowWrittenInAUnitOfWorkIsStoredAsTheDriverStoresIt)
{
    TestEnv env;
    // v has no declared type, so SQLite stores what was bound without converting it. w is NOT NULL
    // so that a row can be refused at the end.
    env.exec("CREATE TABLE kinds (at INTEGER, v, w NOT NULL)");
    // The order counts: the checks below pick positions 0, 1 and 8, the null text, the empty text
    // and the date.
    const QVariant values[] = {QString(),          QString(""),         QStringLiteral("Å b'c"),
                               7,                  true,                qint64(1) << 40,
                               12.5,               -0.05,               QDate(2025, 4, 1),
                               QDate(),            QVariant(),          QTime(10, 15),
                               QByteArray("ab"),   quint64(5),          uint(6)};
    const QString sql = QStringLiteral("INSERT INTO kinds (at, v, w) VALUES (?, ?, 'x')");
    int at = 0;
    for (const QVariant& v : values) {
        ++at;
        // The driver's row gets a positive at, the unit's row the same number negative. Each round
        // ends its Tx, so the next driver write is again outside one.
        ASSERT_TRUE(db::exec(env.db(), sql, {at, v}).ok()) << at;
        db::Tx tx(env.db());
        const auto n = db::exec(tx.db(), sql, {-at, v});
        ASSERT_TRUE(n.ok()) << at << n.error().toStdString();
        EXPECT_EQ(*n, 1);
        ASSERT_TRUE(tx.commit().ok());
    }
    // Sorting by abs(at) puts 1, 2, 3 and -1, -2, -3 in the same order, so the lists match row by
    // row.
    const auto stored = [&](const char* sign) {
        return tableRows(env.db(), "kinds", {"typeof(v)", "quote(v)"}, QStringLiteral("WHERE at %1 0").arg(sign),
                         "abs(at)");
    };
    EXPECT_EQ(stored(">"), stored("<"));
    EXPECT_EQ(stored("<").value(0), (QStringList{"null", "NULL"}));
    EXPECT_EQ(stored("<").value(1), (QStringList{"text", "''"}));
    EXPECT_EQ(stored("<").value(8), (QStringList{"text", "'2025-04-01'"}));

    const QString refused = QStringLiteral("INSERT INTO kinds (at, v, w) VALUES (?, ?, ?)");
    // Has to run before tx is opened below, or it would be inside a unit of work too.
    const auto outside = db::exec(env.db(), refused, {99, 1, QVariant()});
    db::Tx tx(env.db());
    const auto inside = db::exec(tx.db(), refused, {99, 1, QVariant()});
    ASSERT_FALSE(outside.ok());
    ASSERT_FALSE(inside.ok());
    EXPECT_EQ(inside.error(), outside.error());
}
