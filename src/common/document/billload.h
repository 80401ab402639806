#pragma once

#include "common/document/billnumber.h"
#include "core/numtext.h"
#include "core/paise.h"
#include "core/result.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// Reopening a stored bill by its number: its line rows and its one totals row read from
// the working year's tables and put into the bill's value. Each bill form configures
// the load with its tables and a map of columns to the fields of its value; the reading
// is this one.
namespace billload {

// Where a kind of bill is stored: base names of the year's tables.
struct BillTables
{
    QString lines;  // one row per bill line ("SALES")
    QString totals; // one row per bill ("DSALE"); empty when the bill has none
    QString number = QStringLiteral("BILL_NO");
    // The order the lines come back in: the line number they were stored with.
    QStringList lineOrder = {QStringLiteral("SL")};
};

// The rows of one bill as stored.
struct StoredBill
{
    QList<QSqlRecord> lines;
    std::optional<QSqlRecord> totals;
    bool found() const { return !lines.isEmpty() || totals.has_value(); }
};

// Reads every line of the bill of that number, in line order, and its totals row.
// Neither is "not found" (found() false), not a failure; a failure carries the
// database's text.
Result<StoredBill> readStoredBill(QSqlDatabase db, int yearCode, const BillTables& tables, qint64 number);

// A stored value as the box that shows it as stored takes it: its text, empty for Null.
QString storedText(const QVariant& value);

// Which column goes into which field of a value. A text field may name how the stored
// value is shown (storedText by default). A Null leaves a number 0, a text empty and a
// date invalid.
template <class Value>
struct ColumnMap
{
    struct Text
    {
        QString column;
        QString Value::*field;
        QString (*shown)(const QVariant&) = storedText;
    };
    struct Number
    {
        QString column;
        double Value::*field;
    };
    // An amount of money: the stored number to the paisa.
    struct Amount
    {
        QString column;
        money::Paise Value::*field;
    };
    struct Date
    {
        QString column;
        QDate Value::*field;
    };
    QList<Text> texts = {};
    QList<Number> numbers = {};
    QList<Amount> amounts = {};
    QList<Date> dates = {};

