/*
 * Gives a test its own surroundings: temporary folders, fresh connections, a reset application
 * state, scripted message boxes and recorded printers. The constructor keeps what it replaces, and
 * the destructor checks what the test left behind before putting that back. The helpers in between
 * read and write through the program's own database layer, and mostly report a failure to
 * GoogleTest instead of returning it, so the test runs on after one.
 */
#include "testenv.h"

#include "appstatewatch.h"
#include "ledgercheck.h"
#include "previews.h"

#include "app/startup.h"
#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "db/database.h"
#include "db/filemodes.h"
#include "db/paths.h"
#include "db/schema.h"
#include "db/seed.h"
#include "settings/settings_store.h"
#include "users/usm_store.h"
#include "platform/forms/formregistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

// Plain event processing leaves deferred deletes waiting, so they are sent by name. Handling one
// event can post another, such as a delete that queues more work, hence several rounds; the number
// is fixed, so a longer chain is not followed to its end.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TestEnv::TestEnv(Database database)
{
    m_oldHome = qgetenv("HOSPITALDESK_HOME");
    m_oldConfig = qgetenv("HOSPITALDESK_CONFIG");
    // Set before the connections are closed and reopened, so that paths worked out from here on
    // lead to this test's folders.
    qputenv("HOSPITALDESK_HOME", m_home.path().toUtf8());
    qputenv("HOSPITALDESK_CONFIG", m_config.path().toUtf8());
    forms().unloadAll();
    settle();
    // Taken before the test registers anything: putting this set back at the end drops whatever
    // the test added.
    m_oldForms = forms().factories();
    db::closeAll();
    db::setDataFile(QString());
    app().reset();
    formworking::handToEveryOpening();
    m_oldScript = setMessageBoxScript(&msgs);
    // No box is asked while a unit of work is open on the documents' or the program
    // file's connection: it would hold every other desk's lock, and a message of success
    // would come before the commit.
    msgs.whileShown = [](const MessageBoxScript::Shown& m) {
        // A box read by the reader of another kind than it declares is the program's own
        // fault, whatever the test typed.
        if (m.text.startsWith(QLatin1String(cellreader::ProgramFault)))
            ADD_FAILURE() << m.text.toStdString();
        // The name is checked first because a program may not have opened both connections, and
        // false asks for the connection without opening it.
        for (const char* connection : {"DATA", "EMPLOYEE"}) {
            const QString name = QLatin1String(connection);
            if (QSqlDatabase::contains(name) && db::inUnitOfWork(QSqlDatabase::database(name, false)))
                ADD_FAILURE() << "\"" << m.text.toStdString() << "\" was shown inside a unit of work on " << connection;
        }
    };
    m_oldPrinters = setPrinters(&printers);
    // The recorder outlives each TestEnv, so the launches of an earlier test are cleared here.
    launches() = LauncherRecorder();
    setLauncher(&launches());
    if (database == Database::Seeded) {
        QString error;
        if (!seed::createEmployeeDb(db::employee(), &error))
            ADD_FAILURE() << "seed failed: " << error.toStdString();
    }
    appstatewatch::settled();
}

