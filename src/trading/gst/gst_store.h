#pragma once

#include "common/document/billnumber.h"
#include "core/paise.h"
#include "core/result.h"
#include "db/tx.h"
#include "trading/bill/bill_lines.h"
#include "trading/bill/trading_bill.h"
#include "trading/bill/trading_kind.h"
#include "trading/bill/trading_store.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The GST trading bills' store, configured by their kind: a bill saved in one unit of
// work (its lines, sundries and totals in the kind's tables, its LEDGER rows by the
// kind's number column and type word) and its delete, over the steps every trading
// store shares (trading_store). The totals stored and posted are worked out here from
// the lines and sundries stored, so the rows, the ledger and the print always agree.
// The purchase bill's messages are the GST purchase kind's.
namespace trading {

inline const QString PurchaseNotFound = GstPurchase.notFound;
inline const QString PurchaseNotSaved = GstPurchase.notSaved;
inline const QString PurchaseNotDeleted = GstPurchase.notDeleted;

// What a bill's boxes hold for the save, apart from its rows.
struct GstBillHead
{
    qint64 proposedNo = 0;   // the number box
    QDate date;              // invalid when the date box does not read as a date
    QString time;            // the time of saving, as the lines keep it
    QString partyBill;       // PARTY BILL NO, kept by the kinds that keep it
    QString payAccount;      // the payment account
    money::Paise payment;    // PAYAMT, in whole rupees
};

// The bill as the screen hands it to the save, of whichever kind: its head, its rows'
// texts and their numbers. It is made only by reading its rows, every cell once, by the
// kind's rule, so a bill's numbers are always its texts'. The save stores, totals and
// posts the numbers; the texts give the rows their descriptions and the sundries their
// stored text.
class GstBill
{
public:
    // A bill of no rows (nothing to save).
    GstBill() = default;
    GstBill(GstBillHead head, TradingBill bill, const TradingKind& kind);

    GstBillHead head;

    // Party, tax class, item and sundry rows, as typed.
    const TradingBill& bill() const { return m_bill; }
    // The rows of the kind's rule and the named sundries, as numbers.
    const BillLines& lines() const { return m_lines; }

private:
    TradingBill m_bill;
    BillLines m_lines;
};

struct SavedGstBill
{
    qint64 billNo = 0;
    money::Paise gross;
    money::Paise net;
    money::Paise dues; // whole rupees
    int lines = 0;
    int sundries = 0;
};

// Saves the bill as one step of `tx`: all of its rows or none. A refusal (a message
// above, the fifth tax rate, a cancelled bill, an unbalanced ledger) writes nothing and
// is returned as it stands; any other failure is prefixed with the kind's notSaved. The
// bill is stored under the number it was loaded from, or, new, under its proposed
// number when free, else the next free one.
Result<SavedGstBill> saveTradingBill(db::Tx& tx, const TradingKind& kind, int yearCode, const GstBill& bill,
                                      billnumber::LoadedFrom loaded);

// Removes every row of the bill (lines, sundries, totals, its LEDGER rows) as one step
// of `tx`. Refused unless the signed-in user of userName may (rights); a number without
// a stored bill is refused with the kind's notFound and changes nothing.
Status deleteTradingBill(db::Tx& tx, const TradingKind& kind, int yearCode, qint64 billNo, const QString& userName);

} // namespace trading
