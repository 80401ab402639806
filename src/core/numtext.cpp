/*
 * Reads numbers and dates from text and writes them back in the forms that boxes, grids and labels
 * show. Reading goes through scanNumber, which val uses leniently and number strictly. The amount
 * formatters first bring the value to paise or to decimal text, then group the whole part with
 * groupIndian or in threes, and figures outside their range mostly fall back to plainNumber.
 */
#include "core/numtext.h"

#include "core/money.h"

#include <cmath>
#include <limits>

namespace numtext {


// Gathers the characters that count into a cleaned text, which is converted once at the end. The
// returned end is the index just after the last digit, or after a point that follows digits, so a
// caller can see what was left unread.
std::optional<Scanned> scanNumber(const QString& text, Reading how)
{
    QString number;
    bool digits = false, point = false, exponent = false, expDigits = false;
    int i = 0;
    int end = 0;
    auto blank = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    };
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // With BlanksAnywhere "1 234" reads as 1234; in the other readings a blank is skipped only
        // before the number starts.
        if (blank(c) && (how == Reading::BlanksAnywhere || number.isEmpty()))
            continue;
        if ((c == QLatin1Char('+') || c == QLatin1Char('-')) && number.isEmpty()) {
            number += c;
            continue;
        }
        // QChar::isDigit also accepts digits of other scripts, hence the limit to ASCII.
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
            (exponent ? expDigits : digits) = true;
            end = i + 1;
            continue;
        }
        // The comma's place is not checked, so "1,2,,00" scans as 1200; money::typed tests the
        // grouping itself. A trailing comma does not move the end, so number refuses "12,".
        if (c == QLatin1Char(',') && how == Reading::Grouped && digits && !point && !exponent)
            continue;
        if (c == QLatin1Char('.') && !point && !exponent) {
            number += c;
            point = true;
            if (digits)
                end = i + 1;
            continue;
        }
        if ((c == QLatin1Char('e') || c == QLatin1Char('E') || c == QLatin1Char('d') || c == QLatin1Char('D'))
            && digits && !exponent) {
            exponent = true;
            number += QLatin1Char('e');
            // An exponent sign may follow.
            int j = i + 1;
            while (j < text.size() && text[j] == QLatin1Char(' ') && how == Reading::BlanksAnywhere)
                ++j;
            if (j < text.size() && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
                number += text[j];
                // Moves onto the sign, so that the loop's own step goes on to the character after
                // it.
                i = j;
            }
            continue;
        }
        break;
    }
    if (!digits)
        return std::nullopt;
    // The end still stands before the letter, so val reads "12e" as 12 while number refuses it.
    if (exponent && !expDigits) {
        // "12e" reads as 12: drop the dangling exponent.
        number.truncate(number.indexOf(QLatin1Char('e')));
    }
    bool ok = false;
    const double d = number.toDouble(&ok);
    // Text such as "1e999" names no number a column can hold.
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return Scanned{d, end};
}

// Reads the number a text starts with and ignores what follows; a text without one gives 0, which
// the caller cannot tell from a typed 0.
double val(const QString& text)
{
    const auto n = scanNumber(text, Reading::BlanksAnywhere);
    return n ? n->value : 0.0;
}

std::optional<double> number(const QString& text)
{
    const auto n = scanNumber(text, Reading::Grouped);
    if (!n)
        return std::nullopt;
    // Nothing but blanks may follow the number.
    for (int i = n->end; i < text.size(); ++i)
        if (!text[i].isSpace())
            return std::nullopt;
    return n->value;
}

// In the default rounding mode an exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives
// 4.
double roundHalfEven(double value) { return std::nearbyint(value); }

