#pragma once

#include "common/document/billnumber.h"
#include "common/document/docguard.h"
#include "core/result.h"
#include "db/tx.h"
#include "trading/counter/older_return.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The counter sale ("SALE ENTRY SYSTEM"): a bill of item lines for a party, kept in
// its own fixed tables COUNTER_SALES (one row per line) and COUNTER_DSALE (one totals
// row). It posts nothing. Its save bills the open kitchen orders of its dining table.
// The footer arithmetic is the older return's (discount on the total, VAT on the
// taxable total, both to the paisa; only the net is whole rupees).
namespace trading::counter {

inline const QString NoLineToSave = QStringLiteral("NO BILL LINE TO SAVE");
// The refusal of a table number that is not a whole number above 0.
QString tableRefusal(const QString& typed);
// The table number the box names: none for an empty box or one that is no table.
std::optional<qint64> tableNumber(const QString& typed);

// One grid row as typed: description, quantity, rate, amount, the item's tax.
using GridRow = older::GridRow;

// One bill line: its amount in paise, quantity, rate and the item's tax as typed.
struct SaleLine
{
    int SL = 0; // the grid row, 1 for the first
    QString item;
    double qty = 0;
    double rate = 0;
    money::Paise amount;
    double tax = 0;

    bool operator==(const SaleLine&) const = default;
};

// The bill lines of the grid, each cell read once by the cell reader: every row whose
// amount reads above 0 (to the paisa), also below an empty row; a cell not above 0
// stores 0, an empty description stays empty.
QList<SaleLine> linesOf(const QList<GridRow>& rows);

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

// One more than the highest stored bill number (1 for none).
Result<qint64> nextNumber(QSqlDatabase db);

// Saves the bill in one unit of work: a bill loaded from a number replaces it, a new
// one on a taken number takes the next free one. A bill without a line is refused
// (NoLineToSave) and changes nothing. With a table (above 0), the table's open kitchen
// order lines are billed under the number and its BNR follows. Returns the number.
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
// the cancelled bills list shows it. Kept before the bill's rows and orders go.
Status keepDeleted(db::Tx& tx, qint64 number, int yearCode);

// Deletes the bill's rows; rows() counts them (0: no bill of that number). Its lines go
// first to the cancelled lines (keepDeleted). The kitchen order lines it billed are open again
// (BLR 0, BILL_NO 0) and their tables await a bill, so a bill that later takes the
// number does not claim them.
Status deleteCounterBill(db::Tx& tx, qint64 number, int yearCode);

// The stored bill, lines by SL; none when it has no line.
Result<std::optional<CounterBill>> loadCounterBill(QSqlDatabase db, qint64 number);

} // namespace trading::counter