namespace {

// After the test, whatever it did: every document in every year's ledger of the
// database files it made balances, and no row of a document still standing is 0 / 0.
void checkLedgers()
{
    // Cleaned so that it compares equal to the data file's path when both name one file, which is
    // then checked once and not twice.
    const QString employee = QDir::cleanPath(paths::employeeDb());
    QList<std::pair<QString, QSqlDatabase>> files;
    if (QFile::exists(employee))
        files.append({QStringLiteral("EMPLOYEE.db"), db::employee()});
    if (const QString data = db::dataFilePath(); data != employee && QFile::exists(data))
        files.append({data, db::data()});
    // There is no current test when the environment is torn down outside one, for example in a
    // suite's own set-up.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name =
        test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("(outside a test)");
    for (const auto& [file, db] : files)
        for (const QString& fault : ledgercheck::faults(db))
            ADD_FAILURE() << name << " left a ledger that does not balance in " << file.toStdString() << ": "
                          << fault.toStdString();
}

// After the test: a fault the program noted in its log of this test's folder fails the
// test, as a fault shown does; a reader below the screens notes what it could not read.
void checkLog()
{
    QFile log(filemodes::logFile());
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // Trimmed and looked for anywhere in the line, since a log line may hold other text before the
    // fault; a message box must begin with it.
    const QString fault = QString::fromLatin1(cellreader::ProgramFault).trimmed();
    for (const QString& line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n')))
        if (line.contains(fault))
            ADD_FAILURE() << "the log holds: " << line.toStdString();
}

} // namespace

// Lifts only the check of the log: a program fault shown in a message box still fails the test.
void TestEnv::allowProgramFaults() { m_checkLog = false; }

TestEnv::~TestEnv()
{
    // Forms and previews go first, so none can still write or hold a connection. The checks come
    // next, while the connections and the folder variables are still the test's; only after them
    // is everything closed and put back.
    forms().unloadAll();
    closePreviews();
    settle();
    if (m_checkLedger)
        checkLedgers();
    if (m_checkLog)
        checkLog();
    // The forms this test registered go with it, as they would with its own program.
    forms().setFactories(m_oldForms);
    db::closeAll();
    db::setDataFile(QString());
    app().reset();
    setMessageBoxScript(m_oldScript);
    setPrinters(m_oldPrinters);
    setLauncher(nullptr);
    qputenv("HOSPITALDESK_HOME", m_oldHome);
    qputenv("HOSPITALDESK_CONFIG", m_oldConfig);
    appstatewatch::settled();
}

LauncherRecorder& TestEnv::launches()
{
    // One recorder serves the whole run, which lets this be called without a TestEnv at hand.
    static LauncherRecorder recorder;
    return recorder;
}

QSqlDatabase TestEnv::db() const { return db::employee(); }

void TestEnv::exec(const QString& sql, const QVariantList& values) const
{
    const auto done = db::exec(db(), sql, values);
    if (!done.ok())
        ADD_FAILURE() << sql.toStdString() << ": " << done.error().toStdString();
}

QVariant TestEnv::scalar(const QString& sql, const QVariantList& values) const
{
    const auto value = db::scalar(db(), sql, values);
    if (!value.ok())
        ADD_FAILURE() << sql.toStdString() << ": " << value.error().toStdString();
    // After a failure the test goes on with an invalid variant, which toInt reads as 0 and
    // toString as empty text.
    return value.valueOr(QVariant());
}

QVariant TestEnv::scalarAtAnotherDesk(const QString& sql, const QVariantList& values) const
{
    const QString name = QStringLiteral("anotherdesk");
    QVariant out;
    {
        // A second connection to the data file sees only what has been committed, as another desk
        // would. The inner block ends the life of this handle before the connection is removed.
        QSqlDatabase desk = db::openConnection(name, db::dataFilePath());
        const auto value = db::scalar(desk, sql, values);
        if (!value.ok())
            ADD_FAILURE() << "at another desk: " << sql.toStdString() << ": " << value.error().toStdString();
        out = value.valueOr(QVariant());
        desk.close();
    }
    // Qt wants no handle on a connection left when it is removed, or it warns and leaves that
    // handle unusable.
    QSqlDatabase::removeDatabase(name);
    return out;
}

int TestEnv::count(const QString& table) const
{
    // A table name cannot be bound as a value, so it is written into the text, quoted as an
    // identifier.
    return scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt();
}

int fileMode(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // Keeps the permission bits with set-user, set-group and sticky, and drops the file type: a
    // regular file's 0100644 becomes 0644.
    return int(st.st_mode & 07777);
}

void TestEnv::signIn(const QString& userName) const
{
    const appstatewatch::ProgramStep step;
    // The login's own lookup: a clerk signs in only as a stored user.
    const auto user = usm::findUser(db(), userName);
    // A failed lookup and an unknown name both end here, with the user in the application state
    // left as it was.
    if (!user.ok() || !user->has_value()) {
        ADD_FAILURE() << "no stored user " << userName.toStdString() << " to sign in as " << user.error().toStdString();
        return;
    }
    AppState& a = app();
    a.UserName = (*user)->USER_NAME;
    a.UserType = (*user)->P_TYPE;
}

void TestEnv::signInAs(const QString& userType) const
{
    // The binary collation compares the type by exact case whatever the column declares, and the
    // order makes the same user come first every time.
    const QString sql = QStringLiteral("SELECT USER_NAME FROM USM WHERE P_TYPE = ? COLLATE BINARY ORDER BY USER_NAME");
    QString name = scalar(sql, {userType}).toString();
    if (name.isEmpty()) {
        // Numbered from the users already stored: with three of them the new one is USER OF TYPE
        // 4.
        name = QStringLiteral("USER OF TYPE %1").arg(scalar(QStringLiteral("SELECT COUNT(*) FROM USM")).toInt() + 1);
        exec(QStringLiteral("INSERT INTO USM (USER_NAME, P_TYPE) VALUES (?, ?)"), {name, userType});
    }
    signIn(name);
}

void TestEnv::useSettings(const db::Values& columns) const
{
    db::Tx tx(db());
    Status s = settingsstore::writeSettings(tx, columns);
    if (s.ok())
        s = tx.commit();
    if (!s.ok()) {
        ADD_FAILURE() << "settings: " << s.error().toStdString();
        return;
    }
    QStringList names;
    for (const auto& [name, value] : columns)
        names << name;
    // The state takes what the store gives back, not the values handed in, so the test runs on
    // settings as the program would read them. Only the columns just written are asked for.
    const auto read = settingsstore::readSettings(db(), app().Rpt, names);
    if (!read.ok() || !read->has_value()) {
        ADD_FAILURE() << "settings not read back: " << read.error().toStdString();
        return;
    }
    const appstatewatch::ProgramStep step;
    app().takeSettings(**read);
}

void TestEnv::startProgram() const
{
    const appstatewatch::ProgramStep step;
    startup::loadProgramValues(db());
}

::testing::AssertionResult putRow(QSqlDatabase db, const db::TableRef& table, const QVariantList& values)
{
    if (!table.valid())
        return ::testing::AssertionFailure() << "no table " << table.name().toStdString();
    const auto& columns = table.layout()->columns;
    if (values.size() > columns.size())
        return ::testing::AssertionFailure() << values.size() << " values for the " << columns.size()
                                             << " columns of " << table.name().toStdString();
    // Values go to columns by position. A shorter list leaves the last columns out of the insert:
    // three values for a table of five name only the first three.
    db::Values named;
    for (int i = 0; i < values.size(); ++i)
        named.append({columns[i].name, values[i]});
    db::Tx tx(db);
    Status s = db::insert(tx, table, named);
    if (s.ok())
        s = tx.commit();
    if (s.ok())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << table.name().toStdString() << ": " << s.error().toStdString();
}

QList<QStringList> tableRows(QSqlDatabase db, const QString& table, const QStringList& columns, const QString& where,
                             const QString& orderBy, Nulls nulls)
{
    // Unless nulls are marked, a null and an empty text look the same in the result.
    const QString nullText = nulls == Nulls::Marked ? QStringLiteral("<null>") : QString();
    QSqlQuery q(db);
    const QString select = columns.isEmpty() ? QStringLiteral("*") : columns.join(", ");
    // The condition goes in as it stands, so it must bring its own WHERE or be empty; the order
    // may not be empty, since ORDER BY is always written. A query that fails is reported and gives
    // no rows.
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2 %3 ORDER BY %4").arg(select, table, where, orderBy)))
        ADD_FAILURE() << table.toStdString() << ": " << q.lastError().text().toStdString();
    QList<QStringList> out;
    while (q.next()) {
        QStringList row;
        const int n = columns.isEmpty() ? q.record().count() : columns.size();
        for (int i = 0; i < n; ++i)
            row << (q.isNull(i) ? nullText : q.value(i).toString());
        out << row;
    }
    return out;
}

bool createYearTables(QSqlDatabase& db, int yearCode, QString* error)
{
    // Stops at the first table that cannot be created; the tables made before it are not dropped
    // here.
    for (const schema::Table& t : schema::yearTables())
        if (!schema::create(db, t, schema::yearName(yearCode, t.name), error))
            return false;
    return true;
}
