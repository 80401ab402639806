#pragma once

#include <QString>

#include <algorithm>

namespace padding {

// `n` blanks, none for a count below one: the fixed-width prints pad their columns so.
inline QString blanks(qsizetype n) { return QString(std::max<qsizetype>(0, n), QLatin1Char(' ')); }

} // namespace padding
