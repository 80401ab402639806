#pragma once

#include "common/billnumber.h"
#include "core/result.h"
#include "db/tx.h"
#include "trading/gst/gst_lines.h"
#include "trading/gst/trading_bill.h"
#include "trading/gst/gst_postings.h"
#include "trading/gst/trading_kind.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The GST trading bills' store, configured by their kind: a bill saved in one unit of
// work (its lines, sundries and totals in the kind's tables, its LEDGER rows by the
// kind's number column and type word), its next number, its delete. The totals stored
// and posted are worked out here from the lines and sundries stored, so the rows, the
// ledger and the print always agree. The purchase bill's messages are the GST
// purchase kind's.
namespace trading {

inline const QString DateNotCorrect = QStringLiteral("DATE FIELD IS NOT CORRECT");
inline const QString NoBillLine = QStringLiteral("NO BILL LINE TO SAVE");
inline const QString NoPaymentMode = QStringLiteral("PAYMENT MODE IS NOT SELECTED");
// The code (Status::reason) of the DateNotCorrect refusal: the screen puts the focus in
// the date.
enum BillRefusal { RefusedDate = 1 };
inline const QString PurchaseNotFound = GstPurchase.notFound;
inline const QString PurchaseNotSaved = GstPurchase.notSaved;
inline const QString PurchaseNotDeleted = GstPurchase.notDeleted;

// The bill as the screen hands it to the save, of whichever kind: its rows' texts, and
// their numbers read once at gathering. The save stores, totals and posts the numbers;
// the texts give the rows their descriptions and the sundries their stored text.
struct GstBill
{
    qint64 proposedNo = 0; // the number box
    QDate date;            // invalid when the date box does not read as a date
    QString time;          // the time of saving, as the lines keep it
    TradingBill bill;      // party, tax class, item and sundry rows
    QString partyBill;     // PARTY BILL NO, kept by the kinds that keep it
    QString payAccount;    // the payment account
    qint64 payment = 0;    // PAYAMT, whole rupees
    BillLines lines;       // read from `bill` by the kind's rule (gathered)
};

// The bill with its lines read from its rows by the kind's rule, as a screen gathers it.
GstBill gathered(GstBill bill, const TradingKind& kind);

struct SavedGstBill
{
    qint64 billNo = 0;
    money::Paise gross;
    money::Paise net;
    qint64 dues = 0; // whole rupees
    int lines = 0;
    int sundries = 0;
};

// The number a new bill proposes: one more than the highest stored in the kind's line
// and totals tables.
Result<qint64> nextTradingNumber(db::Tx& tx, const TradingKind& kind, int yearCode);

// Saves the bill as one step of `tx`: all of its rows or none. A refusal (a message
// above, the fifth tax rate, a cancelled bill, an unbalanced ledger) writes nothing and
// is returned as it stands; any other failure is prefixed with the kind's notSaved. The
// bill is stored under the number it was loaded from, or, new, under its proposed
// number when free, else the next free one.
Result<SavedGstBill> saveTradingBill(db::Tx& tx, const TradingKind& kind, int yearCode, const GstBill& bill,
                                      billnumber::LoadedFrom loaded);

// Removes every row of the bill (lines, sundries, totals, its LEDGER rows) as one step
// of `tx`. A number without a stored bill is refused with the kind's notFound and
// changes nothing.
Status deleteTradingBill(db::Tx& tx, const TradingKind& kind, int yearCode, qint64 billNo);

// The steps the VAT bills' store (vat_store) takes through this one, with rows of its own:
// the number a save stores under (the loaded one; a new bill its proposed number while
// free, else the next); the removal of a bill's rows and LEDGER rows before they are
// written again; the money as posted, its groups read from ACCOUNT at save, the kind's
// account and a party with dues added on first use.
Result<qint64> tradingNumberAtSave(db::Tx& tx, const TradingKind& kind, int yearCode, qint64 proposed,
                                   billnumber::LoadedFrom loaded);
Status removeTradingRows(db::Tx& tx, const TradingKind& kind, int yearCode, qint64 billNo);
// What payment vouchers paid on the stored bill of that number (DPUR.VCH_PAID), to the
// paisa; 0 for a kind that vouchers do not pay, a bill without totals or an empty value.
Result<double> paidByVouchers(QSqlDatabase db, const TradingKind& kind, int yearCode, qint64 billNo);
Result<GstMoney> tradingMoney(db::Tx& tx, const TradingKind& kind, int yearCode, GstMoney money, qint64 dues);

} // namespace trading
