/*
 * Turns a setting's value into box text and back again, keeping no state of its own. Going out,
 * the kind alone picks the format. Coming back, number takes a figure its caller has already read,
 * while ranged reads the typed text itself and checks it against the column's limits. Both answer
 * with a Taken holding either a value or a refusal, so a caller tests ok() before using the value.
 */
#include "settings/valuekind.h"

#include "common/document/bodylines.h"
#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"

#include <cmath>
#include <limits>

namespace valuekind {

QString shown(Kind kind, const QVariant& value)
{
    switch (kind) {
    case Kind::Decimal: return numtext::singleText(value.toFloat());
    case Kind::Whole:
    case Kind::WholeNotNegative: return QString::number(value.toInt());
    case Kind::Text: return value.toString();
    }
    return {};
}

Taken text(const QString& typed) { return {typed.isEmpty() ? QStringLiteral(" ") : typed, {}}; }

Taken number(Kind kind, double value, const QString& what, const QString& typed)
{
    switch (kind) {
    case Kind::Decimal:
        // NaN compares false with everything, so isfinite must catch it; the size check keeps the
        // cast below from overflowing a float, as 1e39 would.
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
            return {{}, money::refusal(what, typed)};
        return {static_cast<float>(value), {}};
    case Kind::WholeNotNegative:
        // Settles the sign alone: -3 is refused as below zero, while 2.5 falls through to the
        // whole-number check.
        if (value < 0)
            return {{}, money::belowZeroRefusal(what, typed)};
        [[fallthrough]];
    case Kind::Whole:
        if (value != std::trunc(value) || !numtext::toInt16(value))
            return {{}, QStringLiteral("%1 \"%2\" IS NOT A WHOLE NUMBER FROM -32768 TO 32767")
                            .arg(what, typed.trimmed())};
        return {int(*numtext::toInt16(value)), {}};
    case Kind::Text: return text(typed);
    }
    return {};
}

std::optional<Range> rangeOf(const QString& column)
{
    if (column.compare(QLatin1String("DTCU"), Qt::CaseInsensitive) == 0)
        return Range{0, MaxBodyLines};
    // Stored for the service desk; a switch is on above 0.
    for (const char* c : {"D_REMI", "D_REMI_AUTO", "D_DISCH_LK", "D_MREC_LK", "D_DISCH_DET_SHOW"})
        if (column.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return Range{0, 32767};
    return std::nullopt;
}

QString emptyRefusal(const QString& what) { return QStringLiteral("%1 IS EMPTY: TYPE ITS NUMBER (0 FOR NONE)").arg(what); }

// A page's line count is one setting on two screens: an emptied box is no count on
// either (0 is typed as 0), whatever the screen's other blank boxes read.
bool emptyRefused(const QString& column) { return column.compare(QLatin1String("DTCU"), Qt::CaseInsensitive) == 0; }

Taken ranged(const QString& column, const QString& typed, const QString& what)
{
    // Must come before the read, which gives 0 for a blank text and would let an emptied line
    // count through as 0.
    if (emptyRefused(column) && typed.trimmed().isEmpty())
        return {{}, emptyRefusal(what)};
    const Range range = rangeOf(column).value_or(Range{-32768, 32767});
    const cellreader::Reading r = cellreader::read(typed, what, cellreader::Typed::Figure);
    // For D_REMI, 12.5 fails the trunc test and -1 the low limit, while both ends, 0 and 32767,
    // pass.
    if (r.ok() && *r.figure() == std::trunc(*r.figure()) && *r.figure() >= range.low && *r.figure() <= range.high)
        return {int(*r.figure()), {}};
    return {{}, QStringLiteral("%1 MUST BE A WHOLE NUMBER FROM %2 TO %3: \"%4\" WAS NOT TAKEN")
                    .arg(what)
                    .arg(range.low)
                    .arg(range.high)
                    .arg(typed.trimmed())};
}

} // namespace valuekind
