#include "common/reportform/reporttable.h"

#include "core/numtext.h"

#include <cmath>

namespace reporttable {

QList<QStringList> Table::cells() const
{
    QList<QStringList> out;
    out.reserve(rows.size());
    for (const Row& r : rows)
        out << r.cells;
    return out;
}

QString amountText(double amount) { return numtext::indianAmount(amount); }

QString totalText(double amount)
{
    const QString t = numtext::hashesText(amount);
    if (t.startsWith(QLatin1Char('.')))
        return QLatin1Char('0') + t;
    if (t.startsWith(QLatin1String("-.")))
        return QStringLiteral("-0") + t.mid(1);
    return t;
}

int firstColumnWidth(const QList<QStringList>& rows)
{
    int width = 0;
    for (const QStringList& row : rows) {
        const QString text = row.value(0);
        if (text.isEmpty())
            break;
        qsizetype n = text.size();
        while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
            --n;
        width = std::max(width, int(n));
    }
    return width;
}

} // namespace reporttable
