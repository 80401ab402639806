#pragma once

#include "core/result.h"
#include "trading/gst/bill_receipt_print.h"
#include "trading/gst/trading_bill.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Two procedures the trading bill screen carries from the bill forms it was made with,
// which nothing on screen calls: the pick of an item named in a text (data_flex) and the
// sales-bill save with its receipt print (SAVESALE). Each is a function over the bill.
namespace trading {

// The pick of the item named `name` into `target`, line `row` (from 1): by its name only;
// found, the whole row and its working line are filled as the item pick fills them.
// Not found: the row is left alone and the messages are the name, then
// "OTHER CHARGES NOT FOUND".
struct FlexPick
{
    bool found = false;
    QStringList messages;
};
Result<FlexPick> data_flex(QSqlDatabase db, int yearCode, ItemRow& target, int row, const QString& name);

// The sales-bill save: a bill without a described line is refused with
// "NO BILL LINE TO SAVE"; otherwise the receipt print of the bill as shown. No table is
// written: no stored sales bill exists for it to write, and the year's SALES holds the
// OPD bill's lines, which stock and the OPD registers read.
Result<ReceiptLabels> SAVESALE(const TradingBill& bill, const ReceiptInput& receipt);

} // namespace trading
