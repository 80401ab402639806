#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// How a settings box shows its value and how a save takes the box back, by the kind of
// the setting. One rule for every box of the configuration screen.
namespace valuekind {

enum class Kind {
    // A single-precision number: only for a page-layout figure (a margin, the body
    // lines), where seven digits are more than a page can use and the settings row
    // holds it as a single. Never for a percent or an amount: those are doubles, shown
    // with every digit they hold.
    Decimal,
    Whole,            // 16-bit whole number
    WholeNotNegative, // as Whole, never below 0
    Text,
};

// The box text for a field value: a Decimal as its shortest text (0.5, 10), a whole
// number as its digits, a text as stored.
QString shown(Kind kind, const QVariant& value);

// A box taken back: its value, or the message that refuses it.
struct Taken
{
    QVariant value;
    QString refusal;
    bool ok() const { return refusal.isEmpty(); }
};

// A text box: taken exactly as typed, a blank box as a single space " ".
Taken text(const QString& typed);

// A number box, the number read from `typed` by the one cell reader (a blank box reads
// 0): a Decimal as a single; a whole number only when it is whole and within
// -32768..32767, and for WholeNotNegative not below 0. Anything else is refused naming
// the box `what` and the text; nothing is rounded or clamped.
Taken number(Kind kind, double value, const QString& what, const QString& typed);

// The whole numbers a setting that counts or switches may hold.
struct Range
{
    int low;
    int high;
};
// The range of a settings column narrower than a whole number's: a page's line count
// (DTCU, no more lines than a body holds), the service panel's reminders and switches
// (0 or more); none for any other column.
std::optional<Range> rangeOf(const QString& column);
// The refusal of an emptied figure box that reads no value, naming the box `what`.
QString emptyRefusal(const QString& what);
// True for a column whose emptied box is refused on every screen that holds it, never
// read as 0: a page's line count (DTCU).
bool emptyRefused(const QString& column);
// `typed` read as the figure of `column`, which has a range: a whole number within it
// (a blank text reads 0, but emptyRefused's columns refuse it with emptyRefusal), or the refusal naming the box `what` and the text. The one
// check of such a figure: its box at Enter, its screen's UPDATE and the store read it
// so.
Taken ranged(const QString& column, const QString& typed, const QString& what);

} // namespace valuekind
