#include "db/database.h"
#include "db/paths.h"
#include "db/sql.h"
#include "db/tx.h"
#include "testenv.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>
#include <atomic>
#include <optional>
#include <set>
#include <thread>

namespace {

const db::TableRef Months = db::TableRef::fixed(QStringLiteral("monthd"));

int months(const TestEnv& env) { return env.count(QStringLiteral("monthd")); }

} // namespace

TEST(UnitOfWork, LeavingWithoutCommitTakesEverythingBack)
{
    TestEnv env;
    {
        db::Tx tx(env.db());
        ASSERT_TRUE(db::insert(tx, Months, {{"month", "Thirteenth"}}).ok());
    }
    EXPECT_EQ(months(env), 12);
}

TEST(UnitOfWork, InnerLevelsNestAndAFailedInnerLevelLeavesTheOuterWork)
{
    TestEnv env;
    int ran = 0;
    db::Tx outer(env.db());
    ASSERT_TRUE(outer.ok());
    ASSERT_TRUE(db::insert(outer, Months, {{"month", "Outer"}}).ok());
    {
        db::Tx inner(env.db());
        ASSERT_TRUE(inner.ok()) << inner.status().error().toStdString();
        EXPECT_TRUE(inner.nested());
        ASSERT_TRUE(db::insert(inner, Months, {{"month", "Kept"}}).ok());
        inner.afterCommit([&] { ++ran; });
        ASSERT_TRUE(inner.commit().ok());
    }
    {
        db::Tx failed(env.db());
        ASSERT_TRUE(db::insert(failed, Months, {{"month", "Dropped"}}).ok());
        failed.afterCommit([&] { ran += 100; });
        // Left without commit: only this level's row goes.
    }
    EXPECT_EQ(ran, 0) << "after-commit steps wait for the outermost commit";
    ASSERT_TRUE(outer.commit().ok());
    EXPECT_EQ(ran, 1) << "the rolled-back level's step is dropped";
    EXPECT_EQ(months(env), 14);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM monthd WHERE month = 'Dropped'").toInt(), 0);
}

TEST(UnitOfWork, AStatementThatFailsIsReportedAndTheSaveCommitsNothing)
{
    TestEnv env;
    db::Tx tx(env.db());
    ASSERT_TRUE(db::insert(tx, Months, {{"month", "One"}}).ok());
    const Status bad = db::insert(tx, Months, {{"month", "Two"}, {"no_such_column", "x"}});
    EXPECT_FALSE(bad.ok());
    EXPECT_FALSE(bad.error().isEmpty());
    tx.rollback();
    EXPECT_FALSE(tx.commit().ok()) << "a level already ended cannot commit";
    EXPECT_EQ(months(env), 12);
    // The connection is usable again at once.
    db::Tx again(env.db());
    EXPECT_TRUE(again.ok()) << again.status().error().toStdString();
}

TEST(UnitOfWork, AClosedDatabaseIsAFailureNotACrash)
{
    TestEnv env;
    db::Tx tx(QSqlDatabase{});
    EXPECT_FALSE(tx.ok());
    EXPECT_FALSE(db::insert(tx, Months, {{"month", "x"}}).ok());
    EXPECT_FALSE(tx.commit().ok());
}

// Two workstations on one file: each save takes its number inside its own unit of
// work, so no number is stored twice.
TEST(Numbering, TwoConnectionsSavingAtOnceNeverTakeOneNumber)
{
    TestEnv env;
    const QString path = paths::employeeDb();
    const auto table = db::TableRef::fixed(QStringLiteral("TBL"));
    constexpr int perStation = 25;
    auto station = [&](int id) {
        const QString name = QStringLiteral("station%1").arg(id);
        {
            QSqlDatabase conn = db::openConnection(name, path);
            for (int i = 0; i < perStation; ++i) {
                db::Tx tx(conn);
                if (!tx.ok()) {
                    --i; // the other station holds the lock longer than the busy timeout
                    continue;
                }
                const auto n = db::nextNumber(tx, table, QStringLiteral("TBL_NO"));
                if (!n.ok())
                    return;
                QThread::usleep(200); // widen the window between reading and writing
                if (!db::insert(tx, table, {{"TBL_NO", *n}, {"TBL_NAME", QStringLiteral("WARD %1").arg(*n)}, {"BNR", 0}}).ok())
                    return;
                tx.commit();
            }
        }
        QSqlDatabase::removeDatabase(name);
    };
    QThread* a = QThread::create(station, 1);
    QThread* b = QThread::create(station, 2);
    a->start();
    b->start();
    a->wait();
    b->wait();
    delete a;
    delete b;
    const auto rows = db::query(env.db(), QStringLiteral("SELECT TBL_NO FROM TBL"));
    ASSERT_TRUE(rows.ok());
    std::set<qint64> numbers;
    for (const QSqlRecord& r : *rows)
        numbers.insert(r.value(0).toLongLong());
    EXPECT_EQ(rows->size(), 2 * perStation);
    EXPECT_EQ(numbers.size(), size_t(rows->size())) << "a number was stored twice";
}

