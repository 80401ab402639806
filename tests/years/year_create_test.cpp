/*
 * Creates financial years straight through the store and inspects the tables, the FFYR record and
 * the working year afterwards. createNextYear() works inside the caller's transaction: it makes
 * the tables under the next code, copies the kept masters and writes the record, and a failure at
 * any step must leave nothing behind. The FirstYear tests cover the other way a year comes about,
 * when ensureDatabase() builds a database that is missing or empty, and the cases in which it must
 * refuse to. Rows and tables are compared with the schema, not with a fixed list.
 */
#include "db/firststart.h"
#include "db/filemodes.h"
#include "db/paths.h"
#include "users/usm_store.h"
#include "common/firm/appstate.h"
#include "db/database.h"
#include "db/schema.h"
#include "testenv.h"
#include "yeartest.h"
#include "years/year_store.h"
#include "years/yearsforms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace yeartest;

namespace {

// Every table year creation makes, and the three it adds empty, under a code.
QStringList schemaTablesOf(int code)
{
    QStringList out;
    for (const schema::Table& t : schema::yearTables())
        out << schema::yearName(code, t.name).toUpper();
    // Upper case and sorted, so that the list can be compared as a whole with tablesOfYear(),
    // whatever the order in the schema.
    out.sort();
    return out;
}

QSqlRecord ffyrRow(TestEnv& env, int code)
{
    QSqlQuery q(env.db());
    q.prepare("SELECT * FROM FFYR WHERE YCODE = ?");
    q.addBindValue(code);
    q.exec();
    // With no such year the record is empty, and reading a field from it gives 0 or an empty text,
    // so a missing row fails the comparisons instead of crashing.
    return q.next() ? q.record() : QSqlRecord();
}

int ffyrCount(TestEnv& env) { return env.scalar("SELECT COUNT(*) FROM FFYR").toInt(); }

// Dates are passed as text, day first, as typed in the dialog. The apostrophe in the name would
// break a statement put together without binding or escaping, and the empty last member gives no
// address lines.
const years::NewYear kNext{"01/04/2025", "31/03/2026", "ST. MARY'S HOSPITAL", {}};

} // namespace

TEST(CreateYear, KeptTablesKeepTheirRowsAndTheOthersStartEmpty)
{
    TestEnv env;
    // Code 9 is used because its successor has two digits, which tests how table names are built
    // from the code.
    makeYear(env, 9, 2024);
    addRow(env, 9, "FEEN", {"X-RAY", "7", "RADIOLOGY", 0, 3, 0, 450});
    addRow(env, 9, "FEEN", {"ECG", "8", "CARDIOLOGY", 0, 4, 0, 300});
    addRow(env, 9, "SCHEEM", {"P1", "PARACETAMOL", "TABLETS", 2.5, 12, 100, 0});
    addRow(env, 9, "SUBM", {1, "FREIGHT", "Additive", "Absolute", 50});
    addRow(env, 9, "ACCOUNT", {"CASH", "1", "Cash in Hands", 500, "D"});
    addRow(env, 9, "AGEN", {1});
    addRow(env, 9, "LEDGER", {1});
    ASSERT_EQ(years::selectYear(env.db(), 9).error(), "");

    const Result<int> r = committed(env, [&](db::Tx& tx) { return years::createNextYear(tx, 9, kNext, Supervisor); });
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(*r, 10);

    // Code 10 follows 9 without a leading zero; every table of the schema is there.
    EXPECT_EQ(tablesOfYear(env, 10), schemaTablesOf(10));
    // EXCEPT returns the rows of year 9 that year 10 lacks, so 0 means that every kept row was
    // copied with all its values.
    for (const char* kept : {"FEEN", "SCHEEM", "SUBM"})
        EXPECT_EQ(env.scalar(QString("SELECT COUNT(*) FROM (SELECT * FROM \"9%1\" EXCEPT SELECT * FROM \"10%1\")")
                                 .arg(kept)).toInt(), 0) << kept;
    // EXCEPT ignores repeated rows and looks in one direction only, so the counts are needed to
    // rule out extra or doubled rows in the copy.
    EXPECT_EQ(env.count("10FEEN"), 2);
    EXPECT_EQ(env.count("10SCHEEM"), 1);
    for (const char* emptied : {"ACCOUNT", "AGEN", "LEDGER"})
        EXPECT_EQ(env.count(QString("10%1").arg(emptied)), 0) << emptied;
    // The ledger starts empty in the new year, yet the old year keeps its row: rows are copied,
    // never moved.
    EXPECT_EQ(env.count("9LEDGER"), 1);

    const QSqlRecord row = ffyrRow(env, 10);
    EXPECT_EQ(row.value("YEAR1").toInt(), 2025);
    EXPECT_EQ(row.value("YEAR2").toInt(), 2026);
    EXPECT_EQ(row.value("YEARS").toString(), "2025 - 2026");
    // The record holds the dates in ISO form, while REMARKS keeps them day first for showing.
    EXPECT_EQ(row.value("FDATE1").toString(), "2025-04-01");
    EXPECT_EQ(row.value("FDATE2").toString(), "2026-03-31");
    EXPECT_EQ(row.value("REMARKS").toString(), "01/04/2025 - 31/03/2026");
    EXPECT_EQ(row.value("COMP_N").toString(), "ST. MARY'S HOSPITAL");
    // Fields without a value are stored as one space, not as null or an empty text, so a reader
    // has to trim before testing for blank.
    for (const char* blank : {"CADD2", "CADD3", "CADD4", "CADD5", "CADD6", "CADD7", "CADD8", "CADD9", "CADD10",
                              "COMP_LOGO", "D_INV_SER"})
        EXPECT_EQ(row.value(blank).toString(), " ") << blank;

    // Creating a year does not switch to it.
    EXPECT_EQ(app().YearCode, 9);
    EXPECT_EQ(app().YearLabel, labelOf(2024));
}

