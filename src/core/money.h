#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Money is a double of rupees; these compare and round it to the paisa, the smallest
// amount a bill or a ledger holds.
namespace money {

// The amount in whole paise, half a paisa going away from zero. The decimal amount is
// meant, not its binary neighbour: 1.005 gives 101 paise, though 1.005 * 100 is just
// below 100.5 in binary.
qint64 paise(double rupees);
// The amount rounded to the paisa.
double round(double rupees);
// Equal to the paisa.
bool equal(double a, double b);
bool isZero(double rupees);
// An amount in paise as a plain number, as few decimals as it needs: 10000 is "100",
// 1250 "12.5", 5 "0.05", -300 "-3".
QString plainText(qint64 paise);

// The largest amount, either sign, that a document, a line or a payment may hold: ten
// lakh crore rupees. Beyond it an amount is refused with a message before anything is
// compared or stored, never clamped (the paise of larger amounts no longer compare).
constexpr double MaxAmount = 1e12;
bool fits(double rupees);
// A typed amount read whole: blanks around it, Indian or western digit grouping
// ("1,50,000" is 150000), a sign, one point. Nothing for any other text (an exponent:
// "1e3" is no amount), and nothing for an amount that does not fit; the caller refuses it with a message naming the text.
std::optional<double> typed(const QString& text);
// True for a text `typed` refuses only because its number does not fit: written as a
// number, but beyond MaxAmount.
bool tooLarge(const QString& text);
// The message that refuses an amount: `what` names the box or line ("PAYMENT").
QString refusal(const QString& what, const QString& typedText);
// A typed percent: an amount as `typed` reads it, a "%" after it allowed ("5%", "2.5 %").
std::optional<double> typedPercent(const QString& text);
// A typed amount where a sign does not belong (a quantity, a rate, a payment, a line's
// amount): an empty box reads 0; a text that is no amount, does not fit or is below 0
// reads nothing, and the caller refuses it with `refusal`.
std::optional<double> typedUnsigned(const QString& text);
// The message that refuses an amount below 0 where only 0 and more belong.
QString belowZeroRefusal(const QString& what, const QString& typedText);
// A figure with more decimals than the two the program holds (the paisa; a quantity to
// two places): 0.125 and 1e-3, not 1.15 or 12.5. Its refusals name the box and the text:
// an amount's says it goes beyond the paisa.
bool pastTwoDecimals(double value);
QString beyondThePaisaRefusal(const QString& what, const QString& typedText);
QString pastTwoDecimalsRefusal(const QString& what, const QString& typedText);
// A bill takes its own payment in whole rupees, against its whole-rupee net (what
// receipts and vouchers pay on it later is kept to the paisa): a typed payment with
// paise is refused naming the box and the text, never rounded to a rupee without a word.
bool hasPaise(double rupees);
QString wholeRupeesRefusal(const QString& what, const QString& typedText);
// An amount held in whole rupees (an employee's basic and its half) is refused with paise
// in the same way, never rounded to the rupee.
QString heldInRupeesRefusal(const QString& what, const QString& typedText);

// A bill's net amount in whole rupees, worked out exactly in paise: the gross less the
// discount is rounded to whole rupees, then the extra amount and a tenth of a rupee
// are added and the sum rounded again, an exact half going to the even neighbour each
// time (an extra amount of 0.40 on 900 gives 900; 0.39 gives 900; 0.50 gives 901).
struct Net
{
    double afterDiscount = 0; // whole rupees
    double net = 0;           // whole rupees
    // What the roundings added to gross - discount + extra (below 0: took off).
    double rounding = 0;
};
Net billNet(double gross, double discount, double extra);

} // namespace money
