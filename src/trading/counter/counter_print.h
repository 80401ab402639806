#pragma once

#include "core/record_set.h"
#include "core/result.h"
#include "core/words.h"
#include "platform/report/designer.h"
#include "trading/counter/counter_sale.h"
#include "trading/counter/shop_head.h"

#include <QString>

// The counter bill printed on the bills' RPTSALES from the bill value: its header, the
// lines of the print line set, the footer worked out from its lines and percents, the
// net amount in words.
namespace trading::counter {

// The print line set SALEPRINT: SL, ICODE (left empty), ITEM, QTY, RATE, AMOUNT.
RecordSet SALEPRINT(const QList<SaleLine>& lines);

// The net amount in words for the bill: empty for no amount, else the words of every
// amount (1 to 9 rupees and crores too), a two-digit amount beginning with a blank.
QString NTOWORD(qint64 net, const words::NumberWords& wordOf);

// The bill's page under the shop's head; `wordOf` names the numbers of the net in words.
Result<report::Designer> counterBill(const CounterBill& bill, const words::NumberWords& wordOf, const ShopHead& shop);

} // namespace trading::counter