TEST(OneStep, AFailedStepTakesBackOnlyItsOwnRowsAndSaysWhatWasNotDone)
{
    TestEnv env;
    db::Tx outer(env.db());
    ASSERT_TRUE(db::insert(outer, Months, {{"month", "Outer"}}).ok());
    const Status failed = db::oneStep(outer, QStringLiteral("THE BILL WAS NOT SAVED: "), [](db::Tx& inner) {
        const Status first = db::insert(inner, Months, {{"month", "Dropped"}});
        return first.ok() ? db::insert(inner, Months, {{"month", "Two"}, {"no_such_column", "x"}}) : first;
    });
    ASSERT_TRUE(failed.isFailure());
    EXPECT_TRUE(failed.error().startsWith(QStringLiteral("THE BILL WAS NOT SAVED: ")))
        << failed.error().toStdString();
    EXPECT_GT(failed.error().size(), QStringLiteral("THE BILL WAS NOT SAVED: ").size()) << "the database's reason";

    const Result<int> kept = db::oneStep(outer, QStringLiteral("unused: "), [](db::Tx& inner) -> Result<int> {
        const Status s = db::insert(inner, Months, {{"month", "Kept"}});
        return s.ok() ? Result<int>(42) : Result<int>(s);
    });
    ASSERT_TRUE(kept.ok()) << kept.error().toStdString();
    EXPECT_EQ(*kept, 42) << "the work's value passes through";
    ASSERT_TRUE(outer.commit().ok());
    EXPECT_EQ(months(env), 14);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM monthd WHERE month = 'Dropped'").toInt(), 0);
}

TEST(OneStep, RefusalsAndOwnWordsAreLedOnlyWhereTheCallerSays)
{
    TestEnv env;
    db::Tx outer(env.db());
    const QString lead = QStringLiteral("NOT CHANGED: ");
    auto refuse = [](db::Tx&) { return Status::refusal(QStringLiteral("the date is refused"), 7); };
    const Status led = db::oneStep(outer, lead, refuse);
    EXPECT_TRUE(led.isRefusal());
    EXPECT_EQ(led.reason(), 7);
    EXPECT_EQ(led.error(), lead + QStringLiteral("the date is refused"));
    const Status standing = db::oneStep(outer, db::StepLeads::failuresOnly(lead), refuse);
    EXPECT_EQ(standing.error(), QStringLiteral("the date is refused"));

    const Status own = db::oneStep(outer, lead, [](db::Tx& inner) {
        const Status s = db::insert(inner, Months, {{"month", "Dropped"}});
        return s.ok() ? inner.inOwnWords(Status::failure(QStringLiteral("NO SUCH BILL: NOTHING WAS CHANGED"))) : s;
    });
    EXPECT_TRUE(own.isFailure());
    EXPECT_EQ(own.error(), QStringLiteral("NO SUCH BILL: NOTHING WAS CHANGED"));
    ASSERT_TRUE(outer.commit().ok());
    EXPECT_EQ(months(env), 12) << "a step failed in its own words is taken back too";

    db::Tx closed(QSqlDatabase{});
    const Status notOpen = db::oneStep(closed, db::StepLeads{QStringLiteral("could not be opened: "), {}, {}},
                                       [](db::Tx&) { return Status::success(); });
    EXPECT_TRUE(notOpen.isFailure());
    EXPECT_TRUE(notOpen.error().startsWith(QStringLiteral("could not be opened: "))) << notOpen.error().toStdString();
}

