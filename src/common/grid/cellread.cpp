/*
 * Turns typed text into a number or a worded refusal. read() passes the text to judged(), which
 * applies the rules of the box's kind in a fixed order and stops at the first one broken. The
 * resulting Reading can then go through takenMoney() or takenWhole(), which carry a refusal onward
 * and check the value again for the type a store takes.
 */
#include "common/grid/cellread.h"

#include "core/money.h"
#include "core/numtext.h"

#include <cmath>

namespace cellreader {

QString notAQuantity(const QString& what, const QString& text)
{
    // One arg() call fills both places in a single pass, so a percent sign and digit inside either
    // text is not mistaken for a place marker.
    return QStringLiteral("%1 \"%2\" IS NOT A QUANTITY THIS PROGRAM CAN HOLD").arg(what, text.trimmed());
}

QString cannotHold(const QString& what, const QString& text, Typed how)
{
    return how == Typed::Quantity ? notAQuantity(what, text) : money::refusal(what, text);
}

QString singleRefusal(double value, const QString& what, const QString& text)
{
    // A float keeps 24 significant bits: 16777216 survives the round trip, while 16777217 comes
    // back as 16777216 and is refused.
    if (double(float(value)) == value)
        return {};
    return QStringLiteral("%1 \"%2\" IS NOT A %1 NUMBER THIS PROGRAM CAN HOLD").arg(what, text.trimmed());
}

QString percentRefusal(double percent, const QString& what, const QString& text, Share share)
{
    // Must come first: a NaN fails both comparisons below and would otherwise be reported as above
    // 100.
    if (std::isnan(percent))
        return QStringLiteral("%1 \"%2\" IS NOT A PERCENT THIS PROGRAM CAN HOLD").arg(what, text.trimmed());
    if (percent < 0)
        return money::belowZeroRefusal(what, text);
    if (percent <= 100)
        return QString();
    return share == Share::Discount
               ? QStringLiteral("%1 \"%2\" IS ABOVE 100: A DISCOUNT TAKES AT MOST THE WHOLE TOTAL").arg(what, text.trimmed())
               : QStringLiteral("%1 \"%2\" IS NOT A PERCENT FROM 0 TO 100: IT WAS NOT TAKEN").arg(what, text.trimmed());
}

QString percentRefusal(double percent, const QString& what, Share share)
{
    return percentRefusal(percent, what, numtext::everyDigit(percent), share);
}

namespace {

// The order of the tests picks the message: in a Count box -1.5 is refused as not whole, and -1 as
// below zero. Readings built here carry no typed text; read() adds it.
Reading judged(const QString& text, const QString& what, Typed how)
{
    // Blank text gives the default Reading, 0 without a refusal, for every kind. A blank Quantity
    // therefore passes, although a typed 0 is refused further down.
    if (text.trimmed().isEmpty())
        return {};
    const bool percent = how == Typed::Percent || how == Typed::Discount || how == Typed::PercentOrAmount;
    const std::optional<double> v = percent ? money::typedPercent(text) : money::typed(text);
    // A box that holds no money says that the text is no number, not that it is no amount.
    const bool noMoney = how == Typed::Figure || how == Typed::Factor || how == Typed::Count
                         || how == Typed::Single || how == Typed::Days;
    // The first matching wording wins, so a Quantity is refused as a quantity even when the number
    // is too large, and a Days box names days only after the size has been ruled out.
    if (!v)
        return Reading(0, how == Typed::Quantity
                               ? notAQuantity(what, text)
                           : noMoney && money::tooLarge(text)
                               ? QStringLiteral("%1 \"%2\" IS TOO LARGE A NUMBER FOR THIS PROGRAM").arg(what, text.trimmed())
                           : how == Typed::Days
                               ? QStringLiteral("%1 \"%2\" IS NOT A NUMBER OF DAYS").arg(what, text.trimmed())
                           : noMoney ? QStringLiteral("%1 \"%2\" IS NOT A NUMBER").arg(what, text.trimmed())
                           // A rate or a percent is named as what it is, not as an amount.
                           : percent
                               ? QStringLiteral("%1 \"%2\" IS NOT A PERCENT THIS PROGRAM CAN HOLD").arg(what, text.trimmed())
                               : money::refusal(what, text));
    // The cast drops the fraction: 12.5 becomes 12, which differs, so it is refused; 12 is equal
    // and goes on.
    if ((how == Typed::Count || how == Typed::Single) && *v != static_cast<double>(static_cast<qint64>(*v)))
        return Reading(0, QStringLiteral("%1 \"%2\" IS NOT A WHOLE NUMBER").arg(what, text.trimmed()));
    if (how == Typed::Single)
        if (const QString why = singleRefusal(*v, what, text); !why.isEmpty())
            return Reading(0, why);
    // Runs for percents too, so a negative one is refused here before the bound of 100 is tested.
    if (how != Typed::Signed && how != Typed::Figure && *v < 0)
        return Reading(0, money::belowZeroRefusal(what, text));
    // A bill's own payment is whole rupees: paise (also a third decimal) are refused
    // with the reason, never rounded to the rupee.
    if (how == Typed::Payment && money::hasPaise(*v))
        return Reading(0, money::wholeRupeesRefusal(what, text));
    // A figure is held to two decimals (a percent and a figure or factor that is no money
    // keep every digit typed): a third is refused, never rounded away.
    if (!percent && how != Typed::Figure && how != Typed::Factor && money::pastTwoDecimals(*v))
        return Reading(0, how == Typed::Quantity || how == Typed::Days ? money::pastTwoDecimalsRefusal(what, text)
                                                  : money::beyondThePaisaRefusal(what, text));
    // An amount held in whole rupees refuses paise, never rounding them away.
    if (how == Typed::Rupees && money::hasPaise(*v))
        return Reading(0, money::heldInRupeesRefusal(what, text));
    // PercentOrAmount skips the bound, so 150 is accepted there, while a Percent or Discount box
    // refuses it, each in its own words.
    if (const QString outside = percent && how != Typed::PercentOrAmount ? percentRefusal(*v, what, text, how == Typed::Discount ? Share::Discount
                                                                                                 : Share::Percent)
                                        : QString();
        !outside.isEmpty())
        return Reading(0, outside);
    if (how == Typed::Quantity && money::isZero(*v))
        return Reading(0, QStringLiteral("%1 CANNOT BE 0: \"%2\" WAS NOT TAKEN").arg(what, text.trimmed()));
    return Reading(*v, QString());
}

} // namespace

Reading read(const QString& text, const QString& what, Typed how)
{
    Reading r = judged(text, what, how);
    r.typed = text;
    return r;
}

// The sign is cut from a copy, so "12.5%" is read as "12.5". When that copy is refused, the whole
// text is read again so that the message quotes what stands in the cell, sign included.
Reading readFigure(const QString& text, const QString& what, bool percentSign)
{
    QString t = text.trimmed();
    if (percentSign && t.endsWith(QLatin1Char('%')))
        t.chop(1);
    Reading r = read(t, what, Typed::Figure);
    if (!r.ok())
        r.refusal = read(text, what, Typed::Figure).refusal;
    r.typed = text;
    return r;
}

Result<double> writtenFigure(const QString& text, const QString& what)
{
    const Reading r = read(text, what, Typed::Figure);
    if (r.ok())
        return r.figure();
    // The prefix sets this apart from a clerk's typing error; the caller gets a refusal and no
    // figure.
    return Result<double>::refusal(QStringLiteral("PROGRAM FAULT: ") + r.refusal);
}

Taken<money::Paise> takenMoney(const Reading& r, const QString& what)
{
    if (!r.ok())
        return Taken<money::Paise>::refused(r.refusal, r.typed);
    // figure() holds a number only when the reading is ok, so this must stay below the test above.
    const double value = *r.figure();
    if (!money::fits(value))
        return Taken<money::Paise>::refused(money::refusal(what, r.typed), r.typed);
    if (money::pastTwoDecimals(value))
        return Taken<money::Paise>::refused(money::beyondThePaisaRefusal(what, r.typed), r.typed);
    return {money::Paise::fromRupees(value), {}, r.typed};
}

Taken<qint64> takenWhole(const Reading& r, const QString& what)
{
    if (!r.ok())
        return Taken<qint64>::refused(r.refusal, r.typed);
    constexpr double Largest = 1e15;
    const double value = *r.figure();
    // The size is tested first, so a figure too big for qint64 never reaches the cast. Below 1e15
    // a double holds every whole number exactly, so the comparison finds just fractions: 7.5 is
    // refused, -3 passes.
    if (std::abs(value) >= Largest || value != double(qint64(value)))
        return Taken<qint64>::refused(QStringLiteral("%1 \"%2\" IS NOT A WHOLE NUMBER").arg(what, r.typed.trimmed()),
                                      r.typed);
    return {qint64(value), {}, r.typed};
}

} // namespace cellreader
