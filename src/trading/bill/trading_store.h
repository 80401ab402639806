#pragma once

#include "common/document/billnumber.h"
#include "common/document/docguard.h"
#include "core/paise.h"
#include "core/result.h"
#include "db/tx.h"
#include "trading/bill/bill_postings.h"
#include "trading/bill/trading_kind.h"

#include "db/sql.h"
#include "trading/bill/bill_figures.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <functional>
#include <vector>

// The steps every trading bill's store takes over its kind's tables, whichever screen
// it comes from (the GST and the VAT bills share tables and number series): the
// refusals they share, the next number, the number a save stores under, the removal of
// a bill's rows before they are written again, what vouchers paid on it and the money
// as posted.
namespace trading {

inline const QString DateNotCorrect = QStringLiteral("DATE FIELD IS NOT CORRECT");
inline const QString NoBillLine = QStringLiteral("NO BILL LINE TO SAVE");
inline const QString NoPaymentMode = QStringLiteral("PAYMENT MODE IS NOT SELECTED");
// The code (Status::reason) of the DateNotCorrect refusal: the screen puts the focus in
// the date.
enum BillRefusal { RefusedDate = docguard::RefusedDocumentDate };
// The code of a refusal that names an item line (from 1): the screen puts the keyboard
// on that line; 0 for a code that names none.
constexpr int refusedLine(int row) { return 1000 + row; }
constexpr int lineOfRefusal(int reason) { return reason > 1000 ? reason - 1000 : 0; }

// The number a new bill proposes: one more than the highest stored in the kind's line
// and totals tables.
Result<qint64> nextTradingNumber(db::Tx& tx, const TradingKind& kind, int yearCode);

// The number a save stores under: the loaded one; a new bill its proposed number while
// neither table holds it, else the next free one.
Result<qint64> tradingNumberAtSave(db::Tx& tx, const TradingKind& kind, int yearCode, qint64 proposed,
                                   billnumber::LoadedFrom loaded);

// The bill of the kind as its store keeps it (lines, sundries and totals, the cancel
// mark in BL_REM), for the checks every save runs (docguard) and for its screen's mark.
docguard::Kind tradingGuardKind(const TradingKind& kind, int yearCode);
// What every trading bill's save checks before it writes: the bill it replaces still
// stored as it was loaded (not cancelled, not gone, not changed at another desk), its
// date in the working year. (Its figures are held to the one limit by billRefusal.)
Status checkTradingSave(db::Tx& tx, const TradingKind& kind, int yearCode, billnumber::LoadedFrom loaded,
                        const QDate& date);

// A delete: keeps the bill's item lines in LINES_GONE until the delete's day (stock to an
// earlier day still counts them), removes the bill's lines, sundries and totals,
// reverses its LEDGER rows on the delete's day (accounts::reversePosted: its own day
// keeps them) and retires its number (billnumber::retire). `found`, when given, counts the
// line and totals rows there were.
Status deleteTradingRows(db::Tx& tx, const TradingKind& kind, int yearCode, qint64 billNo, int* found);

// What payment vouchers paid on the stored bill of that number (DPUR.VCH_PAID), to the
// paisa; 0 for a kind that vouchers do not pay, a bill without totals or an empty value.
Result<money::Paise> paidByVouchers(QSqlDatabase db, const TradingKind& kind, int yearCode, qint64 billNo);
// The same read from a totals row already in hand (one holding VCH_PAID where the kind
// keeps it): every loader and save takes the figure through here.
money::Paise paidByVouchers(const QSqlRecord& totals, const TradingKind& kind);

// The dues rule of the party (partyDues) by its account's group in the year; a name the
// year has no account of may carry dues (the save refuses it by its own checks).
Result<PartyDues> partyDuesOf(QSqlDatabase db, int yearCode, const QString& party);

// The money as posted: its groups read from ACCOUNT at save, the kind's account and a
// party with dues added on first use. A payment account the year has not is refused
// with NoPaymentMode.
Result<BillMoney> tradingMoney(db::Tx& tx, const TradingKind& kind, int yearCode, BillMoney money,
                               money::Paise dues);

// What one bill's save hands the shared save: its head, its figures, and how its layout
// turns them into its kind's rows. The shared save refuses, numbers, removes the old
// rows, writes these and posts, in that order, for every layout alike.
struct BillRows
{
    QDate date;            // invalid when the date box does not read as a date
    qint64 proposedNo = 0; // the number box
    QString payAccount;    // as the payment row names it
    // The lines stored (their rule's rows) and the figures worked out from them.
    std::vector<BillLine> lines;
    BillFigures figures;
    int sundryCount = 0; // the named sundries stored
    // The rows of the layout: a line under its SL, the sundries, the totals with what
    // vouchers paid on the stored bill.
    std::function<db::Values(qint64 billNo, int sl, const BillLine&)> line;
    std::function<std::vector<db::Values>(qint64 billNo)> sundries;
    std::function<db::Values(qint64 billNo, money::Paise byVouchers)> totals;
    // The narration the payment and party rows carry (the VAT bills name the party's
    // bill there); empty: none.
    QString postingNarration;
};

// Saves the bill's rows as the caller's unit of work: a refusal (no line, a payment with
// no account, a fifth tax rate, a line whose amount is not its quantity at its rate, a
// figure billRefusal refuses, a cancelled or changed bill, a date outside the year, an
// unbalanced ledger) writes nothing. A stored bill changed on a later day than its own
// keeps its stock story in LINES_GONE: its lines as they stood until the change's day,
// its new lines from that day. Returns the number stored under.
Result<qint64> writeTradingBill(db::Tx& tx, const TradingKind& kind, int yearCode, const BillRows& rows,
                                billnumber::LoadedFrom loaded);

} // namespace trading
