#include "db/database.h"

#include "db/installsettings.h"
#include "db/paths.h"
#include "db/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace db {

namespace {
QString g_dataFile;

QSqlDatabase openFile(const QString& connection, const QString& path, bool withPassword, bool mayCreate = true)
{
    if (QSqlDatabase::contains(connection)) {
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        if (db.databaseName() == path) {
            if (!db.isOpen() && (mayCreate || QFile::exists(path)))
                db.open();
            return db;
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    if (withPassword)
        db.setPassword(installsettings::databasePassword());
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    // A data file that is not there is not made empty in its place: its statements fail
    // instead of writing documents into a new, empty file.
    if (!mayCreate && !QFile::exists(path))
        return db;
    if (db.open()) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        // A save is a savepoint inside the unit of work; its undo record stays in memory
        // instead of a temporary file made and removed on every save.
        q.exec(QStringLiteral("PRAGMA temp_store=MEMORY"));
        // A year's ledger has a dozen indexes; a bill's rows land all over them, so a
        // page cache of 32 MB (instead of 2) keeps their upper pages at hand.
        q.exec(QStringLiteral("PRAGMA cache_size=-32768"));
        // The log is copied into the file when the program is idle (checkpointWhenIdle);
        // the database copies it at a commit only as a backstop, past 100,000 pages.
        q.exec(QStringLiteral("PRAGMA wal_autocheckpoint=100000"));
    }
    return db;
}
} // namespace

QSqlDatabase employee()
{
    return openFile(QStringLiteral("EMPLOYEE"), paths::employeeDb(), true);
}

void setDataFile(const QString& path) { g_dataFile = path.trimmed(); }

QString dataFilePath()
{
    if (g_dataFile.isEmpty())
        return paths::employeeDb();
    QFileInfo fi(g_dataFile);
    if (fi.isRelative())
        return QDir::cleanPath(QDir(paths::programFolder()).filePath(g_dataFile));
    return QDir::cleanPath(g_dataFile);
}

QSqlDatabase data()
{
    const QString path = dataFilePath();
    if (path == QDir::cleanPath(paths::employeeDb()))
        return employee();
    return openFile(QStringLiteral("DATA"), path, true, false);
}

// A file whose tables are made when it is opened, so a file from an older build, or
// one deleted by hand, gets them back before its next use.
static QSqlDatabase openWithTables(const QString& name, const QString& path, bool (*make)(QSqlDatabase&, QString*))
{
    const bool wasOpen = QSqlDatabase::contains(name) && QSqlDatabase::database(name, false).isOpen()
                         && QSqlDatabase::database(name, false).databaseName() == path;
    QSqlDatabase db = openFile(name, path, false);
    if (!wasOpen && db.isOpen())
        make(db, nullptr);
    return db;
}

QSqlDatabase print() { return openWithTables(QStringLiteral("PRINT"), paths::printDb(), schema::createPrint); }

QSqlDatabase empl() { return openWithTables(QStringLiteral("EMPL"), paths::emplDb(), schema::createEmpl); }

void closeAll()
{
    for (const QString& name : QSqlDatabase::connectionNames()) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
}

namespace {
// How long no commit must come before the log is copied.
constexpr int IdleMs = 1500;

QHash<QString, QPointer<QTimer>>& idleTimers()
{
    static QHash<QString, QPointer<QTimer>> timers;
    return timers;
}
} // namespace

void checkpointWhenIdle(QSqlDatabase db)
{
    // Only on the application's thread: a commit on another thread has no event loop to
    // run the timer, and a timer made there could not take the application as its owner
    // (it leaked).
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread()
        || !db.isOpen())
        return;
    const QString name = db.connectionName();
    QPointer<QTimer>& timer = idleTimers()[name];
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(IdleMs);
        QObject::connect(timer, &QTimer::timeout, [name] {
            // A connection closed meanwhile is not opened again for this.
            if (!QSqlDatabase::contains(name))
                return;
            QSqlDatabase open = QSqlDatabase::database(name, false);
            if (open.isOpen())
                checkpointNow(open);
        });
    }
    timer->start();
}

Status checkpointNow(QSqlDatabase db)
{
    QSqlQuery q(db);
    return run(q, QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
}

QSqlDatabase openConnection(const QString& connectionName, const QString& path)
{
    return openFile(connectionName, path, true);
}

Status run(QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    if (!q.prepare(sql))
        return Status::failure(q.lastError().text());
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        return Status::failure(q.lastError().text());
    return Status::success();
}

Result<int> exec(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    const Status s = run(q, sql, values);
    if (!s.ok())
        return s;
    return q.numRowsAffected();
}

Result<QVariant> scalar(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    const Status s = run(q, sql, values);
    if (!s.ok())
        return s;
    if (!q.next())
        return QVariant();
    return q.value(0);
}

Result<QList<QSqlRecord>> query(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const Status s = run(q, sql, values);
    if (!s.ok())
        return s;
    QList<QSqlRecord> rows;
    while (q.next())
        rows.append(q.record());
    return rows;
}

Result<bool> tableExists(QSqlDatabase db, const QString& name)
{
    const auto n = scalar(db,
                          QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ? "
                                         "COLLATE NOCASE"),
                          {name});
    if (!n.ok())
        return n.status();
    return n->toInt() > 0;
}

Result<QStringList> columnsOf(QSqlDatabase db, const QString& name)
{
    const auto rows = query(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {name});
    if (!rows.ok())
        return rows.status();
    QStringList out;
    for (const QSqlRecord& r : *rows)
        out << r.value(0).toString();
    return out;
}

} // namespace db
