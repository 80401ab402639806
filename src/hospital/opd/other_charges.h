#pragma once

#include "common/firm/working.h"
#include "common/printout/namedreport.h"
#include "core/paise.h"
#include "core/result.h"
#include "db/tx.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The other-charges cancellation: a saved bill of the OPD bill tables (lines in the
// year's SALES, totals in DSALE) opened by its number to be looked at, printed again on
// the receipt layout RPTTRTP, cancelled or deleted as a whole.
namespace hospital {

inline const QString OtherChargesNotAuthorised = QStringLiteral("YOU ARE NOT AUTHORISED");
inline const QString OtherChargesCancelQuestion = QStringLiteral("CANCEL OTHER CHARGES");
inline const QString OtherChargesCancelDone = QStringLiteral("OTHER CHARGES IS CANCELLED SUCCESSFULY");
inline const QString OtherChargesDeleteQuestion = QStringLiteral("DELETE OTHER CHARGES");
inline const QString OtherChargesDeleteDone = QStringLiteral("OTHER CHARGES IS DELETED SUCCESSFULY");
inline const QString OtherChargesNotFound =
    QStringLiteral("OTHER CHARGES BILL_NO NOT FOUND IT MAY BE IN FEE COLLECTION");
inline const QString OtherChargesNoBill =
    QStringLiteral("NO SAVED OTHER CHARGES BILL HAS THIS NUMBER: NOTHING WAS CHANGED");
inline const QString OtherChargesCancelMark = QStringLiteral("CANCEL");
inline const QString OtherChargesPrintQuestion = QStringLiteral("PRINT FEE RECEIPT");
// The cancel or delete question, naming the bill it changes.
inline QString otherChargesQuestion(const QString& question, qint64 billNo)
{
    return QStringLiteral("%1 NO. %2").arg(question).arg(billNo);
}

// Said when a cancelled bill is opened.
inline const QString OtherChargesShownCancelled = QStringLiteral("THIS BILL IS CANCELLED");
// The refusals of a cancel or delete of a bill already cancelled (at another desk, or
// before it was opened here).
inline QString otherChargesAlreadyCancelled(qint64 billNo)
{
    return QStringLiteral("OPD BILL NO. %1 IS ALREADY CANCELLED: NOTHING WAS CHANGED").arg(billNo);
}
inline QString otherChargesCancelledNotDeleted(qint64 billNo)
{
    return QStringLiteral("OPD BILL NO. %1 IS CANCELLED: A CANCELLED BILL IS KEPT AS IT STANDS, NOTHING WAS DELETED")
        .arg(billNo);
}

// One line as the screen shows it: the stored texts, quantity, rate and amount with
// every digit they hold (150, 12.5), and the amount to the paisa.
struct OtherChargesLine
{
    QString item, qty, rate, amount, tax;
    money::Paise value;
    bool operator==(const OtherChargesLine&) const = default;
};

// A saved bill as the screen shows it: the header from its first line, its lines in
// their stored order, the footer from its totals row (a Null text empty; the bank and
// its date one blank when empty).
struct OtherChargesBill
{
    QString doctor, name, fatherName, address, remark;
    QDate date;
    QList<OtherChargesLine> lines;
    QString chequeNo, payMode, bank, bankDate;
    double discountPercent = 0;
    money::Paise gross, discount, extra, net, payment, dues;
    // The sum of the line amounts to the paisa: the bill total the footer starts from.
    money::Paise total;
};

struct LoadedOtherCharges
{
    OtherChargesBill bill;
    bool hasLines = false;
    bool hasTotals = false;
    bool found() const { return hasLines || hasTotals; }
};

// The bill of that number in the year. A number with neither lines nor totals is not
// found; a failure carries the database's text.
Result<LoadedOtherCharges> loadOtherCharges(QSqlDatabase db, int yearCode, qint64 billNo);

// Whether the signed-in user of that name may delete now, by the type stored for the
// user (in `users`, EMPLOYEE.db) and the table of rights. A user who is not stored may
// not; a failure carries the database's text. These bills are the OPD bills: cancelling
// one takes the OPD bill's cancel right (mayCancelOpdBill).
Result<bool> mayDeleteOtherCharges(QSqlDatabase users, const QString& userName);

// Cancels the bill of that number, as one step of the caller's unit of work: its own
// LEDGER rows (its number in BILL_NO with the type word "OPD") are reversed on the
// cancel's day (reverseBill, opd_cancel.h: what the patient paid on it goes back), and
// every SALES and DSALE row of it gets the mark in BREMARK; amounts, payment and dues
// stay, and so do the patient's account, the receipts and every other document's
// postings.
// Refused with the rights' refusal unless the user may (the OPD bill's cancel right for a
// cancel, mayDeleteOtherCharges for a delete), with otherChargesAlreadyCancelled (a
// delete: otherChargesCancelledNotDeleted) when the bill is cancelled already, and with
// OtherChargesNoBill when the number has no line and no totals row; a refusal or a
// failing statement leaves every table as it was. The status counts the rows changed.
Status cancelOtherCharges(db::Tx& tx, int yearCode, qint64 billNo, QSqlDatabase users, const QString& userName);

// Deletes the bill of that number: its SALES lines and its DSALE row go, its own LEDGER
// rows are reversed on the delete's day as a cancel's are, and its number is retired
// (billnumber::retire): no later bill takes it, so the receipts that name it stay its.
// The same refusals and the same all-or-nothing step as cancelOtherCharges.
Status deleteOtherCharges(db::Tx& tx, int yearCode, qint64 billNo, QSqlDatabase users, const QString& userName);

// What the receipt print shows, as the screen holds it.
struct OtherChargesPrint
{
    QString billNo, date, doctor, name, fatherName, address, payMode, chequeNo, bank, bankDate, payment;
    QList<OtherChargesLine> lines;
    money::Paise total;
    // The net amount in words, without "Rupees" and "only".
    QString netWords;
};

// The detail rows of the print: one per line, numbered from 1, with its item, quantity,
// rate and amount as numbers (ICODE empty). Built afresh from the lines each time; a
// quantity or rate the screen wrote that reads no figure refuses the print in words.
Result<RecordSet> otherChargesRows(const QList<OtherChargesLine>& lines);

// The receipt RPTTRTP over those rows, with the header, total, words, bank and payment
// as run-time captions and the firm's heading lines. The payment shows only when the
// number its text begins with is above 0.
Result<namedreport::Request> otherChargesRequest(const OtherChargesPrint& print, const FirmTexts& firm);

} // namespace hospital
