#pragma once

#include "core/record_set.h"
#include "platform/report/report.h"
#include "trading/line_rule.h"
#include "trading/trading_bill.h"

#include <QString>
#include <vector>

// The short point-of-sale receipt of a trading bill, printed in place of the invoice when
// the program runs in point-of-sale mode: the bill's lines as its body, its number and
// date in the heading, the item total and the amount in words in the footer.
namespace trading {

inline const QString PosReceiptLayout = QStringLiteral("RPTSALES");
inline const QString PosModeWord = QStringLiteral("POS");

struct PosReceipt
{
    RecordSet rows;
    report::Captions captions;
};

// One body row per line of the bill's rule (SL, ITEM, NOD the quantity, RATE, AMOUNT, as
// the grid shows them); `words` is the amount in words as printed.
PosReceipt posReceipt(const std::vector<ItemRow>& items, LineRule rule, const QString& billNo,
                      const QString& dateText, double TOT, const QString& words);

} // namespace trading
