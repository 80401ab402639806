#pragma once

#include "core/result.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>
#include <type_traits>
#include <utility>

class QSqlQuery;

// The unit of work. Every write of a document, a master row or a setting happens
// inside one: the outermost level on a connection begins with BEGIN IMMEDIATE, so a
// second workstation waits for the write lock (up to the busy timeout) instead of
// failing at commit; a level opened while another is open on the same connection is
// a savepoint inside it. A level that is not committed rolls back when it goes out of
// scope, and only its own work: an outer level may go on after an inner one failed.
//
// Stores take the unit of work they are handed (`Status saveX(db::Tx& tx, ...)`) and,
// when they must undo part of their work, run it as one step of it (oneStep below); a
// form opens the outermost level, calls the stores, and commits.
namespace db {

// What a save meets while another workstation holds the write lock longer than the
// unit of work waits for it (DeskWaitMs, database.h): a refusal in these words, with this reason,
// never the database's own text. The screen keeps what was typed.
inline const QString AnotherDeskSaving = QStringLiteral("ANOTHER DESK IS SAVING: TRY AGAIN");
enum TxRefusal { RefusedBusy = 9001 };

class Tx
{
public:
    explicit Tx(QSqlDatabase db);
    // The same, waiting at most waitMs for another desk's lock (DeskWaitMs for a save).
    Tx(QSqlDatabase db, int waitMs);
    ~Tx();
    Tx(const Tx&) = delete;
    Tx& operator=(const Tx&) = delete;

    // Whether the level began; when not, status() says why and every statement of the
    // save should be skipped.
    bool ok() const { return m_status.ok(); }
    const Status& status() const { return m_status; }
    // Whether work may be done in the level now: the refusal it began with (another desk
    // past the wait: "ANOTHER DESK IS SAVING: TRY AGAIN") when it did not begin, a
    // failure when it has already ended; success while it is open. Every writer and
    // step checks it first, so a unit that did not begin writes nothing, and no step
    // opens a unit of its own in its place.
    Status workable() const;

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

    // For the work of a step (oneStep): a failure the work words in full ("no such
    // bill: nothing was changed"), which the step returns without its leading text.
    template <class R>
    R inOwnWords(R failure)
    {
        m_ownWords = true;
        return failure;
    }
    bool failedInOwnWords() const { return m_ownWords; }

private:
    QSqlDatabase m_db;
    Status m_status;
    int m_depth = 0;
    bool m_open = false;
    bool m_ownWords = false;
};

// One statement of a writer, run in its unit of work: refused in the unit's words when
// the unit did not begin or has ended (nothing runs outside it); the rows it changed.
Result<int> exec(Tx& tx, const QString& sql, const QVariantList& values = {});

// A statement prepared once and kept for the units of work that follow on db's
// connection: a save writes many rows of a few shapes, and preparing each anew cost
// more than writing it, on every save. Null when no unit of work is open on that
// connection. The caller binds, executes and finishes it. The kept statements are
// finished when the outermost level commits, let go when it rolls back, and let go
// when the connection they were prepared on is closed, removed or opened anew (the
// next outermost level finds another driver or SQLite handle), so none outlives it.
QSqlQuery* keptStatement(QSqlDatabase db, const QString& sql);
// Lets go of the statements kept for the connection of that name, before it closes.
void dropKeptStatements(const QString& connection);

// Whether a unit of work is open on db's connection (a screen says nothing while one is:
// it would hold every other desk's lock, and a message of success would come before the
// commit).
bool inUnitOfWork(QSqlDatabase db);

// The texts that lead the failures of one step: of opening its level, of its work, and
// of committing it into the caller's level; and whether a refusal of the work is led
// too (a save's refusal is the clerk's message as it stands).
struct StepLeads
{
    QString opening;
    QString working;
    QString committing;
    bool refusalsToo = true;

    // One text before every failure and refusal.
    static StepLeads all(const QString& lead) { return {lead, lead, lead, true}; }
    // One text before every failure; refusals as they stand.
    static StepLeads failuresOnly(const QString& lead) { return {lead, lead, lead, false}; }
};

namespace detail {
inline const Status& statusOf(const Status& s) { return s; }
template <class T>
const Status& statusOf(const Result<T>& r)
{
    return r.status();
}
} // namespace detail

// Runs `work` as one step of the caller's unit of work `tx`: in a level of its own, so
// that all of the step's rows stay or none do, while the caller's earlier work stays
// either way. The work gets the inner level and returns a Status or a Result<T>; on
// success the level is committed into the caller's and the work's outcome (its rows,
// its value) returned. A failure to open, of the work or to commit takes back the
// step's work only and comes back led by the caller's text, so the clerk sees what was
// not done and why. A caller's unit that did not begin (or has ended) is refused at
// once in its own words, led as an opening's: the step never opens an outermost level
// in its place.
template <class Work>
auto oneStep(Tx& tx, const StepLeads& leads, Work&& work) -> std::invoke_result_t<Work, Tx&>
{
    using Outcome = std::invoke_result_t<Work, Tx&>;
    if (Status s = tx.workable(); !s.ok())
        return Outcome(s.isRefusal() && !leads.refusalsToo ? s : s.prefixed(leads.opening));
    Tx inner(tx.db());
    if (!inner.ok())
        return Outcome(inner.status().prefixed(leads.opening));
    Outcome done = std::forward<Work>(work)(inner);
    if (!done.ok()) {
        if (inner.failedInOwnWords() || (done.isRefusal() && !leads.refusalsToo))
            return done;
        return Outcome(detail::statusOf(done).prefixed(leads.working));
    }
    if (Status kept = inner.commit(); !kept.ok())
        return Outcome(kept.prefixed(leads.committing));
    return done;
}

// Runs `work` in a unit of work of its own on `db`, committed when the work succeeds.
// When it returns the unit has ended (committed, or taken back with none of the work
// written), so what a screen says next comes after the commit and holds no other desk's
// lock. Failures come back led as oneStep leads them (a refusal to open, such as another
// desk saving, led only when leads.refusalsToo).
template <class Work>
auto ownUnit(QSqlDatabase db, const StepLeads& leads, Work&& work) -> std::invoke_result_t<Work, Tx&>
{
    using Outcome = std::invoke_result_t<Work, Tx&>;
    const auto led = [&](const Status& s, const QString& lead) {
        return s.isRefusal() && !leads.refusalsToo ? s : s.prefixed(lead);
    };
    Tx tx(db);
    if (!tx.ok())
        return Outcome(led(tx.status(), leads.opening));
    Outcome done = std::forward<Work>(work)(tx);
    if (!done.ok()) {
        if (tx.failedInOwnWords() || (done.isRefusal() && !leads.refusalsToo))
            return done;
        return Outcome(detail::statusOf(done).prefixed(leads.working));
    }
    if (Status kept = tx.commit(); !kept.ok())
        return Outcome(led(kept, leads.committing));
    return done;
}

// The same, the work's failures and refusals as they stand.
template <class Work>
auto oneStep(Tx& tx, Work&& work) -> std::invoke_result_t<Work, Tx&>
{
    return oneStep(tx, StepLeads{}, std::forward<Work>(work));
}

// The same, with one text before every failure and refusal.
template <class Work>
auto oneStep(Tx& tx, const QString& lead, Work&& work) -> std::invoke_result_t<Work, Tx&>
{
    return oneStep(tx, StepLeads::all(lead), std::forward<Work>(work));
}

} // namespace db
