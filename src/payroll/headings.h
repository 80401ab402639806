#pragma once

#include <QHash>
#include <QString>
#include <initializer_list>
#include <utility>

// The payroll grids' headings in the clerk's words: each field and its heading.
namespace payroll {

inline QHash<QString, QString> headings(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    QHash<QString, QString> out;
    for (const auto& [field, heading] : pairs)
        out.insert(QLatin1String(field), QLatin1String(heading));
    return out;
}

} // namespace payroll
