#pragma once

#include "common/document/billnumber.h"
#include "common/document/docguard.h"
#include "core/paise.h"
#include "core/result.h"
#include "db/sql.h"
#include "db/tx.h"
#include "hospital/opd/opd_bill.h"

#include <QString>

// The OPD bill's store: its lines in the year's SALES, its totals in DSALE, its ledger
// rows and, for a patient who owes or is owed money, the patient's account.
namespace hospital {

inline const QString DateNotCorrect = QStringLiteral("DATE FIELD IS NOT CORRECT");
inline const QString AmountNotAboveZero = QStringLiteral("AMOUNT MUST BE > 0 ");
inline const QString NoChargeLine = QStringLiteral("THE BILL HAS NO CHARGE LINE WITH AN AMOUNT: NOTHING WAS SAVED");
inline const QString NoPaymentAccount = QStringLiteral("SELECT THE PAYMENT ACCOUNT FOR THE AMOUNT PAID");
// The refusal of a new patient's name on a bill receipts have paid on under `payer`.
inline QString receiptsKeepPatient(const QString& payer)
{
    return QStringLiteral("RECEIPTS HAVE PAID ON THIS BILL FOR %1: ITS PATIENT'S NAME CANNOT CHANGE. NOTHING WAS SAVED")
        .arg(payer);
}

// The refusals of a payment the bill cannot take: more than its net amount (an OPD bill
// takes no advance), or less than what receipts against it have paid.
QString paymentAboveNet(money::Paise paid, money::Paise net);
QString paymentBelowReceipts(money::Paise paid, money::Paise receipts);

struct SavedBill
{
    qint64 billNo = 0;   // the number the bill was stored under
    QString time;        // the time of saving stored with it
    int lines = 0;       // the lines stored
    money::Paise net;    // the net amount of the stored lines
    money::Paise dues;   // net amount less the payment
};

// Whether the save stores a grid line: one with a charge named, or an amount or a tax
// rate above 0. A named charge of amount 0 (a free consultation) is stored and printed
// as it stands, never dropped; an empty line is passed over. The print stages the same
// lines.
bool isStoredLine(const OpdLine& line);
// The SALES row a stored line is written as: the line's place `sl` on the grid, its
// charge, quantity, rate and amount (in rupees), and the bill's number, date, save time,
// patient, doctor and maker beside it.
db::Values opdLineRow(const OpdBill& bill, qint64 billNo, const QString& time, int sl, const OpdLine& line);

// Stores the bill as one step of the caller's unit of work: all of its rows or, after
// a refusal or a failing statement, none. A bill loaded from storage keeps its number
// and replaces its earlier rows, but for its postings of an earlier day than the day of
// the change, which stay, the difference posted on that day (accounts::repost); the
// lines' income accounts come into the year on first use. A new bill whose proposed
// number was taken meanwhile
// takes the next free one. The lines stored are those of isStoredLine, every amount
// to the paisa; the gross, discount, extra amount, net, payment and dues stored and
// posted are the bill's figures (OpdBill::figures), the rounding of the net in ROUND OFF.
// The OPD bill as its store keeps it (lines in SALES, totals in DSALE, the cancel mark
// in BREMARK), for the checks every save runs (docguard) and for its screen's mark.
docguard::Kind opdBillKind(int yearCode);

// Before anything is written the save is refused, naming the bill, when the bill it
// replaces is cancelled, no longer stored or changed since it was loaded, when its date
// lies outside the working year, when a figure lies beyond the one limit, and when its
// discount percent is above 100.
Result<SavedBill> saveOpdBill(db::Tx& tx, int yearCode, const OpdBill& bill, billnumber::LoadedFrom loadedFromStorage);

} // namespace hospital
