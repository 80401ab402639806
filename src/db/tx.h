#pragma once

#include "core/result.h"

#include <QSqlDatabase>
#include <functional>

// The unit of work. Every write of a document, a master row or a setting happens
// inside one: the outermost level on a connection begins with BEGIN IMMEDIATE, so a
// second workstation waits for the write lock (up to the busy timeout) instead of
// failing at commit; a level opened while another is open on the same connection is
// a savepoint inside it. A level that is not committed rolls back when it goes out of
// scope, and only its own work: an outer level may go on after an inner one failed.
//
// Stores take the unit of work they are handed (`Status saveX(db::Tx& tx, ...)`) and
// open an inner level of their own only when they must undo part of their work; a
// form opens the outermost level, calls the stores, and commits.
namespace db {

class Tx
{
public:
    explicit Tx(QSqlDatabase db);
    ~Tx();
    Tx(const Tx&) = delete;
    Tx& operator=(const Tx&) = delete;

    // Whether the level began; when not, status() says why and every statement of the
    // save should be skipped.
    bool ok() const { return m_status.ok(); }
    const Status& status() const { return m_status; }

    QSqlDatabase db() const { return m_db; }
    // Whether this level is a savepoint inside another.
    bool nested() const { return m_depth > 1; }

    // Makes the level's work part of the level around it, or, for the outermost level,
    // durable; then the after-commit steps run. Fails (and rolls back) when the level
    // did not begin or the database refuses the commit.
    Status commit();
    // Undoes the level's work now.
    void rollback();

    // A step to run once the outermost level has committed (a screen that shows what
    // was saved refreshes itself there); dropped when any level around it rolls back.
    void afterCommit(std::function<void()> step);

private:
    QSqlDatabase m_db;
    Status m_status;
    int m_depth = 0;
    bool m_open = false;
};

} // namespace db