std::optional<int16_t> toInt16(double value)
{
    const double r = roundHalfEven(value);
    // The range is tested after rounding: 32767.4 is taken as 32767, while 32767.5 becomes 32768
    // and is refused.
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> toInt32(double value)
{
    const double r = roundHalfEven(value);
    if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return static_cast<int32_t>(r);
}

QString singleText(float value)
{
    QString s = QString::number(static_cast<double>(value), 'g', 7);
    return s;
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as 0.3. money::pastTwoDecimals
// compares amounts through this text.
QString everyDigit(double value) { return QString::number(value, 'g', 15); }

QString percentText(double percent) { return everyDigit(percent); }

namespace {

// The amount's decimal text with at most 15 significant digits and no trailing zeros.
QString text15(double amount)
{
    // Amounts below 1 count as one whole digit, which also keeps 0 away from log10. 1234.5 has 4
    // whole digits, so it is written with 11 decimals and then trimmed back to "1234.5".
    const int wholeDigits = amount < 1 ? 1 : static_cast<int>(std::floor(std::log10(amount))) + 1;
    QString s = QString::number(amount, 'f', std::max(0, 15 - wholeDigits));
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

// Takes bare digits without a sign. The last three stay together and the rest is split into pairs
// from the right: 1234567 becomes 12,34,567.
QString groupIndian(const QString& whole)
{
    if (whole.size() <= 3)
        return whole;
    QString head = whole.left(whole.size() - 3);
    const QString tail = whole.right(3);
    QString out;
    while (head.size() > 2) {
        out = QLatin1Char(',') + head.right(2) + out;
        head.chop(2);
    }
    return head + out + QLatin1Char(',') + tail;
}

} // namespace

std::optional<QString> indComma(double amount)
{
    // Written as a negation so that NaN is refused along with amounts below 0.
    if (!(amount >= 0) || amount >= 100000000.0)
        return std::nullopt;
    const QString text = text15(amount);
    const int dot = text.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? text : text.left(dot);
    const QString fraction = dot < 0 ? QString() : text.mid(dot + 1);

    int decimals = 0;
    if (!fraction.isEmpty()) {
        // The added 0 fills up a single decimal, so "5" reads as 50 paise. A third decimal lifts
        // the paise only from 6 up: 1.005 gives 1.00 and 1.006 gives 1.01.
        decimals = (fraction.left(2) + QLatin1String("0")).left(2).toInt();
        if (fraction.size() >= 3 && fraction[2] >= QLatin1Char('6'))
            decimals += 1;
    }
    if (decimals == 100) {
        // 0.996 and the like carry into the whole rupees.
        decimals = 0;
        whole = QString::number(whole.toLongLong() + 1);
    }
    return groupIndian(whole) + QLatin1Char('.') + QStringLiteral("%1").arg(decimals, 2, 10, QLatin1Char('0'));
}

QString indianAmount(double amount)
{
    if (const auto short_ = indComma(amount))
        return *short_;
    // Below 9e15 rupees the paise stay under 9e17, which a qint64 holds.
    if (!std::isfinite(amount) || std::fabs(amount) >= 9e15)
        return plainNumber(amount);
    const qint64 paise = std::llround(std::fabs(amount) * 100);
    const QString body = groupIndian(QString::number(paise / 100)) + QLatin1Char('.')
                         + QStringLiteral("%1").arg(paise % 100, 2, 10, QLatin1Char('0'));
    // An amount that rounds to no paise loses its sign, so -0.004 shows as 0.00 and not as -0.00.
    return amount < 0 && paise != 0 ? QLatin1Char('-') + body : body;
}

// Works on whole paise throughout, so nothing is rounded here: -123456 paise gives "-1,234.56".
QString moneyText(money::Paise amount)
{
    const qint64 p = amount.count();
    const qint64 a = p < 0 ? -p : p;
    const QString body = groupIndian(QString::number(a / 100)) + QLatin1Char('.')
                         + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
    return p < 0 ? QLatin1Char('-') + body : body;
}

QString moneyText(double rupees)
{
    if (!std::isfinite(rupees) || std::fabs(rupees) >= 9e15)
        return plainNumber(rupees);
    return moneyText(money::Paise::fromRupees(rupees));
}

// A number as plain decimal text: its digits, sign and fraction, nothing grouped.
namespace {

QString trimmedPlaces(double v, int places)
{
    QString s = QString::number(v, 'f', places);
    // Zeros are trimmed only behind a point, so that a whole number such as 100 could not lose its
    // own.
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

} // namespace

QString plainNumber(double v) { return trimmedPlaces(v, 2); }

QString threePlaces(double v) { return trimmedPlaces(v, 3); }

namespace {

// The cast to qint64 needs a value within its range; gridCellText sees to that by its limit of
// 1e15.
QString groupedWhole(double whole) { return groupIndian(QString::number(static_cast<qint64>(whole))); }

} // namespace

QString gridCellText(double value, bool decimals)
{
    // Every amount a bill can hold shows in the one grouped form (99,99,99,999.99);
    // only figures past any amount are shown plain.
    if (!(value >= 0) || value >= 1e15)
        return plainNumber(value);
    // To the paisa first, so 2.999 shows as 3 and not as 2 with no fraction.
    const double paise = std::round(value * 100) / 100;
    const double whole = std::floor(paise);
    QString out = groupedWhole(whole);
    // The subtraction can leave binary noise, which the two places of plainNumber round away:
    // 1234.56 less 1234 gives "0.56". A zero fraction comes back as "0", without "0.", and is
    // cleared below.
    QString fraction = plainNumber(paise - whole);
    if (fraction.startsWith(QLatin1String("0.")))
        fraction = fraction.mid(2);
    else
        fraction.clear();
    // With decimals set 12.5 shows as 12.50, otherwise as 12.5.
    if (!fraction.isEmpty())
        return out + QLatin1Char('.') + (decimals ? fraction.leftJustified(2, QLatin1Char('0')) : fraction);
    return decimals ? out + QStringLiteral(".00") : out;
}

QString RT1C(double rate)
{
    if (!(rate >= 0) || rate >= 100000000.0)
        return plainNumber(rate);
    // Rounding by money::round first makes a decimal half go up: 1.005 shows as 1.01, where the
    // rounding in gridCellText alone would give 1.00.
    return gridCellText(money::round(rate), true);
}

QString data_qt(double qty)
{
    if (!(qty >= 0) || qty >= 100000000.0)
        return plainNumber(qty);
    // The decimals are read from the value's decimal text, as the clerk sees it, not
    // from its binary neighbour (1.055 is just below 1.055 in binary).
    const int wholeDigits = qty < 1 ? 1 : static_cast<int>(std::floor(std::log10(qty))) + 1;
    const QString t = QString::number(qty, 'f', std::max(0, 15 - wholeDigits));
    const int point = t.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? t : t.left(point);
    // Padding to three digits makes sure that a third decimal can be read below.
    const QString fraction = (point < 0 ? QString() : t.mid(point + 1)).leftJustified(3, QLatin1Char('0'));
    // Whole part and decimals are joined into one count so that a lift carries over: 2.996 gives
    // 299, then 300, shown as 3.00. As in indComma, 1.055 stays 1.05 and 1.056 gives 1.06.
    qint64 cents = whole.toLongLong() * 100 + fraction.left(2).toLongLong();
    if (fraction.at(2) >= QLatin1Char('6'))
        ++cents;
    return groupIndian(QString::number(cents / 100)) + QLatin1Char('.')
           + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// The point is written in every case, but zeros that say nothing are not: 0.5 gives ".5", 12 gives
// "12." and 0 gives a lone ".".
QString pointPattern(double value)
{
    const qint64 p = money::paise(value);
    const qint64 a = p < 0 ? -p : p;
    QString out = p < 0 ? QStringLiteral("-") : QString();
    if (a / 100 != 0)
        out += QString::number(a / 100);
    out += QLatin1Char('.');
    QString cents = QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
    while (cents.endsWith(QLatin1Char('0')))
        cents.chop(1);
    return out + cents;
}

// Keeps digits and points up to the first blank and drops commas, signs and letters: "1,234.50 Cr"
// gives "1234.50". A text that starts with a blank gives nothing, which cellValue reads as 0.
QString NUMC(const QString& cellText)
{
    QString kept;
    for (const QChar c : cellText) {
        if (c == QLatin1Char(' '))
            break;
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'))
            kept += c;
    }
    return kept;
}

double cellValue(const QString& cellText) { return val(NUMC(cellText)); }

QString lbltotText(double gridtot)
{
    // Ten crore and more go on in the pattern of the crore band: pairs, then the last three.
    if (!(gridtot >= 0) || gridtot >= 1e15)
        return plainNumber(gridtot);
    // The total is money: its paise are shown as they are, never cut off. A whole total
    // keeps the label's short form (no ".00" from one lakh up).
    const qint64 paise = money::paise(gridtot);
    const QString whole = groupIndian(QString::number(paise / 100));
    if (paise % 100 != 0)
        return whole + QStringLiteral(".%1").arg(paise % 100, 2, 10, QLatin1Char('0'));
    // The limit is one lakh rupees in paise: 99999 shows as "99,999.00", 100000 as "1,00,000".
    if (paise < 10000000)
        return whole + QStringLiteral(".00");
    return whole;
}

namespace {

// The shortest decimal text with at least `minDecimals` decimals that reads back to v.
QString exactText(double v, int minDecimals)
{
    // Tries one more decimal each time until the text reads back to the same double: with two
    // decimals at least, 0.1 gives "0.10" and 1.005 gives "1.005".
    for (int d = minDecimals; d < 17; ++d) {
        const QString s = QString::number(v, 'f', d);
        if (s.toDouble() == v)
            return s;
    }
    return QString::number(v, 'f', 17);
}

} // namespace

QString reloadText(double value, bool wholeFromLakh)
{
    if (!std::isfinite(value))
        return QString();
    // Values outside this range come back ungrouped, with only the decimals they need.
    if (value < 0 || value >= 100000000.0) {
        QString s = exactText(value, 0);
        return s;
    }
    const QString s = exactText(value, 2);
    // A point is certain to be found, because exactText was asked for two decimals at least; the
    // fraction taken below includes it.
    const int dot = s.indexOf(QLatin1Char('.'));
    const QString whole = s.left(dot);
    QString fraction = s.mid(dot);
    // Six whole digits mean one lakh or more: 150000 gives "1,50,000", while 150000.5 keeps its
    // decimals as "1,50,000.50".
    if (wholeFromLakh && whole.size() >= 6 && fraction == QLatin1String(".00"))
        fraction.clear();
    return groupIndian(whole) + fraction;
}

// Groups in threes, unlike the Indian forms above, and leaves out a zero before the point:
// 1234567.5 gives "1,234,567.50" and 0.5 gives ".50".
QString hashesText(double value)
{
    if (!std::isfinite(value))
        return plainNumber(value);
    const qint64 p = money::paise(value);
    const qint64 whole = (p < 0 ? -p : p) / 100;
    const int fraction = int((p < 0 ? -p : p) % 100);
    QString digits = whole == 0 ? QString() : QString::number(whole);
    // Going from right to left keeps the places still to come valid: 1234567 takes its commas at
    // 4, then at 1.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return (p < 0 ? QStringLiteral("-") : QString()) + digits + QLatin1Char('.')
           + QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
}

namespace {

// Day, month and four-digit year with a separator; a register shows one per bill, so
// the common years are put together directly rather than through a format pattern.
QString dayMonthYear(const QDate& date, char separator, const QString& pattern)
{
    const int year = date.year();
    // The array below has room for exactly four year digits, so other years go through the
    // pattern; an invalid date gives an empty text there.
    if (!date.isValid() || year < 1000 || year > 9999)
        return date.toString(pattern);
    const int day = date.day(), month = date.month();
    const char text[10] = {char('0' + day / 10),  char('0' + day % 10),         separator,
                           char('0' + month / 10), char('0' + month % 10),      separator,
                           char('0' + year / 1000), char('0' + year / 100 % 10), char('0' + year / 10 % 10),
                           char('0' + year % 10)};
    // The length must be passed, as the array has no terminating zero.
    return QString::fromLatin1(text, 10);
}

} // namespace

QString boxText(const QDate& date) { return dayMonthYear(date, '/', QStringLiteral("dd/MM/yyyy")); }
QString dashText(const QDate& date) { return dayMonthYear(date, '-', QStringLiteral("dd-MM-yyyy")); }
QString isoText(const QDate& date) { return date.toString(Qt::ISODate); }

// Reads by fixed places: day at 0, month at 3, year at 6. The separators are not checked and text
// after the tenth character is ignored. A blank may stand for a leading zero in day or month, but
// the year needs four characters. A date such as 31/02/2024 comes back invalid.
QDate fromBoxText(const QString& text)
{
    if (text.size() < 10)
        return {};
    bool d = false, m = false, y = false;
    const int day = text.mid(0, 2).trimmed().toInt(&d);
    const int month = text.mid(3, 2).trimmed().toInt(&m);
    const int year = text.mid(6, 4).trimmed().toInt(&y);
    if (!d || !m || !y || text.mid(6, 4).trimmed().size() != 4)
        return {};
    return QDate(year, month, day);
}

QDate fromAnyText(const QString& text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, Qt::ISODate);
    if (d.isValid())
        return d;
    d = QDate::fromString(t, QStringLiteral("dd-MM-yyyy"));
    if (d.isValid())
        return d;
    d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (d.isValid())
        return d;
    // The last pattern also takes single digits, so "5-3-2024" is 5 March; when this fails too,
    // the date returned is invalid.
    return QDate::fromString(t, QStringLiteral("d-M-yyyy"));
}

QString longTimeText(const QTime& time, const QLocale& locale)
{
    // The zone letters ("t" to "tttt") go; quoted text stays as it is.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        // The quotes themselves are kept, since toString needs them to tell literal text from
        // format letters.
        if (quoted || c != QLatin1Char('t'))
            kept += c;
    }
    // Dropping the zone letters can leave a blank behind, which simplified removes: "HH:mm:ss t"
    // becomes "HH:mm:ss".
    return locale.toString(time, kept.simplified());
}

} // namespace numtext
