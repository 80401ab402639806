// The program's files are its user's alone, and a database on a network file system is
// opened in a mode that file system supports.
#include "db/database.h"
#include "db/filemodes.h"
#include "db/installsettings.h"
#include "db/paths.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Points the program folder at `dir` for the test's lifetime.
class ProgramFolderAt
{
public:
    explicit ProgramFolderAt(const QString& dir) : m_old(qgetenv("HOSPITALDESK_HOME"))
    {
        db::closeAll();
        qputenv("HOSPITALDESK_HOME", QFile::encodeName(dir));
    }
    ~ProgramFolderAt()
    {
        db::closeAll();
        qputenv("HOSPITALDESK_HOME", m_old);
    }

private:
    QByteArray m_old;
};

QString logText()
{
    QFile log(filemodes::logFile());
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

} // namespace

TEST(FileModes, ANewProgramFolderAndItsDatabasesAreTheUsersAlone)
{
    TestEnv env(TestEnv::Database::None);
    const QString folder = env.folder() + "/new desk";
    ProgramFolderAt at(folder);
    ASSERT_TRUE(db::employee().isOpen());
    ASSERT_TRUE(db::print().isOpen());
    ASSERT_TRUE(db::empl().isOpen());
    ASSERT_TRUE(db::exec(db::employee(), "CREATE TABLE T (A TEXT)").ok());
    EXPECT_EQ(fileMode(paths::programFolder()), 0700);
    for (const char* file : {"EMPLOYEE.db", "EMPLOYEE.db-wal", "EMPLOYEE.db-shm", "PRINT.db", "EMPL.db"})
        EXPECT_EQ(fileMode(paths::inProgramFolder(file)), 0600) << file;
    // The settings file is made so too, and as nothing was found open, nothing is noted.
    EXPECT_EQ(fileMode(QDir(paths::configFolder()).filePath("hospitaldesk.conf")), 0600);
    EXPECT_FALSE(QFile::exists(filemodes::logFile())) << logText().toStdString();
}

TEST(FileModes, FilesFoundOpenToOthersAreClosedWithANoteInTheLog)
{
    TestEnv env(TestEnv::Database::None);
    const QString folder = env.folder() + "/old desk";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::Permissions(0x7755)));
    {
        QFile made(folder + "/EMPLOYEE.db");
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::setPermissions(folder + "/EMPLOYEE.db", QFileDevice::Permissions(0x6644)));
    ASSERT_EQ(fileMode(folder + "/EMPLOYEE.db"), 0644);
    ProgramFolderAt at(folder);
    ASSERT_TRUE(db::employee().isOpen());
    EXPECT_EQ(fileMode(folder), 0700);
    EXPECT_EQ(fileMode(folder + "/EMPLOYEE.db"), 0600);
    EXPECT_EQ(fileMode(filemodes::logFile()), 0600);
    const QString log = logText();
    EXPECT_TRUE(log.contains("the folder " + QDir::toNativeSeparators(folder) + " was open to other users (0755): now 0700"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("EMPLOYEE.db was open to other users (0644): now 0600")) << log.toStdString();
}

TEST(NetworkFiles, AFileOnANetworkFileSystemTakesARollbackJournal)
{
    using db::Journal;
    const struct
    {
        const char* what;
        QList<qint64> types;
        Journal journal;
    } cases[] = {
        {"ext4", {0xEF53}, Journal::Wal},
        {"tmpfs", {0x01021994}, Journal::Wal},
        {"btrfs", {0x9123683E}, Journal::Wal},
        {"nothing known", {}, Journal::Wal},
        {"NFS", {0x6969}, Journal::Rollback},
        {"SMB", {0x517B}, Journal::Rollback},
        {"CIFS", {0xFF534D42}, Journal::Rollback},
        {"CIFS as a signed word", {qint64(int32_t(0xFF534D42))}, Journal::Rollback},
        {"SMB2", {0xFE534D42}, Journal::Rollback},
        // The file local, the program folder on the share (or the other way round).
        {"ext4 and NFS", {0xEF53, 0xEF53, 0x6969}, Journal::Rollback},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::journalFor(c.types), c.journal) << c.what;
}

TEST(NetworkFiles, ALocalDatabaseKeepsItsWriteAheadLog)
{
    TestEnv env;
    EXPECT_EQ(db::journalFor(db::fileSystemTypes(paths::employeeDb())), db::Journal::Wal);
    EXPECT_FALSE(db::fileSystemTypes(paths::employeeDb()).isEmpty());
    EXPECT_EQ(env.scalar("PRAGMA journal_mode").toString().toLower(), "wal");
    EXPECT_TRUE(db::openProblem().isEmpty());
}

// The gateway's key goes with every message: an address that is not https is used, and
// the log warns that the key travels in clear.
TEST(FileModes, AnSmsGatewayThatIsNotHttpsIsWarnedOfInTheLog)
{
    TestEnv env;
    QSettings conf(QDir(paths::configFolder()).filePath("hospitaldesk.conf"), QSettings::IniFormat);
    conf.setValue("sms/gatewayAddress", "https://sms.example.in");
    conf.sync();
    EXPECT_EQ(installsettings::smsGatewayAddress(), "https://sms.example.in");
    EXPECT_FALSE(logText().contains("SMS")) << logText().toStdString();
    conf.setValue("sms/gatewayAddress", "http://sms.example.in");
    conf.sync();
    EXPECT_EQ(installsettings::smsGatewayAddress(), "http://sms.example.in");
    EXPECT_TRUE(logText().contains("warning: the SMS gateway address http://sms.example.in is not https"))
        << logText().toStdString();
}
