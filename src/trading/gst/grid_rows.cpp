#include "trading/gst/grid_rows.h"

namespace trading {

namespace {

// Moves the rows below `row` up to the first empty one, then blanks the row left over.
// `filled` says whether a row holds a line; `keep` carries what stays with the row.
template<typename Row, typename Filled, typename Keep>
void deleteRow(std::vector<Row>& rows, int row, Filled filled, Keep keep)
{
    const int n = int(rows.size());
    if (row < 1 || row > n)
        return;
    int last = row;
    for (int s = row + 1; s <= n && filled(rows[size_t(s - 1)]); ++s) {
        Row moved = rows[size_t(s - 1)];
        keep(moved, rows[size_t(s - 2)]);
        rows[size_t(s - 2)] = moved;
        last = s;
    }
    Row blank;
    keep(blank, rows[size_t(last - 1)]);
    rows[size_t(last - 1)] = blank;
}

} // namespace

void ROWDEL(std::vector<ItemRow>& rows, int row)
{
    // A moved line keeps its texts, its AMOUNT cell among them; the row number SL
    // belongs to the row.
    deleteRow(rows, row, [](const ItemRow& r) { return r.described(); },
              [](ItemRow& moved, const ItemRow& place) { moved.line.SL = place.line.SL; });
}

void rowdel6(std::vector<SundryRow>& rows, int row)
{
    deleteRow(rows, row, [](const SundryRow& r) { return r.named(); }, [](SundryRow&, const SundryRow&) {});
}

} // namespace trading
