#pragma once

#include "common/document/billnumber.h"
#include "common/document/deletewords.h"
#include "core/paise.h"
#include "core/result.h"
#include "db/sql.h"
#include "db/tx.h"
#include "trading/bill/bill_document.h"
#include "trading/bill/bill_figures.h"
#include "trading/bill/trading_kind.h"

#include <QSqlDatabase>
#include <QString>
#include <vector>

// The trading bills' store, one for every kind: a bill saved in one unit of work (its
// lines, sundries and totals in its kind's tables by the kind's layout, its LEDGER rows
// by the kind's number column and type word), its delete, and a stored bill read back
// by its number. The GST and the VAT bills of a kind share tables and number series;
// the VAT layout's lines carry the freight sign (VatMark), so a number belongs to the
// layout that stored it and no screen loads or replaces another's. The totals stored
// and posted are the bill's figures (billFigures), so the rows, the ledger and the print
// always agree.
namespace trading {

inline const QString PurchaseNotFound = GstPurchase.notFound;
inline const QString PurchaseNotSaved = GstPurchase.notSaved;
inline const QString PurchaseNotDeleted = GstPurchase.notDeleted;

struct SavedBill
{
    qint64 billNo = 0;
    BillFigures figures;
    int lines = 0;
    int sundries = 0;
};

// Saves the bill as one step of `tx`, under its kind: all of its rows or none. A
// refusal (an invalid date, no line to store, a payment without its account, a fifth
// tax rate, a figure that does not add up, a cancelled or changed bill, an unbalanced
// ledger) writes nothing and is returned as it stands; any other failure is prefixed
// with the kind's notSaved. The bill is stored under the number it was loaded from, or,
// new, under its proposed number when free, else the next free one. The kind's account
// and a party with dues are added to ACCOUNT on first use.
Result<SavedBill> saveTradingBill(db::Tx& tx, int yearCode, const BillDocument& bill, billnumber::LoadedFrom loaded);
// The rows the save writes for the bill's lines in its kind's layout, one per line it
// stores, under that number.
std::vector<db::Values> tradingLineRows(const BillDocument& bill, qint64 billNo);

// Removes every row of the bill (lines, sundries, totals, its LEDGER rows) as one step
// of `tx`. Refused unless the signed-in user of userName may (rights); a number without
// a stored bill is refused with the kind's notFound and changes nothing.
Status deleteTradingBill(db::Tx& tx, const TradingKind& kind, int yearCode, qint64 billNo, const QString& userName);

// A stored bill read back by its number from its kind's tables, as its screen shows it
// and as the save that stored it was handed it (what a reprint prints): the header and
// every party value from its first line (from its totals row when it has no line), its
// lines on their grid rows, its sundries, the footer's figures and the payment from its
// totals row. A number whose rows are of the other layout is none of this kind's.
struct LoadedTradingBill
{
    bool found = false;     // the bill has lines
    bool hasTotals = false; // the bill has its totals row
    bool cancelled = false; // its first line is marked "CANCEL"
    BillDocument bill;
};
Result<LoadedTradingBill> loadTradingBill(QSqlDatabase db, const TradingKind& kind, int yearCode, qint64 billNo);

// What a delete of the stored bill of that number names under its question: the kind
// and number, the party, the whole-rupee net, the bill's own payment and its account,
// and what payment vouchers paid on it.
Result<deletewords::Named> tradingBillNamed(QSqlDatabase db, const TradingKind& kind, int yearCode, qint64 billNo);

} // namespace trading
