#include "db/tx.h"

#include "db/database.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <QRandomGenerator>
#include <QString>
#include <QThread>
#include <algorithm>
#include <memory>
#include <vector>

namespace db {

namespace {

// The open levels of each connection of this thread (connections belong to the thread
// that made them): their depth and, per level, the steps waiting for the commit.
struct Levels
{
    std::vector<std::vector<std::function<void()>>> steps;
    // The statements kept for the connection (keptStatement), with the driver and the
    // SQLite handle they were prepared on: a connection closed, removed or opened again
    // has another, and its statements are gone with it.
    QHash<QString, QSqlQuery> statements;
    QPointer<QSqlDriver> driver;
    const void* handle = nullptr;
    // The database's schema version when they were kept, and the statement that reads it.
    qint64 schemaVersion = -1;
    std::shared_ptr<QSqlQuery> schemaProbe;
};

// Past this many, the kept statements are let go and kept anew: the saves use a few
// dozen shapes, and a unit of work that runs statements made up from its values (a
// report's) must not make the set grow for good.
constexpr qsizetype MostKept = 256;

const void* handleOf(const QSqlDatabase& db)
{
    const QSqlDriver* driver = db.driver();
    if (!driver)
        return nullptr;
    const QVariant h = driver->handle();
    return h.isValid() && h.data() ? *static_cast<const void* const*>(h.constData()) : nullptr;
}

// Whether the statement is still prepared: closing its connection ends it (the driver
// finalizes every statement of the connection), and running it then would fail.
bool stillPrepared(const QSqlQuery& q)
{
    const QSqlResult* r = q.result();
    if (!r)
        return false;
    const QVariant h = r->handle();
    return h.isValid() && h.constData() && *static_cast<const void* const*>(h.constData()) != nullptr;
}

// Lets go of the kept statements when the connection is no longer the one they were
// prepared on, or when the tables may have changed since (this desk or another altered,
// made or dropped one): SQLite prepares such a statement again as it runs, and a row of
// more columns than the driver read at its preparing overruns the driver's row. Run
// when the outermost level has begun, so no other desk changes them while it is open.
void keepFor(Levels& l, QSqlDatabase& db)
{
    const void* handle = handleOf(db);
    if (!l.driver || l.driver != db.driver() || l.handle != handle) {
        l.statements.clear();
        l.schemaProbe.reset();
        l.schemaVersion = -1;
        l.driver = db.driver();
        l.handle = handle;
    }
    if (!l.schemaProbe || !stillPrepared(*l.schemaProbe)) {
        l.schemaProbe = std::make_shared<QSqlQuery>(db);
        l.schemaProbe->setForwardOnly(true);
        l.schemaProbe->prepare(QStringLiteral("PRAGMA schema_version"));
    }
    qint64 version = -1;
    if (l.schemaProbe->exec() && l.schemaProbe->next())
        version = l.schemaProbe->value(0).toLongLong();
    l.schemaProbe->finish();
    if (version < 0 || version != l.schemaVersion)
        l.statements.clear();
    l.schemaVersion = version;
}

// A statement that makes, alters or drops a table or an index.
bool changesTables(const QString& sql)
{
    const QStringView text = QStringView(sql).trimmed();
    for (const QLatin1String word : {QLatin1String("CREATE"), QLatin1String("ALTER"), QLatin1String("DROP")})
        if (text.startsWith(word, Qt::CaseInsensitive))
            return true;
    return false;
}

// Ends every kept statement's run (none holds the database while the unit of work
// ends), keeping it prepared for the next.
void finishKept(Levels& l)
{
    for (QSqlQuery& q : l.statements)
        q.finish();
}

QHash<QString, Levels>& levels()
{
    thread_local QHash<QString, Levels> perConnection;
    return perConnection;
}

// Whether the database refused because another connection holds its lock.
bool busy(const QSqlError& e)
{
    const QString code = e.nativeErrorCode();
    // SQLITE_BUSY and SQLITE_LOCKED, with their extended codes (5 + n * 256, 6 + n * 256).
    bool ok = false;
    const int n = code.toInt(&ok);
    if (ok && ((n & 0xff) == 5 || (n & 0xff) == 6))
        return true;
    return e.databaseText().contains(QLatin1String("database is locked"), Qt::CaseInsensitive);
}

Status runPlain(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        if (busy(q.lastError()))
            return Status::refusal(AnotherDeskSaving, RefusedBusy);
        return Status::failure(inWords(q.lastError()));
    }
    return Status::success();
}

// The outermost level's start: BEGIN IMMEDIATE takes the write lock, waiting for
// another desk's save (each try waits the busy timeout; SQLite may also refuse at once,
// as when a desk is recovering the log), again and again until DeskWaitMs have passed.
Status beginWaiting(QSqlDatabase& db, int waitMs)
{
    QElapsedTimer waited;
    waited.start();
    for (int attempt = 0;; ++attempt) {
        const Status begun = runPlain(db, QStringLiteral("BEGIN IMMEDIATE"));
        if (begun.ok() || begun.reason() != RefusedBusy || waited.elapsed() >= waitMs)
            return begun;
        // A short pause of its own at each desk, so that the waiting desks do not all
        // try again at one moment.
        QThread::msleep(static_cast<unsigned long>(5 + QRandomGenerator::global()->bounded(20) + std::min(attempt, 10)));
    }
}

QString savepoint(int depth) { return QStringLiteral("hd_level_%1").arg(depth); }

} // namespace

