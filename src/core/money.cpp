#include "core/money.h"
#include "core/paise.h"

#include "core/numtext.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace money {

namespace {

// Digit groups a clerk types: none, Indian (1,23,45,678) or western (12,345,678). A
// comma anywhere else ("1,2,,00", "12,00") is a slip, and reading past it would take
// another amount than the one meant.
bool groupedRightly(const QString& text)
{
    if (!text.contains(QLatin1Char(',')))
        return true;
    static const QRegularExpression grouped(QStringLiteral(
        "^\\s*[-+]?(\\d{1,2}(,\\d{2})*,\\d{3}|\\d{1,3}(,\\d{3})+)(\\.\\d*)?\\s*$"));
    return grouped.match(text).hasMatch();
}

// A typed figure is written in digits, grouping commas, one point and a sign only: an
// exponent ("1e3", "2d2"), which the stored texts' reader takes, is no figure a clerk types.
bool writtenPlain(const QString& text)
{
    for (const QChar c : text)
        if (!(c.isDigit() && c.unicode() < 128) && !c.isSpace() && c != QLatin1Char(',') && c != QLatin1Char('.')
            && c != QLatin1Char('+') && c != QLatin1Char('-'))
            return false;
    return true;
}

} // namespace

qint64 paise(double rupees)
{
    if (!std::isfinite(rupees))
        return 0;
    const double scaled = rupees * 100.0;
    // A few units in the last place lift an amount whose decimal form ends in a half
    // paisa over the binary shortfall of the multiplication; they are far below any
    // amount a clerk can type.
    const double a = std::abs(scaled);
    if (a >= 9.0e18)
        return scaled < 0 ? -9000000000000000000LL : 9000000000000000000LL;
    // From 2^52 up every double is a whole number of paise: it is taken as it stands,
    // never lifted by the nudge below (1e15 rupees stays 1e17 paise, not 64 more).
    if (a >= 4503599627370496.0)
        return static_cast<qint64>(scaled);
    // Never more than a thousandth of a paisa: where a few units in the last place come
    // to half a paisa (ten thousand crore rupees and more), they would lift a whole
    // number of paise to the next one.
    const double nudged = a + std::min(4 * (std::nextafter(a, INFINITY) - a), 1e-3);
    const qint64 whole = static_cast<qint64>(std::floor(nudged + 0.5));
    return scaled < 0 ? -whole : whole;
}

double round(double rupees) { return static_cast<double>(paise(rupees)) / 100.0; }

bool equal(double a, double b) { return paise(a) == paise(b); }

bool isZero(double rupees) { return paise(rupees) == 0; }

QString plainText(qint64 paise)
{
    const quint64 size = paise < 0 ? 0 - quint64(paise) : quint64(paise);
    QString text = QString::number(size / 100);
    if (const int fraction = int(size % 100); fraction != 0) {
        text += QLatin1Char('.');
        text += QLatin1Char(char('0' + fraction / 10));
        if (fraction % 10 != 0)
            text += QLatin1Char(char('0' + fraction % 10));
    }
    if (paise < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

bool fits(double rupees) { return std::isfinite(rupees) && std::fabs(rupees) <= MaxAmount; }

std::optional<double> typed(const QString& text)
{
    if (!writtenPlain(text))
        return std::nullopt;
    const std::optional<double> v = numtext::number(text);
    if (!v || !fits(*v) || !groupedRightly(text))
        return std::nullopt;
    return *v;
}

bool tooLarge(const QString& text)
{
    const std::optional<double> v = writtenPlain(text) ? numtext::number(text) : std::nullopt;
    return v && !fits(*v) && groupedRightly(text);
}

std::optional<double> typedPercent(const QString& text)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    return typed(t);
}

std::optional<double> typedUnsigned(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    const std::optional<double> v = typed(text);
    if (!v || *v < 0)
        return std::nullopt;
    return *v;
}

QString refusal(const QString& what, const QString& typedText)
{
    return QStringLiteral("%1 \"%2\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD").arg(what, typedText.trimmed());
}

QString belowZeroRefusal(const QString& what, const QString& typedText)
{
    return QStringLiteral("%1 CANNOT BE BELOW 0: \"%2\" WAS NOT TAKEN").arg(what, typedText.trimmed());
}

bool pastTwoDecimals(double value) { return numtext::everyDigit(value) != numtext::everyDigit(round(value)); }

QString beyondThePaisaRefusal(const QString& what, const QString& typedText)
{
    return QStringLiteral("%1 \"%2\" GOES BEYOND THE PAISA: TYPE AT MOST TWO DECIMALS").arg(what, typedText.trimmed());
}

QString pastTwoDecimalsRefusal(const QString& what, const QString& typedText)
{
    return QStringLiteral("%1 \"%2\" HAS MORE THAN TWO DECIMALS: TYPE AT MOST TWO DECIMALS").arg(what, typedText.trimmed());
}

bool hasPaise(double rupees) { return pastTwoDecimals(rupees) || paise(rupees) % 100 != 0; }

QString wholeRupeesRefusal(const QString& what, const QString& typedText)
{
    return QStringLiteral("%1 \"%2\" HAS PAISE: THE PAYMENT IS TAKEN IN WHOLE RUPEES").arg(what, typedText.trimmed());
}

QString heldInRupeesRefusal(const QString& what, const QString& typedText)
{
    return QStringLiteral("%1 \"%2\" HAS PAISE: IT IS HELD IN WHOLE RUPEES").arg(what, typedText.trimmed());
}

namespace {

// Paise to whole rupees, an exact half going to the even rupee.
qint64 wholeRupees(qint64 p)
{
    qint64 q = p / 100;
    qint64 r = p % 100;
    if (r < 0) {
        r += 100;
        --q;
    }
    if (r > 50 || (r == 50 && q % 2 != 0))
        ++q;
    return q;
}

} // namespace

Paise Paise::toWholeRupees() const { return Paise::wholeRupees(money::wholeRupees(m_paise)); }

PaiseNet billNet(Paise gross, Paise discount, Paise extra)
{
    const qint64 after = wholeRupees(gross.count() - discount.count());
    const qint64 net = wholeRupees(extra.count() + after * 100 + 10);
    const Paise exact = gross - discount + extra;
    return {Paise::wholeRupees(after), Paise::wholeRupees(net), Paise::wholeRupees(net) - exact};
}

Net billNet(double gross, double discount, double extra)
{
    const PaiseNet n = billNet(Paise::fromRupees(gross), Paise::fromRupees(discount), Paise::fromRupees(extra));
    return {n.afterDiscount.rupees(), n.net.rupees(), n.rounding.rupees()};
}

} // namespace money
