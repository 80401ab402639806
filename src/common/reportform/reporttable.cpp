/*
 * Flattens a table into plain cell lists, formats amounts through the number text helpers and
 * measures the first column for a text printout.
 */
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

QString totalText(double amount) { return numtext::moneyText(amount); }

int firstColumnWidth(const QList<QStringList>& rows)
{
    int width = 0;
    for (const QStringList& row : rows) {
        const QString text = row.value(0);
        // Only a text of no characters stops the scan: "  " counts 0 and goes on, while " Cash  "
        // counts 5.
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
