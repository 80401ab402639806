#include "db/tx.h"

#include "db/database.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <vector>

namespace db {

namespace {

// The open levels of each connection of this thread (connections belong to the thread
// that made them): their depth and, per level, the steps waiting for the commit.
struct Levels
{
    std::vector<std::vector<std::function<void()>>> steps;
    // The statements kept while a unit of work is open (keptStatement).
    QHash<QString, QSqlQuery> statements;
};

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

QString savepoint(int depth) { return QStringLiteral("hd_level_%1").arg(depth); }

} // namespace

Tx::Tx(QSqlDatabase db) : m_db(db)
{
    if (!m_db.isOpen()) {
        const QString why = m_db.lastError().text().trimmed();
        m_status = Status::failure(why.isEmpty() ? QStringLiteral("the database is not open") : why);
        return;
    }
    Levels& l = levels()[m_db.connectionName()];
    const int depth = static_cast<int>(l.steps.size()) + 1;
    m_status = depth == 1 ? runPlain(m_db, QStringLiteral("BEGIN IMMEDIATE"))
                          : runPlain(m_db, QStringLiteral("SAVEPOINT ") + savepoint(depth));
    if (!m_status.ok())
        return;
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
    l.statements.clear();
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
    auto kept = it->statements.find(sql);
    if (kept != it->statements.end())
        return &kept.value();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return nullptr;
    return &it->statements.insert(sql, std::move(q)).value();
}

} // namespace db