TEST(CreateYear, ATableOfTheNewCodeWithTheLayoutIsKeptAsItStands)
{
    TestEnv env;
    makeYear(env, 4, 2024);
    QSqlDatabase db = env.db();
    // The name is in mixed case on purpose. SQLite ignores case in table names, so this must be
    // recognised as the ledger of year 5 and not made a second time.
    ASSERT_TRUE(schema::create(db, *schema::yearTable("LEDGER"), "5Ledger"));
    addRow(env, 5, "LEDGER", {77});
    const Result<int> r = committed(env, [&](db::Tx& tx) { return years::createNextYear(tx, 4, kNext, Supervisor); });
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    // The row with 77 is still the only one: the table was neither emptied nor filled from year 4.
    EXPECT_EQ(env.count("5LEDGER"), 1);
    EXPECT_EQ(tablesOfYear(env, 5), schemaTablesOf(5));
    EXPECT_EQ(ffyrRow(env, 5).value("YCODE").toInt(), 5);
}

TEST(CreateYear, AFailureHalfwayLeavesNoTraceOfTheNewYear)
{
    const struct
    {
        const char* name;
        const char* setup;
        const char* error;
    } cases[] = {
        // A table under the new year's name that is not the year's table.
        {"conflicting table", "CREATE TABLE \"5LEDGER\" (X TEXT)", "5LEDGER ALREADY EXISTS WITH OTHER COLUMNS"},
        // The record refused after every table was made.
        {"record refused",
         "CREATE TRIGGER refuse BEFORE INSERT ON FFYR BEGIN SELECT RAISE(ABORT, 'refused'); END",
         "COULD NOT BE WRITTEN"},
    };
    for (const auto& c : cases) {
        TestEnv env;
        makeYear(env, 4, 2024);
        addRow(env, 4, "FEEN", {"X-RAY", "7"});
        env.exec(c.setup);
        // Taken after the setup, because the first case already has a 5LEDGER of its own. That
        // table must survive, while those made by the failed attempt must go.
        const QStringList before = tablesOfYear(env, 5);
        const Result<int> r = committed(env, [&](db::Tx& tx) { return years::createNextYear(tx, 4, kNext, Supervisor); });
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_TRUE(r.error().contains(c.error)) << c.name << ": " << r.error().toStdString();
        EXPECT_EQ(tablesOfYear(env, 5), before) << c.name;
        EXPECT_EQ(ffyrCount(env), 1) << c.name;
        // The source year must come through the failure with its rows.
        EXPECT_EQ(env.count("4FEEN"), 1) << c.name;
    }
}