Tx::Tx(QSqlDatabase db) : Tx(std::move(db), DeskWaitMs) {}

Tx::Tx(QSqlDatabase db, int waitMs) : m_db(std::move(db))
{
    if (!m_db.isOpen()) {
        const QString why = m_db.lastError().text().trimmed();
        m_status = Status::failure(why.isEmpty() ? QStringLiteral("the database is not open") : why);
        return;
    }
    Levels& l = levels()[m_db.connectionName()];
    const int depth = static_cast<int>(l.steps.size()) + 1;
    m_status = depth == 1 ? beginWaiting(m_db, waitMs)
                          : runPlain(m_db, QStringLiteral("SAVEPOINT ") + savepoint(depth));
    if (!m_status.ok())
        return;
    if (depth == 1)
        keepFor(l, m_db);
    l.steps.emplace_back();
    m_depth = depth;
    m_open = true;
}

Tx::~Tx()
{
    if (m_open)
        rollback();
}

void Tx::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    Levels& l = levels()[m_db.connectionName()];
    if (m_depth == 1) {
        l.statements.clear();
        runPlain(m_db, QStringLiteral("ROLLBACK"));
    } else {
        runPlain(m_db, QStringLiteral("ROLLBACK TO ") + savepoint(m_depth));
        runPlain(m_db, QStringLiteral("RELEASE ") + savepoint(m_depth));
    }
    l.steps.resize(static_cast<size_t>(m_depth - 1));
}

Status Tx::workable() const
{
    if (!m_status.ok())
        return m_status;
    if (!m_open)
        return Status::failure(QStringLiteral("the work was already ended"));
    return Status::success();
}

Status Tx::commit()
{
    if (!m_open)
        return m_status.ok() ? Status::failure(QStringLiteral("the work was already ended")) : m_status;
    Levels& l = levels()[m_db.connectionName()];
    if (static_cast<int>(l.steps.size()) != m_depth) {
        // An inner level is still open: its work cannot be told apart from this one's.
        rollback();
        return Status::failure(QStringLiteral("an inner unit of work is still open"));
    }
    if (m_depth > 1) {
        const Status released = runPlain(m_db, QStringLiteral("RELEASE ") + savepoint(m_depth));
        if (!released.ok()) {
            rollback();
            return released;
        }
        m_open = false;
        auto mine = std::move(l.steps.back());
        l.steps.pop_back();
        for (auto& step : mine)
            l.steps.back().push_back(std::move(step));
        return Status::success();
    }
    finishKept(l);
    const Status committed = runPlain(m_db, QStringLiteral("COMMIT"));
    if (!committed.ok()) {
        rollback();
        return committed;
    }
    m_open = false;
    checkpointWhenIdle(m_db);
    auto steps = std::move(l.steps.back());
    l.steps.clear();
    for (auto& step : steps)
        step();
    return Status::success();
}

Result<int> exec(Tx& tx, const QString& sql, const QVariantList& values)
{
    if (Status s = tx.workable(); !s.ok())
        return s;
    return exec(tx.db(), sql, values);
}

bool inUnitOfWork(QSqlDatabase db)
{
    const auto found = levels().constFind(db.connectionName());
    return found != levels().constEnd() && !found->steps.empty();
}

void Tx::afterCommit(std::function<void()> step)
{
    if (!m_open)
        return;
    Levels& l = levels()[m_db.connectionName()];
    l.steps[static_cast<size_t>(m_depth - 1)].push_back(std::move(step));
}

QSqlQuery* keptStatement(QSqlDatabase db, const QString& sql)
{
    auto it = levels().find(db.connectionName());
    if (it == levels().end() || it->steps.empty())
        return nullptr;
    // The statements kept so far may read the tables as they were: they go, and this one
    // runs unkept.
    if (changesTables(sql)) {
        it->statements.clear();
        return nullptr;
    }
    auto kept = it->statements.find(sql);
    if (kept != it->statements.end()) {
        if (stillPrepared(kept.value()))
            return &kept.value();
        it->statements.erase(kept);
    }
    if (it->statements.size() >= MostKept)
        it->statements.clear();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return nullptr;
    return &it->statements.insert(sql, std::move(q)).value();
}

void dropKeptStatements(const QString& connection)
{
    auto it = levels().find(connection);
    if (it == levels().end())
        return;
    it->statements.clear();
    it->schemaProbe.reset();
    it->schemaVersion = -1;
    it->driver = nullptr;
    it->handle = nullptr;
}

} // namespace db
