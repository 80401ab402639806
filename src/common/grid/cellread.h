#pragma once

#include "core/paise.h"
#include "core/result.h"

#include <QString>
#include <optional>

// The one reader of a number a clerk types into a grid cell or a number box: the text
// is read exactly or refused with a message that names the text and the box, and
// nothing typed is ever turned into another number without a word. It needs no
// widget, so a document value reads its cells with the same rule the screen's cells
// and boxes refuse by (cellreader.h).
namespace cellreader {

// What a cell or a box holds.
enum class Typed {
    Unsigned, // a quantity, a rate, an amount: read whole ("1,250"), no sign
    Percent,  // a rate of tax, a share or any other percent: as Unsigned, a "%" after it
              // read, and never above 100 (percentRefusal)
    Quantity, // a line's quantity: as Unsigned, and never 0; refused as a quantity
    Signed,   // an amount either side of 0 (an adjustment, an opening balance)
    Figure,   // a figure that is no money, either side of 0 (a margin, a page length):
              // every digit typed kept
    Factor,   // a factor that is no money (units per unit): as Unsigned, every digit kept
    Payment,  // a bill's own payment, taken in whole rupees: as Unsigned, and a payment
              // with paise refused
    Rupees,   // an amount held in whole rupees (a basic pay and its half): as Unsigned,
              // and an amount with paise refused
    Count,    // a number that is no money and is whole (a year code): no sign
    Single,   // a whole number its column holds in single precision (a bed, a roll): as
              // Count, and one the column would hold as another number refused
              // (singleRefusal)
    Days,     // a count of days (worked, absent, on leave): no sign, a part of a day to
              // two decimals; refused as a number of days
    Discount, // a discount percent: as Percent, its refusal above 100 saying that a
              // discount takes at most the whole total
    PercentOrAmount, // a value a later choice makes a percent or an amount (a sundry's
                     // default, typed before its effect): as Percent, the bound of 100
                     // judged once the choice says it is a percent
};

// A text read: the number, or the message that refuses it, and the text as it was typed
// (for a message that quotes it, or a figure kept as typed). The number is had only with
// its refusal (figure()): no figure stands in for a text that did not read.
class Reading
{
public:
    Reading() = default;
    Reading(double value, QString refusal, QString typed = {})
        : refusal(std::move(refusal)), typed(std::move(typed)), m_value(value)
    {
    }
    static Reading of(double value, QString typed = {}) { return {value, {}, std::move(typed)}; }
    static Reading refused(QString why, QString typed = {}) { return {0, std::move(why), std::move(typed)}; }

    QString refusal;
    QString typed = {};
    bool ok() const { return refusal.isEmpty(); }
    // The figure read, or the refusal that kept the text from reading.
    Result<double> figure() const { return ok() ? Result<double>(m_value) : Result<double>::refusal(refusal); }
    bool operator==(const Reading&) const = default;

private:
    double m_value = 0;
};

// Reads `text` typed into the box or column `what`: blanks around it, Indian or western
// digit grouping, a sign where one belongs. An empty text reads 0. Refused: a text that
// is no number (a count of days as no number of days), a value past the largest
// amount, a sign where none belongs, more than two decimals (but in a percent, a figure
// or a factor), a quantity of 0, paise in a payment.
Reading read(const QString& text, const QString& what, Typed how = Typed::Unsigned);
// The refusal of a whole number a single-precision column would hold as another number
// (99999999999 comes back as 99999997952), naming `what` and the text; empty for one it
// holds exactly. The Single reader and the stores of such a column judge by it.
QString singleRefusal(double value, const QString& what, const QString& text);
// The refusal of a quantity that is no number or one its line cannot hold.
QString notAQuantity(const QString& what, const QString& text);
// The refusal of a figure its line cannot hold (the line's amount would pass what a bill
// holds), in the words of the box's kind: a quantity as a quantity, any other as an amount.
QString cannotHold(const QString& what, const QString& text, Typed how);
// What a percent is, for the words that refuse one above 100.
enum class Share {
    Percent,  // a tax rate, a share of a total, a rate of pay
    Discount, // a discount, which takes at most the whole total
};
// The one bound of every percent: from 0 to 100. The refusal of a percent below 0 or
// above 100, or one that is no number (`text` as typed, or the figure a store was
// handed), naming `what`; empty for one inside the bound. The reader of a Percent or a
// Discount box and every store that takes a percent (a tax rate, a discount, a share)
// judge it by this one function.
QString percentRefusal(double percent, const QString& what, const QString& text, Share share = Share::Percent);
// The same for a percent handed to a store as a number: the text it quotes is the figure
// with every digit it holds.
QString percentRefusal(double percent, const QString& what, Share share = Share::Percent);

// A figure a document's value reads from a cell its layout keeps with its sign and every
// digit (a trading line's rate, amount or sundry): read as a Figure, a "%" after it
// allowed where `percentSign`; the refusal names the text as it stands.
Reading readFigure(const QString& text, const QString& what, bool percentSign = false);

// A figure the program wrote itself (a cell a look-up or a pop-up filled, a line's held
// text) read by the rule a typed one is read by: a Figure, its sign and every digit
// kept, grouping passed over, an empty text 0. Such a text that reads no figure is the
// program's own fault, not the clerk's: the result is refused in words naming `what`
// and the text, and its caller refuses what it was working out; nothing counts it 0.
Result<double> writtenFigure(const QString& text, const QString& what);

// A figure a screen hands down to the value its store takes, in the type the value
// holds it (an amount in paise, a count or a year as a whole number), or the refusal its
// box's reader gave; the text as typed is kept for the words that quote it. A store
// refuses a figure that was refused and checks the value itself too, for a store is
// reached not only by a screen. Two are equal when they hold the same figure, however
// it was typed ("1,250" and "1250").
template <class T>
struct Taken
{
    std::optional<T> value;
    QString refusal;
    QString typed = {};

    static Taken of(T v) { return {v, {}, {}}; }
    static Taken refused(const QString& why, const QString& typedText = {}) { return {std::nullopt, why, typedText}; }
    bool ok() const { return value.has_value(); }
    bool operator==(const Taken& other) const { return value == other.value && refusal == other.refusal; }
};

// A box's reading as an amount to the paisa; a reading with a fraction of a paisa, or
// past the largest amount, is refused naming `what` and the text.
Taken<money::Paise> takenMoney(const Reading& r, const QString& what);
// A box's reading as a whole number; a reading with a fraction is refused naming `what`
// and the text.
Taken<qint64> takenWhole(const Reading& r, const QString& what);

} // namespace cellreader