// A step, a writer's statement or a number taken in a unit that did not begin, or that
// has ended, is refused in that unit's words and runs nothing: no step opens a unit of
// its own in the caller's place, and nothing is written outside one.
TEST(OneStep, AUnitThatDidNotBeginOrHasEndedIsRefusedAndNothingIsWritten)
{
    TestEnv env;
    QSqlDatabase other = db::openConnection(QStringLiteral("otherdesk"), paths::employeeDb());
    {
        std::optional<db::Tx> holding(std::in_place, other);
        ASSERT_TRUE(holding->ok());
        db::Tx refused(db::data(), 50);
        ASSERT_FALSE(refused.ok());
        holding.reset();
        db::Tx committed(db::data());
        ASSERT_TRUE(committed.commit().ok());
        auto write = [](db::Tx& inner) { return db::insert(inner, Months, {{"month", "Stray"}}); };
        for (db::Tx* tx : {&refused, &committed}) {
            const QString which = tx == &refused ? "refused" : "committed";
            const Status step = db::oneStep(*tx, QStringLiteral("NOT SAVED: "), write);
            EXPECT_FALSE(step.ok()) << which.toStdString();
            EXPECT_FALSE(db::insert(*tx, Months, {{"month", "Stray"}}).ok()) << which.toStdString();
            EXPECT_FALSE(db::exec(*tx, QStringLiteral("INSERT INTO monthd (month) VALUES ('Stray')")).ok())
                << which.toStdString();
            EXPECT_FALSE(db::nextNumber(*tx, Months, QStringLiteral("month")).ok()) << which.toStdString();
        }
        EXPECT_EQ(db::oneStep(refused, db::StepLeads::failuresOnly(QStringLiteral("NOT SAVED: ")), write).error(),
                  db::AnotherDeskSaving)
            << "in the unit's own words";
    }
    EXPECT_EQ(months(env), 12);
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("otherdesk"));
}

// While another workstation holds the write lock, a save waits its turn for the time a
// unit of work waits, and only then is told so in words, as a refusal (the screen keeps
// what was typed), never the database's text; once the lock is gone the same save goes
// through.
TEST(UnitOfWork, AnotherDeskHoldingTheLockPastTheWaitIsSaidInWords)
{
    TestEnv env;
    QSqlDatabase other = db::openConnection(QStringLiteral("otherdesk"), paths::employeeDb());
    {
        db::Tx holding(other);
        ASSERT_TRUE(holding.ok());
        QElapsedTimer waited;
        waited.start();
        db::Tx tx(db::data());
        EXPECT_GE(waited.elapsed(), db::DeskWaitMs) << "refused before waiting for the other desk";
        EXPECT_FALSE(tx.ok());
        EXPECT_TRUE(tx.status().isRefusal());
        EXPECT_EQ(tx.status().reason(), db::RefusedBusy);
        EXPECT_EQ(tx.status().error(), db::AnotherDeskSaving);
    }
    db::Tx tx(db::data());
    ASSERT_TRUE(tx.ok()) << tx.status().error().toStdString();
    ASSERT_TRUE(db::insert(tx, Months, {{"month", QStringLiteral("APRIL")}}).ok());
    EXPECT_TRUE(tx.commit().ok());
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("otherdesk"));
}

// Another desk's save that ends while this one waits (held here for some busy timeouts,
// longer than one statement waits) lets this save through: both are stored, none is
// refused.
TEST(UnitOfWork, ASaveWaitsForAnotherDesksSaveAndThenGoesThrough)
{
    TestEnv env;
    const QString path = paths::employeeDb();
    std::atomic<bool> holding = false;
    Status theirs = Status::failure(QStringLiteral("not run"));
    std::thread desk([&] {
        {
            QSqlDatabase conn = db::openConnection(QStringLiteral("deskb"), path);
            db::Tx tx(conn);
            if (tx.ok() && db::insert(tx, Months, {{"month", QStringLiteral("DESK B")}}).ok()) {
                holding = true;
                QThread::msleep(3 * db::BusyTimeoutMs);
                theirs = tx.commit();
            }
            holding = true;
        }
        QSqlDatabase::removeDatabase(QStringLiteral("deskb"));
    });
    while (!holding)
        QThread::msleep(5);
    db::Tx tx(db::data());
    const bool mine = tx.ok() && db::insert(tx, Months, {{"month", QStringLiteral("DESK A")}}).ok() && tx.commit().ok();
    desk.join();
    EXPECT_TRUE(theirs.ok()) << theirs.error().toStdString();
    EXPECT_TRUE(mine) << tx.status().error().toStdString();
    EXPECT_EQ(months(env), 14);
}

