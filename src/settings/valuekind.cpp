#include "settings/valuekind.h"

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
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
            return {{}, money::refusal(what, typed)};
        return {static_cast<float>(value), {}};
    case Kind::WholeNotNegative:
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

} // namespace valuekind
