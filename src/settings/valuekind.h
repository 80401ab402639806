#pragma once

#include <QString>
#include <QVariant>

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

} // namespace valuekind
