#pragma once

#include "core/record_set.h"
#include "core/result.h"
#include "core/words.h"
#include "platform/report/designer.h"
#include "trading/counter/counter_sale.h"

#include <QString>

struct AppState;

// The counter bill printed on the bills' RPTSALES: the screen's header and footer
// texts as they stand, the lines of the print line set, the net amount in words.
namespace trading::counter {

// The print line set SALEPRINT: SL, ICODE (left empty), ITEM, QTY, RATE, AMOUNT.
RecordSet SALEPRINT(const QList<SaleLine>& lines);

// The net amount in words for the bill: empty for no amount, else the words of every
// amount (1 to 9 rupees and crores too), a two-digit amount beginning with a blank.
QString NTOWORD(qint64 net, const words::NumberWords& wordOf);

// What the print reads from the screen, each text as the screen shows it.
struct PrintTexts
{
    QString number, date, table, time, party;
    double TOT = 0;
    QString discBox, discAmount, vatBox, vatAmount, net;
    QString NUMP; // the net in words
};

Result<report::Designer> counterBill(const PrintTexts& texts, const RecordSet& lines, const AppState& a);

} // namespace trading::counter
