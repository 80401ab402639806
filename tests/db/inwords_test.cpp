// What the clerk reads when the database fails: plain words for the failures a desk
// meets (a full disk, a read-only file, a disk error, a damaged file, a file that will
// not open), the database's own text kept in app.log beside them.
#include "db/database.h"
#include "db/filemodes.h"
#include "testenv.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

QString appLogText()
{
    QFile log(filemodes::logFile());
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

} // namespace

TEST(DatabaseWords, EachFailureADeskMeetsIsSaidInTheClerksWordsAndLoggedAsTheDatabaseSaidIt)
{
    TestEnv env;
    const QString full = QStringLiteral("the disk is full: make room on it, then try again");
    const QString readOnly = QStringLiteral("the database file cannot be written (it is read-only, or its folder is)");
    const QString disk = QStringLiteral("the disk could not be read or written: check the disk, then try again");
    const QString damaged = QStringLiteral("the database file is damaged or is not a database: restore it from a copy");
    const QString cannotOpen = QStringLiteral("the database file cannot be opened: check that it and its folder are there "
                                              "and may be written");
    const struct
    {
        const char* code; // SQLite's, as the driver gives it
        const char* said; // the database's own text
        QString words;
    } cases[] = {
        {"13", "database or disk is full", full},
        {"8", "attempt to write a readonly database", readOnly},
        {"1032", "attempt to write a readonly database", readOnly}, // the file moved away
        {"10", "disk I/O error", disk},
        {"778", "disk I/O error", disk}, // a failed write
        {"11", "database disk image is malformed", damaged},
        {"26", "file is not a database", damaged},
        {"14", "unable to open database file", cannotOpen},
        // Any other failure is said as the database says it.
        {"19", "UNIQUE constraint failed: USM.USER_NAME", QStringLiteral("UNIQUE constraint failed: USM.USER_NAME")},
        {"", "no such table: XYZ", QStringLiteral("no such table: XYZ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QSqlError e(QStringLiteral("driver words"), QLatin1String(c.said), QSqlError::StatementError,
                          QLatin1String(c.code));
        EXPECT_EQ(db::inWords(e), c.words);
        // The database's own words, with its code, stay in the log.
        const QString logged = appLogText().trimmed().section(QLatin1Char('\n'), -1);
        EXPECT_TRUE(logged.contains(QLatin1String(c.said))) << logged.toStdString();
        EXPECT_TRUE(logged.endsWith(QStringLiteral("(code %1)").arg(QLatin1String(c.code)))) << logged.toStdString();
    }
}

// A file that is no database, opened as the program opens its files: the failure the
// database really gives reads as a damaged file.
TEST(DatabaseWords, AFileThatIsNoDatabaseIsSaidToBeDamaged)
{
    TestEnv env;
    const QString path = env.folder() + QStringLiteral("/NOTADB.db");
    {
        QFile junk(path);
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
    }
    QString words;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inwords_junk"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_FALSE(q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")));
        words = db::inWords(q.lastError());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inwords_junk"));
    EXPECT_EQ(words, QStringLiteral("the database file is damaged or is not a database: restore it from a copy"));
    EXPECT_TRUE(appLogText().contains(QStringLiteral("file is not a database"))) << appLogText().toStdString();
}
