#pragma once

#include "core/result.h"
#include "trading/bill/trading_bill.h"
#include "trading/bill/trading_kind.h"
#include "trading/gst/gst_store.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// A stored GST trading bill read back by its number from its kind's tables into the
// screen's value: the header and every party value from its first line (from its totals
// row when it has no line), one grid row per stored line in line order, its sundries,
// and the payment from its totals row.
namespace trading {

struct LoadedGstBill
{
    bool found = false;     // the bill has lines
    bool hasTotals = false; // the bill has its totals row
    bool cancelled = false; // its first line is marked "CANCEL"
    QDate date;
    TradingBill bill;
    QString partyBill;
    QString payAccount;
    // What the bill took itself, in whole rupees (0 when the stored value does not
    // read), and what payment vouchers paid on it; the screen works the dues out from
    // the bill net of both.
    qint64 payment = 0;
    money::Paise paidByVouchers;
};

Result<LoadedGstBill> loadTradingBill(QSqlDatabase db, const TradingKind& kind, int yearCode, qint64 billNo);

// The bill as the save that stored it was handed it, read back from its rows: what a
// reprint prints.
GstBill storedDocument(qint64 billNo, const LoadedGstBill& stored, const TradingKind& kind);

// The payment box's text of a whole-rupee payment; empty when it has none.
QString paymentText(qint64 payment);

} // namespace trading
