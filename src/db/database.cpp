#include "db/database.h"

#include "db/filemodes.h"
#include "db/installsettings.h"
#include "db/paths.h"
#include "db/schema.h"
#include "db/tx.h"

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
#include <QSet>
#include <QSqlResult>

#include <sqlite3.h>
#include <sys/vfs.h>

namespace db {

namespace {
QString g_dataFile;
QString g_openProblem;

constexpr qint64 NfsMagic = 0x6969;
constexpr qint64 SmbMagic = 0x517B;
constexpr qint64 CifsMagic = 0xFF534D42;
constexpr qint64 Smb2Magic = 0xFE534D42;

// The file and its companions of the journal, its user's alone: made so when the open
// made them, closed to others (with a note) when found open.
void secureDatabaseFiles(const QString& path, bool made)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const QString file = path + QLatin1String(suffix);
        if (!QFile::exists(file))
            continue;
        if (made)
            filemodes::madePrivate(file);
        else
            filemodes::secureFile(file);
    }
}

// Sets the journal the file's file system supports; false, with the reason kept, when
// the file cannot be opened in it.
bool setJournal(QSqlDatabase& db, const QString& path)
{
    g_openProblem.clear();
    QSqlQuery q(db);
    const Journal journal = journalFor(fileSystemTypes(path));
    const QString wanted = journal == Journal::Wal ? QStringLiteral("wal") : QStringLiteral("delete");
    q.exec(QStringLiteral("PRAGMA journal_mode=") + wanted);
    const QString got = q.next() ? q.value(0).toString().toLower() : QString();
    q.finish();
    if (journal == Journal::Wal) {
        // A file left in another journal makes a commit wait for every reader; the log
        // says so, for a desk whose other readers see a save late.
        if (got != wanted)
            filemodes::note(QStringLiteral("%1 could not be switched to the write-ahead log (its journal is \"%2\")")
                                .arg(QDir::toNativeSeparators(path), got));
        q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        return true;
    }
    if (got != wanted) {
        g_openProblem = QStringLiteral("%1 lies on a network file system, where the write-ahead log cannot be "
                                       "shared, and it could not be switched to a rollback journal (another "
                                       "program may hold it open outside the network share)")
                            .arg(QDir::toNativeSeparators(path));
        static QSet<QString> refused;
        if (!refused.contains(path)) {
            refused.insert(path);
            filemodes::note(g_openProblem);
        }
        db.close();
        return false;
    }
    q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    static QSet<QString> told;
    if (!told.contains(path)) {
        told.insert(path);
        filemodes::note(QStringLiteral("%1 lies on a network file system: opened with a rollback journal "
                                       "(journal_mode=DELETE) instead of the write-ahead log")
                            .arg(QDir::toNativeSeparators(path)));
    }
    return true;
}

