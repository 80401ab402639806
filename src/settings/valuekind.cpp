#include "settings/valuekind.h"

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

QVariant taken(Kind kind, const QString& text)
{
    if (kind == Kind::Text)
        return text.isEmpty() ? QStringLiteral(" ") : text;
    const double n = text.isEmpty() ? 0.0 : numtext::val(text);
    switch (kind) {
    case Kind::Decimal:
        // A number a single cannot hold is not taken.
        if (!std::isfinite(n) || std::fabs(n) > std::numeric_limits<float>::max())
            return {};
        return static_cast<float>(n);
    case Kind::WholeNotNegative:
        if (n < 0)
            return 0;
        [[fallthrough]];
    case Kind::Whole:
        if (auto v = numtext::toInt16(n))
            return int(*v);
        return {};
    case Kind::Text: break;
    }
    return {};
}

} // namespace valuekind