namespace {

// A write and a read through the kept statements, each in its own unit of work, as two
// saves run them.
void saveMonth(QSqlDatabase conn, const QString& month)
{
    db::Tx tx(conn);
    ASSERT_TRUE(tx.ok()) << tx.status().error().toStdString();
    const auto n = db::exec(conn, QStringLiteral("INSERT INTO monthd (month) VALUES (?)"), {month});
    ASSERT_TRUE(n.ok()) << n.status().error().toStdString();
    EXPECT_EQ(*n, 1);
    ASSERT_TRUE(tx.commit().ok());
}

int monthsNamed(QSqlDatabase conn, const QString& month)
{
    db::Tx tx(conn);
    const auto n = db::scalar(conn, QStringLiteral("SELECT COUNT(*) FROM monthd WHERE month = ?"), {month});
    EXPECT_TRUE(n.ok()) << n.status().error().toStdString();
    EXPECT_TRUE(tx.commit().ok());
    return n.ok() ? n->toInt() : -1;
}

} // namespace

// The statements a save prepares are kept for the saves after it; they must keep
// writing where the connection writes now, whatever became of the one they were
// prepared on.
TEST(KeptStatements, WriteRightAfterTheConnectionIsClosedAndOpenedAgain)
{
    TestEnv env;
    QSqlDatabase conn = db::data();
    saveMonth(conn, QStringLiteral("FIRST"));
    conn.close(); // the driver ends every statement of the connection
    ASSERT_TRUE(conn.open());
    saveMonth(conn, QStringLiteral("SECOND"));
    EXPECT_EQ(monthsNamed(conn, QStringLiteral("SECOND")), 1);

    // Closed through the program and opened anew: a new driver, on the same file.
    db::closeAll();
    conn = db::data();
    saveMonth(conn, QStringLiteral("THIRD"));
    EXPECT_EQ(monthsNamed(conn, QStringLiteral("THIRD")), 1);
    EXPECT_EQ(months(env), 15);
}

TEST(KeptStatements, AConnectionMadeAnewUnderTheSameNameWritesIntoItsOwnFile)
{
    TestEnv env;
    const QString name = QStringLiteral("keptdesk");
    const QString other = env.folder() + QStringLiteral("/other.db");
    {
        QSqlDatabase first = db::openConnection(name, paths::employeeDb());
        saveMonth(first, QStringLiteral("ON THE FIRST FILE"));
    }
    QSqlDatabase::removeDatabase(name);
    {
        QSqlDatabase second = db::openConnection(name, other);
        QSqlQuery make(second);
        ASSERT_TRUE(make.exec(QStringLiteral("CREATE TABLE monthd (month TEXT)")));
        saveMonth(second, QStringLiteral("ON THE SECOND FILE"));
        EXPECT_EQ(monthsNamed(second, QStringLiteral("ON THE SECOND FILE")), 1);
        EXPECT_EQ(monthsNamed(second, QStringLiteral("ON THE FIRST FILE")), 0);
    }
    QSqlDatabase::removeDatabase(name);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM monthd WHERE month = 'ON THE FIRST FILE'").toInt(), 1);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM monthd WHERE month = 'ON THE SECOND FILE'").toInt(), 0);
}

// A kept statement holds nothing between units of work: the table it read can be
// changed and dropped, its new column is read, and a rolled-back unit leaves the next
// one its statements working.
TEST(KeptStatements, HoldNothingBetweenUnitsOfWork)
{
    TestEnv env;
    QSqlDatabase conn = db::data();
    const QString every = QStringLiteral("SELECT * FROM kept_t");
    auto columns = [&]() {
        db::Tx tx(conn);
        const auto rows = db::query(conn, every);
        EXPECT_TRUE(rows.ok()) << rows.status().error().toStdString();
        EXPECT_TRUE(tx.commit().ok());
        return rows.ok() && !rows->isEmpty() ? rows->first().count() : -1;
    };
    env.exec(QStringLiteral("CREATE TABLE kept_t (a INTEGER)"));
    env.exec(QStringLiteral("INSERT INTO kept_t (a) VALUES (1)"));
    EXPECT_EQ(columns(), 1);
    {
        db::Tx tx(conn);
        ASSERT_TRUE(db::exec(conn, QStringLiteral("ALTER TABLE kept_t ADD COLUMN b TEXT")).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    EXPECT_EQ(columns(), 2) << "a kept statement read the table as it was before its new column";
    {
        db::Tx failed(conn);
        ASSERT_TRUE(db::exec(conn, QStringLiteral("INSERT INTO kept_t (a) VALUES (?)"), {2}).ok());
    }
    EXPECT_EQ(columns(), 2);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM kept_t").toInt(), 1) << "the rolled-back row stayed";
    {
        db::Tx tx(conn);
        ASSERT_TRUE(db::exec(conn, QStringLiteral("DROP TABLE kept_t")).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    db::Tx tx(conn);
    EXPECT_FALSE(db::query(conn, every).ok()) << "a kept statement read a dropped table";
}
