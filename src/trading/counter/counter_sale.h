#pragma once

#include "common/document/billnumber.h"
#include "common/document/docguard.h"
#include "core/result.h"
#include "db/tx.h"
#include "trading/counter/kot_cover.h"
#include "trading/counter/older_return.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The counter sale ("SALE ENTRY SYSTEM"): a bill of item lines for a party, kept in
// its own fixed tables COUNTER_SALES (one row per line) and COUNTER_DSALE (one totals
// row). It posts nothing. Its save bills the open kitchen orders of its dining table
// that its lines cover.
// The footer arithmetic is the older return's (discount on the total, VAT on the
// taxable total, both to the paisa; only the net is whole rupees).
namespace trading::counter {

inline const QString NoLineToSave = QStringLiteral("NO BILL LINE TO SAVE");
// The refusal of a table number that is not a whole number above 0.
QString tableRefusal(const QString& typed);
// The table number the box names: none for an empty box or one that is no table.
std::optional<qint64> tableNumber(const QString& typed);
// The table a typed text names: a dining table by the name the ward master shows
// (any letter case), else by its number; none for a text that is neither.
std::optional<qint64> tableOf(QSqlDatabase db, const QString& typed);

// One grid row as the screen's cell reader read it: description, quantity, rate and
// amount in paise, the item's tax.
using GridLine = older::GridLine;

// One bill line: its rate and amount in paise, the quantity and the item's tax as typed.
struct SaleLine
{
    int row = 0; // SL: the grid row, 1 for the first
    QString item;
    double qty = 0;
    money::Paise rate;
    money::Paise amount;
    double tax = 0;

    bool operator==(const SaleLine&) const = default;
};

// The bill lines of the grid: every row whose amount is above 0, also below an empty
// row; an empty description stays empty.
QList<SaleLine> linesOf(const QList<GridLine>& rows);

// TOTCAL over every bill line: the total, and the taxable total (lines with a tax
// above 0), both to the paisa.
older::LineTotals TOTCAL(const QList<SaleLine>& lines);

// The bill as the screen hands it to the save and as it is stored: its lines and its
// percents; every figure is worked out from them (figures()).
struct CounterBill
{
    qint64 number = 0;
    QDate date;
    QString time;  // "hh:mm:ss"
    qint64 table = 0; // the dining table's number, 0 for none
    QString party;
    QList<SaleLine> lines;
    older::Percents percents;

    older::Figures figures() const { return older::figuresOf(lines, percents); }
};

// The bill's lines as the cover of its table's kitchen orders reads them.
QList<kot::BilledItem> billedItems(const CounterBill& bill);

// One more than the highest stored bill number (1 for none).
Result<qint64> nextNumber(QSqlDatabase db);

// What the party box says of the party taken. A counter sale posts nothing, on cash or
// on credit: a debtor taken as its party is told that it stays off his account; an
// empty box is a walk-in sale, which the counter takes without a party. A cash account
// needs no word.
inline const QString NotPostedNote = QStringLiteral("NOT POSTED: A COUNTER SALE STAYS OFF THIS PARTY'S ACCOUNT");
inline const QString WalkInNote = QStringLiteral("NO PARTY: A WALK-IN SALE");
QString partyNote(QSqlDatabase db, int yearCode, const QString& party);

// Saves the bill in one unit of work: a bill loaded from a number replaces it, a new
// one on a taken number takes the next free one. A bill without a line is refused
// (NoLineToSave) and changes nothing. With a table (above 0), the table's open kitchen
// orders the bill's lines cover (kot::coverOf) are billed under the number and its BNR
// follows; the others stay open. Returns the number.
// The counter bill as its store keeps it, for the checks its save runs (docguard: the
// bill it replaces as it was loaded, its figures within the one limit) and for its
// screen's mark.
docguard::Kind counterGuardKind();
Result<qint64> saveCounterBill(db::Tx& tx, const CounterBill& bill, billnumber::LoadedFrom loaded);

// The reason a deleted counter bill's lines carry in the cancelled bills list.
inline const QString DeletedReason = QStringLiteral("COUNTER BILL DELETED");

// The trace every delete of a bill leaves, one bill's or a period's: its lines as they
// stand go to the working year's cancelled lines (SALES_CAN: the bill's date, time and
// party, the time of the delete, DeletedReason, the waiter of its kitchen orders), so
// the cancelled bills list shows it; below them its discount, VAT and round-off as
// lines of their own, so the list shows the bill at the net it billed. Kept before the
// bill's rows and orders go. The bill's number is retired: no later bill takes it.
Status keepDeleted(db::Tx& tx, qint64 number, int yearCode);

// Deletes the bill's rows; rows() counts them (0: no bill of that number). Its lines go
// first to the cancelled lines (keepDeleted). The kitchen order lines it billed are open again
// (BLR 0, BILL_NO 0) and their tables await a bill.
Status deleteCounterBill(db::Tx& tx, qint64 number, int yearCode);

// The stored bill, lines by SL; none when it has no line.
Result<std::optional<CounterBill>> loadCounterBill(QSqlDatabase db, qint64 number);

} // namespace trading::counter
