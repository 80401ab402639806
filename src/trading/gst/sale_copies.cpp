/*
 * Picks an item by name into a bill row, and refuses a bill without a described line before
 * handing its receipt to PRT.
 */
#include "trading/gst/sale_copies.h"

#include "trading/gst/gst_store.h"
#include "trading/trading_lookup.h"

#include <algorithm>

namespace trading {

Result<FlexPick> data_flex(QSqlDatabase db, int yearCode, ItemRow& target, int row, const QString& name)
{
    const auto found = findItem(db, yearCode, name, true);
    if (!found)
        return found.status();
    // A name that finds nothing is an ordinary result with found false; only a failed lookup comes
    // back as an error.
    if (!found->has_value())
        return FlexPick{false, {name, QStringLiteral("OTHER CHARGES NOT FOUND")}};
    fillItem(target, row, **found);
    return FlexPick{true, {}};
}

Result<ReceiptLabels> SAVESALE(const TradingBill& bill, const ReceiptInput& receipt)
{
    const bool described = std::any_of(bill.items.begin(), bill.items.end(), [](const ItemRow& r) {
        return !r.cell[Description].trimmed().isEmpty();
    });
    if (!described)
        return Result<ReceiptLabels>::failure(NoBillLine);
    return PRT(receipt);
}

} // namespace trading
