#pragma once

#include "common/document/billnumber.h"
#include "core/paise.h"
#include "core/record_set.h"
#include "core/result.h"
#include "db/sql.h"
#include "db/tx.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace docguard {
struct Kind;
}

// Kitchen orders (KOT): one order per dining table and waiter, stored one row per line
// in the fixed table KOT. A line is open (BLR 0, BILL_NO 0) when saved, billed (BLR 1,
// BILL_NO the counter bill) once the counter sale bills its table, cancelled (QTY and
// AMOUNT 0) by CANCEL. A dining table's BNR is 1 exactly while the table has an open
// line with an amount: every writer of KOT lines sets it again from the lines.
namespace trading::kot {

// One order line: its rate and amount in paise, the rest as the line set holds it.
struct KotLine
{
    double row = 0;      // SL, the line's place in the order (SL_NO when stored)
    double itemCode = 0; // ICODE
    QString item;
    double qty = 0;
    money::Paise rate;
    money::Paise amount;
    double tax = 0;

    bool operator==(const KotLine&) const = default;
};

struct KotOrder
{
    qint64 number = 0;
    QDate date;
    qint64 table = 0;
    QString waiter;
    QString time; // "hh:mm:ss", the same on every line of one save
    QList<KotLine> lines;
};

// The screen's line set KOTLINES (and its print copy): SL, ICODE, ITEM, QTY, RATE,
// AMOUNT, TAX, holding one blank line.
RecordSet KOTLINES();
// The lines of the set that are stored and printed: those whose AMOUNT is above 0 (to
// the paisa), each value read once as the set holds it (the grid's cell reader wrote
// it); the rate and the amount to the paisa.
QList<KotLine> linesOf(const RecordSet& set);

// A line's amount: rate x quantity to the paisa, as every line of the program holds
// it (12.50 x 3 gives 37.50, 0.40 x 1 gives 0.40); none past the largest amount a
// line holds, for the caller to refuse.
std::optional<money::Paise> lineAmount(money::Paise rate, double qty);

// An order without a line to store is refused with the counter's words.
inline const QString NoLineToSave = QStringLiteral("NO BILL LINE TO SAVE");

// What SAVECHK found: the first message, the box the focus goes to, and the set with
// every empty or negative tax made 0. A line that cannot be stored is named in the
// message ("QTY FIELD IS EMPTY: LINE 2"), with its row and the column at fault.
struct SaveCheck
{
    enum Focus { None, Number, Date, Table, Waiter };
    bool ok = true;
    QString message;
    Focus focus = None;
    int row = -1;
    QString field;
};
SaveCheck SAVECHK(const QString& number, const QString& date, const QString& table, const QString& waiter,
                  RecordSet& lines);

// An order's dining table and waiter are those of the masters TBL and WTM: a table is
// one of TBL's, a waiter one of WTM's names. The save refuses any other with these
// messages and reasons, so that an order is never stored against no real table.
inline const QString TableNotFound = QStringLiteral("TABLE NOT FOUND");
inline const QString WaiterNotFound = QStringLiteral("WAITER NOT FOUND");
enum KotRefusal { UnknownTable = 1, UnknownWaiter = 2 };
// The clerk knows a table by the name the WARD master shows ("TABLE 1"); a table
// stored without a name goes by its number. The order stores the table's number.
// The tables as the Table No list offers them, in number order.
Result<QStringList> tableNames(QSqlDatabase db);
// The table a typed text names (letter case and the blanks around it aside), else the
// table of the number typed; none for a text that names no table.
Result<std::optional<qint64>> knownTable(QSqlDatabase db, const QString& typed);
// How the list names the table of that number; its number when TBL has no such table.
Result<QString> tableName(QSqlDatabase db, qint64 number);
// The waiter a typed name names, spelt as WTM holds it (letter case aside); none when
// WTM has no such waiter.
Result<std::optional<QString>> knownWaiter(QSqlDatabase db, const QString& typed);

// BILLGEON: one more than the highest stored order number; 1 for none.
Result<qint64> nextNumber(QSqlDatabase db);

// The order as its store guards it: the KOT rows of its number.
docguard::Kind kotGuardKind();
// A correction of an order the counter has billed meanwhile is refused with these words.
QString billedRefusal(qint64 number, qint64 billNo);

// Stores the order in one unit of work and returns the number it is stored under. A
// correction (loaded from that number) replaces the stored rows of its number; a new
// order whose number is taken meanwhile takes the next free one. Only lines with an
// amount are written; the tables the order leaves and joins get their BNR again. A
// table or waiter the masters do not hold is refused (KotRefusal), an order with no
// line to store (NoLineToSave), a figure beyond the largest amount, and a correction of
// an order that is no longer stored, is billed (billedRefusal) or (given the loaded
// mark) was changed since it was loaded: nothing written.
Result<qint64> saveKot(db::Tx& tx, const KotOrder& order, billnumber::LoadedFrom loaded);
// The KOT row a line of the order is written as: its place, item, quantity, price and
// amount in rupees and tax, and the order's number, date, table, waiter and time, not
// yet billed.
db::Values kotLineRow(const KotOrder& order, qint64 number, const KotLine& line);

// CANCEL: QTY and AMOUNT 0 on every row of the order; BLR and BILL_NO stay. The
// Status's rows() is the number of rows changed (0: no such order, nothing changed).
Status cancelKot(db::Tx& tx, qint64 number);

// The stored order of that number, its lines by SL_NO; none when it has no row.
Result<std::optional<KotOrder>> loadKot(QSqlDatabase db, qint64 number);

// BNR of the table set again from its lines: 1 while an open line with an amount is left.
Status refreshTableFlag(db::Tx& tx, qint64 table);

} // namespace trading::kot
