/*
 * Turns a screen's value into the form its column stores, or refuses it with a message that names
 * the column. convert() chooses by the column's type and hands date text to dateFromText() and
 * whole numbers to whole(). A Null passes through every column type unchanged.
 */
#include "db/rows.h"

#include "core/numtext.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace rows {

namespace {

// The fallback of 0 is reached for blank text only, because convert() has already refused other
// text that does not read as a number.
double numberFromText(const QString& text) { return numtext::number(text).value_or(0.0); }

QVariant dateFromText(const QString& text)
{
    const QString t = text.trimmed();
    // Blank text becomes a Null of text type, so an emptied date field is stored as no date.
    if (t.isEmpty())
        return QVariant(QMetaType(QMetaType::QString));
    static const QRegularExpression dmy(QStringLiteral("^(\\d{1,2})[-/.](\\d{1,2})[-/.](\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    auto m = dmy.match(t);
    if (m.hasMatch()) {
        const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        // The day comes first: "5/4/2025" gives "2025-04-05". A day that does not exist, such as
        // "31-02-2025", fails isValid() and is kept as typed.
        if (d.isValid())
            return d.toString(Qt::ISODate);
    }
    if (iso.match(t).hasMatch())
        return t;
    // Not a date: stored as given so nothing is lost.
    return t;
}

Result<QVariant> whole(double d, const schema::Column& column)
{
    std::optional<qint64> n;
    if (column.type == schema::Type::Integer) {
        if (const auto v = numtext::toInt16(d))
            n = *v;
    } else if (column.type == schema::Type::Wide) {
        // Far beyond the largest amount a bill holds, still exact in a double.
        const double r = numtext::roundHalfEven(d);
        // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The limit is 2 to the
        // power 53, up to which a double holds every whole number.
        if (std::abs(r) <= 9007199254740992.0)
            n = qint64(r);
    } else if (const auto v = numtext::toInt32(d)) {
        n = *v;
    }
    if (!n)
        return Result<QVariant>::failure(QStringLiteral("%1 does not fit the whole-number column %2")
                                             .arg(QString::number(d, 'g', 17), column.name));
    return QVariant(*n);
}

} // namespace

Result<QVariant> convert(const QVariant& value, const schema::Column& column)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    using schema::Type;
    const int id = value.metaType().id();
    const bool isText = id == QMetaType::QString;
    switch (column.type) {
    case Type::Text:
    case Type::Memo:
        // A date bound for a text column is written day first, unlike the ISO form of a date
        // column, which sorts by time.
        if (id == QMetaType::QDate)
            return QVariant(value.toDate().toString(QStringLiteral("dd-MM-yyyy")));
        return QVariant(value.toString());
    case Type::Date:
        if (id == QMetaType::QDate)
            return QVariant(value.toDate().toString(Qt::ISODate));
        // The time of day is dropped here.
        if (id == QMetaType::QDateTime)
            return QVariant(value.toDateTime().date().toString(Qt::ISODate));
        return dateFromText(value.toString());
    case Type::Integer:
    case Type::Long:
    case Type::Wide:
    case Type::Number:
    case Type::Single:
    case Type::Double: {
        if (isText) {
            const QString text = value.toString();
            // Blank text is let through and becomes 0 below; "12x" stops here.
            if (!text.trimmed().isEmpty() && !numtext::number(text))
                return Result<QVariant>::failure(
                    QStringLiteral("the text \"%1\" is not a number for the column %2").arg(text, column.name));
        }
        const double d = isText ? numberFromText(value.toString()) : value.toDouble();
        // Infinity and NaN are caught before whole(), so the rounding there sees finite numbers
        // only.
        if (!std::isfinite(d))
            return Result<QVariant>::failure(QStringLiteral("%1 is not a number for the column %2")
                                                 .arg(value.toString(), column.name));
        if (column.type == Type::Integer || column.type == Type::Long || column.type == Type::Wide)
            return whole(d, column);
        return QVariant(d);
    }
    }
    return value;
}

} // namespace rows
