#pragma once

#include "core/result.h"
#include "db/sql.h"
#include "db/tx.h"

#include <QByteArray>
#include <utility>

// The number of a numbered document (bill, receipt, voucher, admission, master code):
// one more than the highest number its series holds. One function serves every form;
// a form names its series, and takes the number inside the save that stores the
// document, so two workstations never store two documents under one number.
namespace billnumber {

// Where a document's numbers are kept: a table (a year's or a fixed one), its number
// column and, where one table holds two series, the rows of this one.
struct Series
{
    db::TableRef table;
    QString column = QStringLiteral("BILL_NO");
    db::Where where = {};
};
// The series of a year's table ("SALES", "NFEE", "RECEIVE", "PAYMENT", ...).
Series yearSeries(int yearCode, const QString& base, const QString& column = QStringLiteral("BILL_NO"));
// The series of a fixed table ("kot", "EMPMAST", ...).
Series fixedSeries(const QString& table, const QString& column);

// A deleted document's number is never given out again: its delete retires the number
// in its series, in the delete's unit of work. The next number of a series is one more
// than the highest it holds or has retired, and a new document never takes a retired
// number. A series is known by its table and number column (its rows filter aside).
Status retire(db::Tx& tx, const Series& series, qint64 number);
// Whether the number is retired in the series.
Result<bool> isRetired(QSqlDatabase db, const Series& series, qint64 number);
// One more than the highest number the series holds or has retired (1 for none).
Result<qint64> next(db::Tx& tx, const Series& series);

// The number the screen proposes: `handedOver` when another screen handed one over for
// this form (not 0), else one more than the highest stored number (1 for none).
// Numbers are not capped at 32767: the number columns hold larger ones.
Result<qint64> BILLGEON(db::Tx& tx, const Series& series, qint64 handedOver = 0);

// The stored document a save replaces: the number the screen loaded it from, or none
// (0) for a new document. Only the number a document was loaded from is ever replaced,
// whatever the number box shows by then; a flag cannot say which document that is.
//
// It may carry the stored mark of what the screen loaded (docguard::storedMark): the
// store then replaces the document only while its stored rows still give that mark, so
// a change made at another desk in between is never written over.
class LoadedFrom
{
public:
    LoadedFrom() = default;
    explicit LoadedFrom(qint64 number, QByteArray mark = {})
        : m_number(number > 0 ? number : 0), m_mark(m_number > 0 ? std::move(mark) : QByteArray())
    {
    }
    static LoadedFrom newDocument() { return LoadedFrom(); }
    qint64 number() const { return m_number; }
    bool any() const { return m_number > 0; }
    // The mark of the rows the screen loaded; empty when the caller took none.
    const QByteArray& mark() const { return m_mark; }

private:
    qint64 m_number = 0;
    QByteArray m_mark;
};

// The number a document is stored under. A document loaded from storage keeps the
// number it was loaded from (its save replaces it). A new one keeps the proposed number
// while no stored document has it; when one has (a stale proposal, another workstation
// saved first, a number handed over for another form), it takes the next free number,
// so a new document never replaces a stored one. The screen shows the number returned.
Result<qint64> numberAtSave(db::Tx& tx, const Series& series, qint64 proposed, LoadedFrom loaded);

// Series whose number column holds text (the IPD number, typed freely). A stored number
// counts by the number its text begins with ("12B" counts as 12, "A7" as 0), and the
// next number is one more than the highest, a stored fraction carrying into it (12.5
// gives 13.5); "1" for none.
Result<QString> nextTextNumber(QSqlDatabase db, const Series& series);
// The text number a document is stored under, by the rule of numberAtSave: a new
// document whose number a stored one has (the same text) takes nextTextNumber.
Result<QString> textNumberAtSave(db::Tx& tx, const Series& series, const QString& proposed, bool loadedFromStorage);

} // namespace billnumber
