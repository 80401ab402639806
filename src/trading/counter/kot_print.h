#pragma once

#include "core/record_set.h"
#include "core/result.h"
#include "platform/report/designer.h"
#include "trading/counter/kot_store.h"
#include "trading/counter/shop_head.h"

#include <QString>

// The kitchen order ticket on RPTKOT: the shop's lines and logo from the installation,
// the order value's header and one printed line per line with an amount (serial, item,
// quantity).
namespace trading::kot {

// KOTPRINT: the order's lines (those with an amount), TAX left empty.
RecordSet KOTPRINT(const QList<KotLine>& lines);

// The filled ticket of the order under the shop's head (its name, second line, phone and
// logo); fails when the layout cannot be read.
Result<report::Designer> ticket(const KotOrder& order, const counter::ShopHead& shop);

} // namespace trading::kot
