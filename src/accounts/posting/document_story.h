#pragma once

#include "common/document/docguard.h"
#include "core/result.h"
#include "db/tx.h"

#include <QDate>
#include <QString>
#include <QStringList>

// What a document's registers read: its story, one snapshot per act. A store that saves,
// cancels or deletes a document keeps, in the same unit of work, the document's lines and
// totals row as they stand after the act, under the act's day: the act in the year's
// DOC_STORY, its rows in the kind's story tables (`schema::storyKinds`), column for column
// as the document's own tables hold them, so a register reads them as plainly.
// A register of a period then reads, for each act of the period, that act's snapshot
// less the one before it: the first act is the document on its own day as it stood
// then; a later change is a row of its own marked "CHANGED" carrying by how much each
// figure moved; a cancel or delete is the act's row, the document taken off whole on the
// act's day. So a register of any day tells what the books of that day hold, while the
// document itself (its print, its reload) shows it as it stands now. A document with no
// story (stored before stories were kept, or never saved through a store) reads as it
// stands now.
namespace story {

// The base name of the year table the snapshots live in.
inline const QString StoryTable = QStringLiteral("DOC_STORY");

// The marks an act's snapshot carries (ACT); the document's first act has none.
inline const QString ChangedMark = QStringLiteral("CHANGED");
inline const QString CancelledMark = QStringLiteral("CANCELLED");
inline const QString DeletedMark = QStringLiteral("DELETED");

// A kind of document as its story is kept: the year's lines table (its base name also
// names the story's kind), its totals table, the number and date columns of the lines,
// and the condition (on the lines' own columns) a line must meet to count: a cancel
// that marks lines in place leaves no line that counts.
struct Kind
{
    QString lines;
    QString totals;
    QString number = QStringLiteral("BILL_NO");
    QString date = QStringLiteral("BILL_DT");
    QString counts = {};
    // The mark a cancel's act carries, as the kind's own lines name it.
    QString cancelledMark = CancelledMark;
    // The kind keeps its lines and totals in fixed tables (no year code); its story is
    // still the working year's.
    bool fixedTables = false;
    // The name its story's rows are kept under: the lines table's base name, a kind of
    // fixed tables told apart from the year's table of that name.
    QString name() const;
};

// The OPD bills and other charges (SALES, DSALE), the IPD bills (NFEE, FEESALE: a cancel
// marks "CANCEL").
Kind opdKind();
Kind ipdKind();
// A trading bill of these lines and totals tables (PUR and DPUR ...).
Kind tradingKind(const QString& lines, const QString& totals);
// The older purchase and sales returns (the fixed PRR and DPRR, SRR and DSRR).
Kind olderReturnKind(const QString& lines, const QString& totals);

enum class Act { Saved, Cancelled, Deleted };

// The document as it stood before a store's act, when it had rows but no story yet.
struct Before
{
    bool untold = false;
    QString lines, head; // its counted lines as a JSON array, its totals row as an object
    QDate day; // its own date
    // Its lines and totals rows as stored: a save that rewrites them unchanged but for
    // the time of day keeps their time.
    docguard::TimedRows stored;
};

// Read before a store changes a stored document. A kind whose tables keep no story
// (`schema::storyKinds`) is refused, as by `close` and `readSql`.
Result<Before> open(QSqlDatabase db, int yearCode, const Kind& kind, qint64 docNo);

// After the store's act: the document as it stands now, on the act's day (the day the
// ledger posts the act on). A document stored before its story was kept first gets its
// snapshot as it stood (`before`) on its own day, so that the act is told as a later
// one; a save that changed nothing of it leaves it without a story. A save of a new
// document is its first act, on its own date; a later save on the day of the last
// snapshot of a save replaces it, a later day's gets a snapshot of its own marked
// CHANGED; a cancel or delete always gets its own, marked with the act. A save that
// leaves the document's figures as the last snapshot holds adds nothing. A save that
// wrote every row back as it was stored but for its TIME (an unchanged re-save) puts the
// stored TIME back: the document keeps the time it was made or last changed at.
Status close(db::Tx& tx, int yearCode, const Kind& kind, qint64 docNo, const Before& before, Act act);

// What a register reads instead of a lines or totals table: a subquery giving, for the
// named columns of `table` (the kind's lines or totals table), one row per counted row
// of the documents without a story, as they stand now (`asToday`, a subquery of those
// columns followed by RID, ACT and ACTW, as the register read the table before), and
// one row per row of each act's snapshot with its figures, then one per row of the
// snapshot before it with its figures negated. Every row of an act has the act's day in
// `dateColumn`; `amounts` are the columns negated; on the rows of a later act the
// `partyColumn` is preceded by the act's mark. After the columns: RID (the order of the
// rows: an act's after its document's earlier acts), ACT (0 on the first act's rows, 1
// on a later act's) and ACTW (a later act's mark).
struct Read
{
    QString table;      // the base name of the lines or totals table
    QStringList columns; // the declared names, in the order the subquery gives them
    QString dateColumn;
    QStringList amounts;
    QString partyColumn;
    QString asToday;    // the subquery for documents without a story
    bool heads = false; // read the snapshots' totals rows, not their lines
};
// With `from` and `to` both valid only the acts of those days are read (found by the
// act's day, not by expanding every act of the year), and with `untoldToo` only the rows
// of documents without a story whose `dateColumn` falls in them: for a register whose
// every use of the subquery keeps to that period.
Result<QString> readSql(int yearCode, const Kind& kind, const Read& read, const QDate& from = {},
                        const QDate& to = {}, bool untoldToo = true);

} // namespace story
