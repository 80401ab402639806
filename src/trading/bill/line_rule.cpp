#include "trading/bill/line_rule.h"

#include "core/money.h"

namespace trading {

namespace {

// A tax rate cell counts when it reads above 0, an amount cell when it reads other than
// 0; either when it holds a text that is no number: that line is read and refused
// naming the cell (an amount below 0 too), never left out unseen.
bool counts(const QString& cell, bool anyButZero)
{
    if (cell.trimmed().isEmpty())
        return false;
    const std::optional<double> v = money::typedPercent(cell);
    return !v || *v > 0 || (anyButZero && *v != 0);
}

} // namespace

bool isLine(LineRule rule, const ItemRow& row)
{
    if (rule == LineRule::Described)
        return row.described();
    return counts(row.cell[Igst], false) || counts(row.cell[Amount], true);
}

std::vector<int> lineRows(LineRule rule, const std::vector<ItemRow>& rows)
{
    std::vector<int> out;
    for (size_t r = 0; r < rows.size(); ++r)
        if (isLine(rule, rows[r]))
            out.push_back(int(r) + 1);
    return out;
}

} // namespace trading