    void apply(const QSqlRecord& row, Value& value) const
    {
        for (const Text& t : texts)
            value.*(t.field) = t.shown(row.value(t.column));
        for (const Number& n : numbers) {
            const QVariant v = row.value(n.column);
            value.*(n.field) = v.isNull() ? 0.0 : v.toDouble();
        }
        for (const Amount& a : amounts) {
            const QVariant v = row.value(a.column);
            value.*(a.field) = v.isNull() ? money::Paise() : money::Paise::fromRupees(v.toDouble());
        }
        for (const Date& d : dates) {
            const QVariant v = row.value(d.column);
            value.*(d.field) = v.isNull() ? QDate() : numtext::fromAnyText(v.toString());
        }
    }
};

// A kind of bill's load: its tables, the header fields taken from its first line, the
// fields of each line, and the fields taken from its totals row.
template <class Bill, class Line>
struct BillLoad
{
    BillTables tables;
    ColumnMap<Bill> header;
    QList<Line> Bill::*lines;
    ColumnMap<Line> line;
    ColumnMap<Bill> totals;
};

// A loaded bill: the value, and the rows it was made from.
template <class Bill>
struct LoadedBill
{
    Bill bill;
    StoredBill rows;
    bool found() const { return rows.found(); }
    bool hasLines() const { return !rows.lines.isEmpty(); }
    bool hasTotals() const { return rows.totals.has_value(); }
};

// Reads the bill of that number and fills a fresh value: the header from its first
// line, one line per stored line (in line order, without gaps), then the totals. A
// part that is not stored leaves its fields as a fresh value has them.
template <class Bill, class Line>
Result<LoadedBill<Bill>> loadBill(QSqlDatabase db, int yearCode, const BillLoad<Bill, Line>& how, qint64 number)
{
    auto rows = readStoredBill(db, yearCode, how.tables, number);
    if (!rows)
        return rows.status();
    LoadedBill<Bill> out{Bill{}, std::move(*rows)};
    if (!out.rows.lines.isEmpty())
        how.header.apply(out.rows.lines.first(), out.bill);
    for (const QSqlRecord& r : out.rows.lines) {
        Line l{};
        how.line.apply(r, l);
        (out.bill.*(how.lines)).append(l);
    }
    if (out.rows.totals)
        how.totals.apply(*out.rows.totals, out.bill);
    return out;
}

// The document a screen shows under its number box: the number it was loaded from, or
// a new document under its proposed number. Every document screen keeps one and asks it,
// never a flag of its own:
// - after a declined reload, "... NOT FOUND", or leaving the box without Enter, the box
//   gets boxText() back;
// - SAVE hands savesOver() to the store, which replaces a stored document only under
//   the number it was loaded from (billnumber::numberAtSave);
// - DELETE and CANCEL act on actsOn() and name it; 0 means nothing is loaded, which
//   they say (nothingLoadedMessage) and change nothing;
// - a document stored as cancelled is not saved again (cancelledRefusal).
class ShownDocument
{
public:
    // A new document under the number proposed for it (its box text).
    void showNew(const QString& proposedText);
    // The stored document of that number, as its box shows it.
    // `mark` is the stored mark of the rows it was loaded from, handed to the store.
    void showLoaded(qint64 number, const QString& boxText, bool cancelled = false, QByteArray mark = {});
    // The stored document of a number that is a text (a student's admission number,
    // "A1"), as its box shows it. Its own store replaces it under that text: savesOver()
    // and actsOn() carry whole numbers only and stay 0.
    void showLoadedText(const QString& boxText);

    bool isLoaded() const { return m_loaded > 0 || m_loadedText; }
    qint64 loaded() const { return m_loaded; }
    bool isCancelled() const { return m_cancelled; }
    // What the number box shows for the document on the screen.
    QString boxText() const { return m_boxText; }
    // True when the box text names the document on the screen: leaving it so loads
    // nothing.
    bool names(const QString& boxText) const;
    billnumber::LoadedFrom savesOver() const { return billnumber::LoadedFrom(m_loaded, m_mark); }
    qint64 actsOn() const { return m_loaded; }

private:
    qint64 m_loaded = 0;
    bool m_loadedText = false;
    bool m_cancelled = false;
    QString m_boxText;
    QByteArray m_mark;
};

// The message of DELETE or CANCEL when no stored document is on the screen; `what`
// names the kind ("BILL", "VOUCHER").
QString nothingLoadedMessage(const QString& what);
// The trading bills' question before a stored bill replaces unsaved changes on the
// screen, %1 the number.
inline const QString LoadOverUnsaved = QStringLiteral("THE BILL ON THE SCREEN IS NOT SAVED. LOAD BILL NO %1 IN ITS PLACE?");
// The message of a SAVE refused because the document is stored as cancelled.
QString cancelledRefusal(const QString& what, qint64 number);

// The document number that a number box or a grid cell holds: its whole text read as a
// typed figure is (blanks around it, digits grouped rightly: "3,250" is 3250), a whole
// number from 1 up; 0 (nothing to load) for any other text ("12abc", "3,25", "2.5",
// "0", "1e3"), never the digits it begins with.
qint64 billNumberOf(const QString& text);
// True for a text that begins with a digit, blanks before it passed over: one the clerk
// typed as a number, which a number box that reads it as none refuses in words ("12abc",
// "3,25"); a text that begins otherwise ("abc", "") is no number typed.
bool beginsAsANumber(const QString& text);
// A document's number box as its save takes it, read as billNumberOf reads it; 0, which
// every store refuses, for a text that names no number.
qint64 typedNumber(const QString& text);

} // namespace billload