TEST(CreateYear, RefusesBadDatesAndATakenCode)
{
    const struct
    {
        // The overlap cases stand on the boundary: a start on 31/03/2025 shares just the last day
        // of year 4 and is refused, while an end on 31/03/2024 stops one day before it begins and
        // is accepted.
        const char* start;
        const char* end;
        const char* error; // "" when the year is made
    } cases[] = {
        {"01/04/2025", "31/03/2025", "BEFORE THE STARTING DATE"},
        {"01/04/2025", "  /  /    ", "NOT VALID"},
        {"31/02/2025", "31/03/2026", "NOT VALID"},
        {"02/04/2025", "01/04/2026", ""}, // compared as dates, not as text
        {"01/04/2025", "31/03/2026", ""},
        {"01/04/2025", "01/04/2025", "RUNS TWELVE MONTHS: ONE THAT STARTS ON 01/04/2025 ENDS ON 31/03/2026"},
        {"01/04/2025", "31/03/2027", "RUNS TWELVE MONTHS"}, // a 24-month year
        // Year 4 runs from 01/04/2024 to 31/03/2025: a year sharing a day with it is refused.
        {"01/10/2024", "30/09/2025", "FINANCIAL YEAR 4 ALREADY RUNS FROM 01/04/2024 TO 31/03/2025, WHICH THIS YEAR OVERLAPS"},
        {"31/03/2025", "30/03/2026", "OVERLAPS"},
        {"01/04/2023", "31/03/2024", ""}, // the year before, which shares no day
    };
    for (const auto& c : cases) {
        TestEnv env;
        makeYear(env, 4, 2024);
        const Result<int> r = committed(env, [&](db::Tx& tx) { return years::createNextYear(tx, 4, {c.start, c.end, "A", {}}, Supervisor); });
        // Needed beside the next check, since every text contains the empty one: without it an
        // unexpected error would pass in the cases that should succeed.
        EXPECT_EQ(r.error().isEmpty(), QString(c.error).isEmpty()) << c.start << " " << c.end;
        EXPECT_TRUE(r.error().contains(c.error)) << r.error().toStdString();
        EXPECT_EQ(ffyrCount(env), r.ok() ? 2 : 1);
        if (!r.ok()) {
            // Code 5 would have been the new one, so a refused pair may not leave even an empty
            // table under it.
            EXPECT_TRUE(tablesOfYear(env, 5).isEmpty());
        }
    }

    // A second creation from the same year finds its code taken and makes nothing.
    TestEnv env;
    makeYear(env, 4, 2024);
    ASSERT_TRUE(committed(env, [&](db::Tx& tx) { return years::createNextYear(tx, 4, kNext, Supervisor); }).ok());
    // The source is year 4 again, so the code worked out is again 5. It is refused, not moved on
    // to 6.
    const Result<int> again = committed(env, [&](db::Tx& tx) { return years::createNextYear(tx, 4, kNext, Supervisor); });
    EXPECT_EQ(again.error(), "FINANCIAL YEAR 5 ALREADY EXISTS");
    EXPECT_EQ(ffyrCount(env), 2);
    EXPECT_TRUE(tablesOfYear(env, 6).isEmpty());
}

TEST(FirstYear, TheFinancialYearOfADayRunsFromAprilToMarch)
{
    const struct
    {
        QDate day;
        // The year in which the period starts. January to March belong to the year before, so
        // 01/01/2026 gives 2025 and 31/03/2025 gives 2024, while 01/04/2025 begins 2025.
        int first;
    } cases[] = {{QDate(2025, 3, 31), 2024}, {QDate(2025, 4, 1), 2025}, {QDate(2025, 12, 31), 2025},
                 {QDate(2026, 1, 1), 2025}};
    for (const auto& c : cases) {
        const years::Period p = years::financialYearOf(c.day);
        EXPECT_EQ(p.start, QDate(c.first, 4, 1)) << c.day.toString().toStdString();
        EXPECT_EQ(p.end, QDate(c.first + 1, 3, 31)) << c.day.toString().toStdString();
    }
}

TEST(FirstYear, ANewDatabaseComesWithTheCurrentYearAndItsTables)
{
    registerYearsForms();
    // No database is set up here, so that ensureDatabase() has to make it.
    TestEnv env(TestEnv::Database::None);
    QString error;
    ASSERT_TRUE(firststart::ensureDatabase(&error)) << error.toStdString();
    // The expected period is worked out from today's date, so the test does not depend on the year
    // in which it is run.
    const years::Period p = years::financialYearOf(QDate::currentDate());
    const QSqlRecord row = ffyrRow(env, 1);
    EXPECT_EQ(row.value("YEAR1").toInt(), p.start.year());
    EXPECT_EQ(row.value("FDATE1").toString(), p.start.toString(Qt::ISODate));
    EXPECT_EQ(row.value("FDATE2").toString(), p.end.toString(Qt::ISODate));
    EXPECT_EQ(row.value("REMARKS").toString(),
              p.start.toString("dd/MM/yyyy") + " - " + p.end.toString("dd/MM/yyyy"));
    // Trimmed first, because a field left without a value may hold a single space, which is not
    // empty.
    EXPECT_FALSE(row.value("COMP_N").toString().trimmed().isEmpty());
    EXPECT_FALSE(row.value("CADD2").toString().trimmed().isEmpty()); // the desktop's address line
    EXPECT_EQ(ffyrCount(env), 1);
    EXPECT_EQ(tablesOfYear(env, 1), schemaTablesOf(1));
}