QSqlDatabase openFile(const QString& connection, const QString& path, bool withPassword, bool mayCreate = true)
{
    if (QSqlDatabase::contains(connection)) {
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        if (db.databaseName() == path) {
            // Opened again in the journal its file system supports, or left closed.
            if (!db.isOpen() && (mayCreate || QFile::exists(path))) {
                dropKeptStatements(connection);
                if (db.open())
                    setJournal(db, path);
            }
            return db;
        }
        dropKeptStatements(connection);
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
    const bool made = !QFile::exists(path);
    if (db.open()) {
        secureDatabaseFiles(path, made);
        if (!setJournal(db, path))
            return db;
        secureDatabaseFiles(path, made);
        QSqlQuery q(db);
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
            dropKeptStatements(name);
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

bool isNetworkFileSystem(qint64 statfsType)
{
    // statfs gives f_type as a signed word on some systems: compare its low 32 bits.
    const qint64 type = statfsType & 0xFFFFFFFF;
    return type == NfsMagic || type == SmbMagic || type == CifsMagic || type == Smb2Magic;
}

Journal journalFor(const QList<qint64>& statfsTypes)
{
    for (qint64 t : statfsTypes)
        if (isNetworkFileSystem(t))
            return Journal::Rollback;
    return Journal::Wal;
}

QList<qint64> fileSystemTypes(const QString& path)
{
    QList<qint64> types;
    const QFileInfo file(path);
    for (const QString& p : {path, file.absolutePath(), paths::programFolder()}) {
        struct statfs fs;
        if (::statfs(QFile::encodeName(p).constData(), &fs) == 0)
            types << qint64(fs.f_type);
    }
    return types;
}

QString openProblem() { return g_openProblem; }

QString inWords(const QSqlError& e)
{
    filemodes::note(QStringLiteral("database: %1 (code %2)").arg(e.text().trimmed(), e.nativeErrorCode()));
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok) & 0xff;
    if (ok) {
        switch (code) {
        case 13: // SQLITE_FULL
            return QStringLiteral("the disk is full: make room on it, then try again");
        case 8: // SQLITE_READONLY
            return QStringLiteral("the database file cannot be written (it is read-only, or its folder is)");
        case 10: // SQLITE_IOERR
            return QStringLiteral("the disk could not be read or written: check the disk, then try again");
        case 11: // SQLITE_CORRUPT
        case 26: // SQLITE_NOTADB
            return QStringLiteral("the database file is damaged or is not a database: restore it from a copy");
        case 14: // SQLITE_CANTOPEN
            return QStringLiteral("the database file cannot be opened: check that it and its folder are there and "
                                  "may be written");
        default:
            break;
        }
    }
    const QString own = e.databaseText().trimmed();
    return own.isEmpty() ? e.text().trimmed() : own;
}

Status run(QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    if (!q.prepare(sql))
        return Status::failure(inWords(q.lastError()));
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        return Status::failure(inWords(q.lastError()));
    return Status::success();
}

namespace {

// Runs a kept statement with these values; false when none is kept for it (no unit of
// work is open, or it could not be prepared: the plain path then says why).
QSqlQuery* runKept(QSqlDatabase db, const QString& sql, const QVariantList& values, Status* outcome)
{
    QSqlQuery* q = keptStatement(db, sql);
    if (!q)
        return nullptr;
    for (int i = 0; i < values.size(); ++i)
        q->bindValue(i, values[i]);
    *outcome = q->exec() ? Status::success() : Status::failure(inWords(q->lastError()));
    return q;
}

// The SQLite statement a kept query was prepared as; none for another driver.
sqlite3_stmt* statementOf(const QSqlQuery& q)
{
    const QSqlResult* r = q.result();
    if (!r)
        return nullptr;
    const QVariant h = r->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt* const*>(h.constData());
}

// Binds one value as the SQLite driver binds it: a null value (a null text, a null
// date, no value) as NULL, whole numbers and doubles as themselves, a text as its
// UTF-16, a date as its ISO text. False for a kind of value the driver words its own way
// (a time, a moment): the driver binds those.
int bindText(sqlite3_stmt* st, int at, const QString& text)
{
    if (text.isNull())
        return sqlite3_bind_null(st, at);
    return sqlite3_bind_text16(st, at, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
}

bool bindAsDriver(sqlite3_stmt* st, int at, const QVariant& v)
{
    int done = SQLITE_OK;
    if (!v.isValid() || v.isNull()) {
        done = sqlite3_bind_null(st, at);
    } else {
        switch (v.typeId()) {
        case QMetaType::QString:
            done = bindText(st, at, *static_cast<const QString*>(v.constData()));
            break;
        case QMetaType::Int:
        case QMetaType::Bool:
            done = sqlite3_bind_int(st, at, v.toInt());
            break;
        case QMetaType::Double:
            done = sqlite3_bind_double(st, at, v.toDouble());
            break;
        case QMetaType::UInt:
        case QMetaType::LongLong:
            done = sqlite3_bind_int64(st, at, v.toLongLong());
            break;
        case QMetaType::QDate:
            // A null date binds NULL; a date its ISO text, as the driver words it.
            done = static_cast<const QDate*>(v.constData())->isNull() ? sqlite3_bind_null(st, at)
                                                                       : bindText(st, at, v.toString());
            break;
        default:
            return false;
        }
    }
    return done == SQLITE_OK;
}

// A kept statement that writes and gives no rows, bound and run through SQLite's own
// calls: the driver names every value it binds (":1", ":2" ...) on every run, which cost
// a bill's save a fifth of its work. The rows affected, or the failure in the driver's
// words; nothing, before anything ran, where the driver must run it (a statement that
// reads or gives rows, a value of a kind the driver binds its own way).
std::optional<Result<int>> writeDirect(QSqlQuery& q, const QVariantList& values)
{
    sqlite3_stmt* st = statementOf(q);
    if (!st || sqlite3_stmt_readonly(st) || sqlite3_column_count(st) != 0
        || sqlite3_bind_parameter_count(st) != values.size())
        return std::nullopt;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    for (int i = 0; i < values.size(); ++i)
        if (!bindAsDriver(st, i + 1, values[i])) {
            sqlite3_clear_bindings(st);
            return std::nullopt;
        }
    sqlite3* connection = sqlite3_db_handle(st);
    int code = sqlite3_step(st);
    std::optional<Result<int>> out;
    if (code == SQLITE_DONE) {
        out = sqlite3_changes(connection);
    } else {
        if (code == SQLITE_ERROR)
            code = sqlite3_reset(st);
        const QSqlError e(QCoreApplication::translate("QSQLiteResult", "Unable to fetch row"),
                          QString(reinterpret_cast<const QChar*>(sqlite3_errmsg16(connection))),
                          QSqlError::ConnectionError, QString::number(code));
        out = Result<int>(Status::failure(inWords(e)));
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return out;
}

} // namespace

Result<int> exec(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    if (QSqlQuery* q = keptStatement(db, sql))
        if (std::optional<Result<int>> written = writeDirect(*q, values))
            return *std::move(written);
    Status kept;
    if (QSqlQuery* q = runKept(db, sql, values, &kept)) {
        if (!kept.ok())
            return kept;
        const int n = q->numRowsAffected();
        q->finish();
        return n;
    }
    QSqlQuery q(db);
    const Status s = run(q, sql, values);
    if (!s.ok())
        return s;
    return q.numRowsAffected();
}

Result<QVariant> scalar(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    Status kept;
    if (QSqlQuery* q = runKept(db, sql, values, &kept)) {
        if (!kept.ok())
            return kept;
        const QVariant v = q->next() ? q->value(0) : QVariant();
        q->finish();
        return v;
    }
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
    Status kept;
    if (QSqlQuery* q = runKept(db, sql, values, &kept)) {
        if (!kept.ok())
            return kept;
        QList<QSqlRecord> rows;
        while (q->next())
            rows.append(q->record());
        q->finish();
        return rows;
    }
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
