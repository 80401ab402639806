#pragma once

#include "core/result.h"
#include "db/tx.h"
#include "hospital/ipd_bill.h"

#include <QSqlDatabase>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the IPD bill edit screen that need no window: a dated charge line's
// total, the bill total over the lines a save stores, and cancelling or deleting a
// saved bill as a whole.
namespace hospital {

inline const QString IpdEditNotAuthorised = QStringLiteral("YOU ARE NOT AUTHORISED");
inline const QString IpdCancelQuestion = QStringLiteral("CANCEL FEE RECEIPT");
inline const QString IpdCancelDone = QStringLiteral("CANCEL FEE RECEIPT SUCCESSFULLY");
inline const QString IpdDeleteQuestion = QStringLiteral("DELETE FEE RECEIPT");
inline const QString IpdDeleteDone = QStringLiteral("FEE RECEIPT DELETED SUCCESSFULY");
inline const QString IpdEditNoBill = QStringLiteral("NO SAVED IPD BILL HAS THIS NUMBER: NOTHING WAS CHANGED");
inline const QString IpdCancelMark = QStringLiteral("CANCEL");
// The only user type that may cancel or delete an IPD bill, letter case included.
inline const QString IpdEditAdminType = QStringLiteral("SUADM");

// The fee mode of a charge fixed for a twelve-month period: its total is the charge
// once, whatever the count.
inline const QString FixedFeeMode = QStringLiteral("Y");

// A line's total from its own count and charge: the charge for the fixed fee mode,
// else count times charge, in single precision as the grid has always shown it.
float editLineTotal(double count, double charge, const QString& feeMode);

// The bill total of the edit grid, rows of cell texts with the charge name in column
// `nameColumn` and the total in `totalColumn`: every row with a name counts, wherever
// it stands (a zero total does not end the sum), its total read with its sign and
// grouping ("-50" is -50, "1,250.00" is 1250). `lastRow` is the last row summed, -1
// for none.
struct EditTotal
{
    float total = 0;
    int lastRow = -1;
};
EditTotal editTotal(const QList<QStringList>& rows, int nameColumn, int totalColumn);

// The grid's columns on the edit screen.
enum IpdEditColumn { PARTICULARS, FROM, TO, FM, NO_OF_DAYS, CHARGE, TOTAL, IpdEditColumns };

// A saved bill as the edit screen shows it: the header and the footer's inputs as the
// IPD bill's load reads them, one grid row per stored line in line order (FROM as
// DD/MM/YYYY, TO the stored text, the numbers as their plain text), the sum of the
// lines' amounts and the stored payment and dues.
struct IpdEditView
{
    IpdBill bill;
    QList<QStringList> grid;
    float total = 0;
    double payment = 0;
    double dues = 0;
    QString remark; // the totals row's BREMARK: "CANCEL" on a cancelled bill
};

// The bill of that number in the year; none when the year's NFEE holds no line of it.
// A failure carries the database's text.
Result<std::optional<IpdEditView>> loadIpdEditBill(QSqlDatabase db, int yearCode, qint64 number);

// Cancels the IPD bill of that number in the year, as one step of the caller's unit of
// work: its LEDGER rows (by FEE_BILL) are deleted and every NFEE and FEESALE row of it
// gets the mark in BREMARK; amounts and every other column stay. Refused with
// IpdEditNotAuthorised unless the user type is IpdEditAdminType, and with IpdEditNoBill
// when no row changed; either leaves every table as it was, and so does a failing
// statement. The status counts the rows changed.
Status cancelIpdBill(db::Tx& tx, int yearCode, const QString& userType, qint64 billNo);

// Deletes the IPD bill of that number in the year: its LEDGER rows (by FEE_BILL), its
// NFEE lines and its FEESALE row, with the same refusals and the same all-or-nothing
// step as cancelIpdBill.
Status deleteIpdBill(db::Tx& tx, int yearCode, const QString& userType, qint64 billNo);

} // namespace hospital