TEST(CreateYear, AYearMadeInsideAWorkTheCallerRollsBackLeavesNothing)
{
    TestEnv env;
    makeYear(env, 4, 2024);
    addRow(env, 4, "FEEN", {"X-RAY", "7"});
    {
        // The transaction is never committed, so it is rolled back when the block ends. The checks
        // for leftovers have to stand after the block.
        db::Tx tx(env.db());
        const Result<int> r = years::createNextYear(tx, 4, kNext, Supervisor);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        EXPECT_EQ(env.count("5FEEN"), 1) << "made inside the caller's work";
    }
    // The tables must vanish along with the rows; SQLite undoes CREATE TABLE in a rollback as
    // well.
    EXPECT_TRUE(tablesOfYear(env, 5).isEmpty());
    EXPECT_EQ(ffyrCount(env), 1);
}

// A copy cut short leaves a file of 0 bytes: it is made anew like a missing one, so the
// seed users can sign in and the current year is there, and the log says so.
TEST(FirstYear, AnEmptyDatabaseFileStartsLikeAMissingOne)
{
    registerYearsForms();
    TestEnv env(TestEnv::Database::None);
    {
        // Opening for writing creates the file, and leaving the block closes it with nothing
        // written.
        QFile empty(paths::employeeDb());
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(QFileInfo(paths::employeeDb()).size(), 0);
    QString error;
    ASSERT_TRUE(firststart::ensureDatabase(&error)) << error.toStdString();
    EXPECT_EQ(env.count("USM"), 3);
    EXPECT_EQ(ffyrCount(env), 1);
    // Signing in shows that the seed users are usable, which the row count alone would not.
    EXPECT_TRUE(usm::checkSignIn(env.db(), "SUPERVISOR", "HOSPITAL").ok());
    QFile log(filemodes::logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains("EMPLOYEE.db was empty (0 bytes): made anew"));

    // A database with its rows is never taken for an empty one.
    env.exec("INSERT INTO USM (USER_NAME, PASS, P_TYPE) VALUES ('CLERK', 'x', '    ')");
    // Closes the connections, so that the next call has to judge the file anew instead of going on
    // with an open database.
    db::closeAll();
    ASSERT_TRUE(firststart::ensureDatabase(&error)) << error.toStdString();
    // Three seed users and the clerk. A database made anew would be back at three.
    EXPECT_EQ(env.count("USM"), 4);
}

// A database file the program cannot take is left as it is, with words that name it:
// an empty file whose write-ahead log still holds data (its rows may be recovered), and
// a folder in the database's place.
TEST(FirstYear, AnEmptyFileWithALogOfDataOrAFolderIsLeftAsItIsWithWords)
{
    registerYearsForms();
    {
        TestEnv env(TestEnv::Database::None);
        const QString path = paths::employeeDb();
        // The temporary object creates the file and closes it at the end of the statement, leaving
        // 0 bytes.
        QFile(path).open(QIODevice::WriteOnly);
        QFile wal(path + "-wal");
        ASSERT_TRUE(wal.open(QIODevice::WriteOnly));
        const QByteArray rows(4152, 'x');
        wal.write(rows);
        // Closing writes the buffered bytes out, so the log has its full size on disk before
        // ensureDatabase() looks at it.
        wal.close();
        QString error;
        EXPECT_FALSE(firststart::ensureDatabase(&error));
        EXPECT_TRUE(error.contains("EMPLOYEE.db is empty (0 bytes), but")) << error.toStdString();
        EXPECT_TRUE(error.contains("EMPLOYEE.db-wal beside it still holds data")) << error.toStdString();
        // Both sizes are checked because a refusal may neither build a database in the empty file
        // nor shorten the log beside it.
        EXPECT_EQ(QFileInfo(path).size(), 0);
        EXPECT_EQ(QFileInfo(path + "-wal").size(), 4152);
        QFile::remove(path + "-wal");
        QFile::remove(path);
    }
    {
        TestEnv env(TestEnv::Database::None);
        // mkpath() makes a folder at the very path where the database file is expected.
        ASSERT_TRUE(QDir().mkpath(paths::employeeDb()));
        QString error;
        EXPECT_FALSE(firststart::ensureDatabase(&error));
        EXPECT_TRUE(error.contains("EMPLOYEE.db is a folder, not a database file")) << error.toStdString();
        // rmdir() removes only an empty folder, which this one is as long as nothing was written
        // into it.
        QDir().rmdir(paths::employeeDb());
    }
}
