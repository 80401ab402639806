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
    WholeNotNegative, // as Whole, a negative number giving 0
    Text,
};

// The box text for a field value: a Decimal as its shortest text (0.5, 10), a whole
// number as its digits, a text as stored.
QString shown(Kind kind, const QVariant& value);

// The value a box gives back, or an invalid QVariant when the field keeps its earlier
// value. A blank box gives 0 (a single space " " for Text). Otherwise a number is the
// one the text begins with (blanks inside skipped, "12abc" gives 12, "abc" gives 0); a
// whole number is rounded half to even (2.5 gives 2, 3.5 gives 4) and one outside
// -32768..32767 is not taken. Text is taken exactly as typed.
QVariant taken(Kind kind, const QString& text);

} // namespace valuekind
