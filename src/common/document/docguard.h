#pragma once

#include "common/document/billnumber.h"
#include "core/paise.h"
#include "core/result.h"
#include "db/sql.h"
#include "db/tx.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>

// What every document store checks inside its unit of work before it writes, whatever
// its screen checked: the stored document it replaces is still the one the screen
// loaded (not cancelled, not gone, not changed at another desk in between), the date
// lies in the working year, every figure within the one limit (money::MaxAmount). A
// store describes its document once (a Kind) and calls checkSave first; a refusal names
// the document and what happened, and nothing is written.
namespace docguard {

// One table holding rows of the document: those whose number column holds its number
// (and that match `where`, where the table holds other series too).
struct Part
{
    db::TableRef table;
    QString numberColumn = QStringLiteral("BILL_NO");
    db::Where where = {};
};

// A kind of document as its store keeps it.
struct Kind
{
    QString what;      // named in the refusals: "OPD BILL", "PAYMENT VOUCHER"
    QList<Part> parts; // the tables of its own rows (lines, totals); the LEDGER is not one
    // The column whose text, beginning with CANCEL, marks a row of a cancelled document
    // (in any part that has the column); empty when the kind is never cancelled.
    QString cancelColumn = {};
};

// The stored mark of a document: a digest of its own rows (every part, every column),
// the same whatever order the rows come back in; empty when no row is stored. A screen
// takes it when it loads the document and hands it to the store with the number
// (billnumber::LoadedFrom).
Result<QByteArray> storedMark(QSqlDatabase db, const Kind& kind, qint64 number);
// The same for a kind numbered by a text (an admission's IPD number), matched as text.
Result<QByteArray> storedMark(QSqlDatabase db, const Kind& kind, const QString& number);

// The refusals, each naming the document.
QString goneRefusal(const QString& what, qint64 number);
QString changedRefusal(const QString& what, qint64 number);
QString goneRefusal(const QString& what, const QString& number);
QString changedRefusal(const QString& what, const QString& number);
QString dateRefusal(const QString& what, const QDate& date, const QDate& start, const QDate& end);
QString limitRefusal(const QString& what, money::Paise amount);
QString limitRefusal(const QString& what, double figure);
// The one limit where a document's total grows: the refusal of a change typed at `where`
// ("LINE 2") that takes the total past it; empty when the total fits.
QString totalRefusal(const QString& where, money::Paise total);
// The same for a total worked out as a figure, which past the limit need not fit in paise.
QString totalRefusal(const QString& where, double total);

// The stored document that `loaded` names, checked before it is replaced: refused when
// no row of it is stored any more, when it is stored as cancelled, or when the caller
// handed the mark of what it loaded and the stored rows no longer give it. A new
// document (none loaded) passes.
Status checkReplaced(db::Tx& tx, const Kind& kind, billnumber::LoadedFrom loaded);
// The same for a document numbered by a text, loaded from storage under `number` with
// that mark (empty when the caller took none).
Status checkReplaced(db::Tx& tx, const Kind& kind, const QString& number, const QByteArray& mark);

// A document's rows as stored before a save writes them again: every column of each
// part that keeps a time of day (TIME). Read before the save.
struct TimedRows
{
    QList<QList<QSqlRecord>> parts; // one list per part of the kind, empty without TIME
};
Result<TimedRows> timedRows(QSqlDatabase db, const Kind& kind, qint64 number);
// After the save, in its unit of work: when every part's rows came back as they were
// stored but for their TIME (an unchanged re-save), each part's rows get back the one
// TIME they were stored with, so the document keeps the time it was made or last changed
// at. Any other difference (a figure, a line, a name) keeps the new time.
Status keepTimeWhenUnchanged(db::Tx& tx, const Kind& kind, qint64 number, const TimedRows& before);

// The working year's first and last day as the year's record (FFYR) keeps them; both
// invalid when the database holds no record of the year.
struct YearPeriod
{
    QDate start, end;
    bool known() const { return start.isValid() && end.isValid(); }
    // Whether a valid date lies in the year, both ends included; every date does while
    // the year is not known.
    bool holds(const QDate& date) const { return !known() || (date >= start && date <= end); }
};
// The refusal of a date box's date outside the working year, said at the box before the
// store would refuse it: "DATE 15/04/2027 IS OUTSIDE THE WORKING YEAR 01/04/2025 TO
// 31/03/2026"; empty for a date the year holds, one that is no date (the box's own check
// says so) and a year not known; a failing read carries the database's text.
Result<QString> boxDateOutsideYear(QSqlDatabase db, int yearCode, const QDate& date);
Result<YearPeriod> yearPeriod(QSqlDatabase db, int yearCode);
// A year that has ended is closed: every day of it is. An act made after its last day on
// a document of the year (a change that moves a figure, a cancel, a delete, the refund
// they make) would have to post on one of its closed days, so it is refused, with nothing
// written, in words that name the year's end and the year to use:
// "2026-27 ENDED ON 31/03/2027: ITS BILLS, RECEIPTS AND VOUCHERS CAN NO LONGER BE CHANGED,
// CANCELLED OR DELETED. POST THE CHANGE IN 2027-28". A new document the clerk dates in the
// year himself is his own late entry and stays his to make.
QString yearEndedRefusal(const YearPeriod& year);
// Refused in those words when today is past the end of the year of that code (where the
// database records its days); the reason RefusedClosedYear.
constexpr int RefusedClosedYear = 92;
Status checkYearOpen(QSqlDatabase db, int yearCode);
// The day an act on a stored document made now posts on: today, the year's first day for
// a year not yet begun, and never before `notBefore` (the document's own latest day).
// Refused as checkYearOpen refuses for a year already over.
Result<QDate> actDay(QSqlDatabase db, int yearCode, const QDate& notBefore);
// How a question or a message names the day an act posts on: "TODAY", or "ON 01/04/2027"
// for any other day.
QString postsOn(const QDate& day);
// The reason of every refusal of a document's date, this check's and the stores' own: the
// document flow puts the keyboard back in the screen's date box for it.
constexpr int RefusedDocumentDate = 90;
// Refused when the date is not a date, or lies outside the year of that code (where the
// database records the year), with the reason RefusedDocumentDate.
Status checkDate(db::Tx& tx, int yearCode, const QString& what, const QDate& date);
// Refused when an amount of money (a rate, a line's amount, a total, a payment) lies
// beyond money::MaxAmount either side.
Status checkFigures(const QString& what, const QList<money::Paise>& amounts);
// The reason of the refusal of a net amount below 0: the screens put the keyboard back
// in their discount box for it.
constexpr int RefusedNetBelowZero = 91;
inline const QString NetBelowZero = QStringLiteral("NET AMOUNT CANNOT BE LESS THAN ZERO");
// Refused, with the reason RefusedNetBelowZero, when a document's net amount is below 0
// (a discount above what its lines add up to): its postings would give away more than
// its income and leave the party owed money it never paid.
Status checkNet(money::Paise net);
// Refused when a figure that is no money (a quantity, a percentage) is not a number or
// lies beyond the same limit: its column holds a double, and the limit keeps it one that
// every figure worked out from it can hold.
Status checkQuantities(const QString& what, const QList<double>& quantities);

// How a store judges a line's amount against its quantity and rate.
enum class LineAmount {
    QtyTimesRate, // the amount is the quantity at the rate, to the paisa, at every rate (0 too)
    AsTyped,      // the amount box is the clerk's own (the IPD bill's): only its sign is judged
};
// The refusal of one line of a document as a store is handed it, by the rules its grid
// or boxes read with, whoever built the line: a quantity, a rate or an amount below 0, a
// quantity past two decimals or past what a line holds, and (QtyTimesRate) an amount that
// is not its quantity at its rate ("LINE 1: THE AMOUNT 10.00 IS NOT 2 x 50.25 = 100.50").
// `where` names the line ("LINE 1"), `qtyName` its quantity box; empty for a line that holds.
QString lineRefusal(const QString& where, double qty, money::Paise rate, money::Paise amount,
                    LineAmount how = LineAmount::QtyTimesRate, const QString& qtyName = QStringLiteral("QTY."));

// The three together, as a save runs them: the stored document, the date, the figures.
// The document stores run these before they write (most through checkSave, a few the
// parts apart). Every user may save a document; the destructive steps (cancel, delete,
// clear) check the signed-in user's right in their own stores (users/rights).
Status checkSave(db::Tx& tx, int yearCode, const Kind& kind, billnumber::LoadedFrom loaded, const QDate& date,
                 const QList<money::Paise>& amounts);

} // namespace docguard
