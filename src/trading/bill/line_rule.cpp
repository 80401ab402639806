#include "trading/bill/line_rule.h"

#include "core/numtext.h"

namespace trading {

bool isLine(LineRule rule, const ItemRow& row)
{
    if (rule == LineRule::Described)
        return row.described();
    // Each cell by the number its text begins with: a grouped amount ("1,250.00") reads
    // above 0 by its first digits, a negative one does not.
    return numtext::val(row.cell[Igst]) > 0 || numtext::val(row.cell[Amount]) > 0;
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
