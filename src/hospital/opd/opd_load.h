#pragma once

#include "core/result.h"
#include "hospital/billload_names.h"
#include "hospital/opd/opd_bill.h"

#include <QSqlDatabase>
#include <QString>

// Reopening a saved OPD bill: its lines from the year's SALES, its totals from DSALE.
namespace hospital {

// What the handed-over load says when the number has no saved line.
inline const QString OpdLinesNotFound =
    QStringLiteral("OTHER CHARGES BILL_NO NOT FOUND IT MAY BE IN FEE COLLECTION ");

// What a typed number without a saved bill says; the screen keeps its bill.
inline QString opdBillNotFound(qint64 billNo) { return QStringLiteral("OPD NO. %1 NOT FOUND").arg(billNo); }

struct LoadedOpdBill
{
    OpdBill bill;
    bool hasLines = false;  // the number has saved lines
    bool hasTotals = false; // the number has a totals row
    // The taxable total: the amounts of the lines whose tax rate is above 0, each
    // addition rounded to whole rupees (a half to the even one).
    money::Paise taxable;
    bool found() const { return hasLines || hasTotals; }
};

// The bill saved under that number in the year, as the screen shows it: header, date
// and time of saving from its first line; its lines in their stored order from grid row 1, the
// quantity, rate and amount as reloadText shows them (reading back to the stored
// numbers), the tax rate as stored; the discount percent, extra amount, payment, the
// mobile, age/sex, weight, B.P. and payment account from the totals row (a Null text
// empty); remarks = the totals row's cancel mark. Its figures (total, discount, net,
// dues) are worked out from these, as the save stored them. Saving the value
// again as a bill loaded from storage stores the same rows (the time of saving
// aside). A number with neither lines nor totals is not found (found() false); a
// failure carries the database's text.
Result<LoadedOpdBill> loadOpdBill(QSqlDatabase db, int yearCode, qint64 billNo);

// The text the OPD screen shows over a cancelled bill it opens.
inline const QString OpdShownCancelled = QStringLiteral("THIS BILL IS CANCELLED");

// A bill the OPD screen's cancel took out (its stored lines and figures at 0) as it stood
// before the cancel, for the screen to show: the patient, doctor, lines and footer of the
// bill's last act before the cancel in its story; for a bill cancelled before its story
// was kept, the patient and the lines the cancel kept (SALES_CAN). The rest (date, time,
// mobile, the stored payment of 0, the cancel mark) stays as `stored` holds it. `stored`
// unchanged when neither is kept.
Result<OpdBill> opdBillBeforeCancel(QSqlDatabase db, int yearCode, const OpdBill& stored);

// The load's configuration: tables and columns of the OPD bill.
const BillLoad<OpdBill, OpdLine>& opdBillLoad();

} // namespace hospital
