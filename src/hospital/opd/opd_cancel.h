#pragma once

#include "accounts/posting/posting.h"
#include "core/paise.h"
#include "core/result.h"
#include "db/tx.h"

#include <QDate>
#include <optional>

#include <QSqlDatabase>
#include <QString>

// Cancelling a saved OPD bill: it keeps its rows under its number and date, its lines and
// totals at zero with the mark "CANCELLED"; its postings are reversed on the cancel's day.
namespace hospital {

inline const QString CancelNotAuthorised = QStringLiteral("You are not Authorised");
inline const QString CancelQuestion = QStringLiteral("CANCEL OTHERS BILL NVOICE");
inline const QString CancelDone = QStringLiteral("OTHERS BILL  IS CANCEL SUCCESSFULY");
inline const QString CancelNoBill = QStringLiteral("NO SAVED OPD BILL HAS THIS NUMBER: NOTHING WAS CANCELLED");
inline const QString CancelledMark = QStringLiteral("CANCELLED");

// The cancel question, naming the bill it cancels.
QString cancelQuestion(qint64 billNo);
// Whether the stored bill of that number is marked cancelled, by its totals row or,
// without one, its lines; false for no stored bill.
Result<bool> opdBillCancelled(QSqlDatabase db, int yearCode, qint64 billNo);
// Whether a bill's remark marks it cancelled: by this screen ("CANCELLED") or by the
// other-charges cancellation ("CANCEL").
bool isCancelMark(const QString& remark);

// What the patient paid on the bill itself, as its own LEDGER rows show it: the money
// debited to the bill's payment account (receipts taken later against the bill are
// documents of their own and stay as they are). None for a cancelled bill, one paid
// nothing, or no bill.
struct PaidOnBill
{
    QString patient;
    money::Paise amount;
    QString account; // the payment account: CASH, a bank
    QString group;
    QDate date;      // the bill's date
    QDate returnedOn; // the day a cancel or delete made now posts its return on
};
Result<std::optional<PaidOnBill>> paidOnOpdBill(QSqlDatabase db, int yearCode, qint64 billNo);
// What a bill took itself on `paid.account`: the debits less the credits of that account
// among the bill's LEDGER rows (its number in `numberColumn`, under `typeWord`), into
// `paid`; none when the bill names no payment account or took nothing.
Result<std::optional<PaidOnBill>> paidFromLedger(QSqlDatabase db, int yearCode, PaidOnBill paid,
                                                 const QString& numberColumn, qint64 billNo, const QString& typeWord);
// What receipts paid on a stored bill: the receipt lines naming the bill whose payer is
// the bill's patient (letter case and outer blanks aside), as the receipts raised its
// payment by them. A receipt voucher's lines (they name an account) are no receipt's.
// Nothing for a number with no stored bill.
struct ReceiptsOnBill
{
    money::Paise paid;
    QString payer; // the stored bill's patient, as the receipts name him
};
Result<ReceiptsOnBill> receiptsOnOpdBill(QSqlDatabase db, int yearCode, qint64 billNo);

// The words a cancel or delete question adds for a paid bill: who paid, how much, to
// which account, and that its return is recorded; empty when nothing was paid.
// Under a line that names the patient already (a delete question's), the words say "THE
// PATIENT" in place of the name, so that the question names him once.
enum class PatientNamed { InNote, Already };
QString paidNote(const PaidOnBill& paid, PatientNamed named = PatientNamed::InNote);
// The OPD bill's: what it took itself, then what receipts paid on it, which stays owed
// back on the patient's account.
QString paidNote(QSqlDatabase db, int yearCode, qint64 billNo, PatientNamed named = PatientNamed::InNote);
// How a cancel or a delete takes a bill out of the books (accounts::reversePosted): the
// bill's own rows stay on its date as they stand, and the act's day carries their
// reversal: the income debited back, the money the bill took credited to its payment
// account (returned to the patient), its dues credited to the patient. Every date's
// books so stay as they were: the cash and bank books show the receipt and the refund
// on the days the drawer and the bank saw them. Receipts taken against the bill are
// documents of their own and stay: what they took is owed back on the patient's account.
// `what` names the bill in the reversing rows' narration ("OPD BILL"); the status counts
// the rows written.
Status reverseBill(db::Tx& tx, int yearCode, const accounts::PostedDocument& bill, const QString& what,
                   accounts::LaterAct act);

// Keeps the bill's lines as they stand, before a cancel or delete changes them, in the
// year's cancelled lines (SALES_CAN) under the act: its mark (CAN_ACT "CANCELLED" or
// "DELETED"), its day (CAN_DT, the day its reversal is posted on, accounts::actDay) and
// the line's doctor. The cancelled bills list shows them with the reason
// CancelledOpdBill or DeletedOpdBill; the OPD register counts them as made on the bill's day and
// taken off on the act's. Lines a cancel has marked already are not kept again.
inline const QString DeletedOpdBill = QStringLiteral("OPD BILL DELETED");
inline const QString CancelledOpdBill = QStringLiteral("OPD BILL CANCELLED");
Status keepChangedLines(db::Tx& tx, int yearCode, qint64 billNo, accounts::LaterAct act);
// The day a cancelled OPD bill was cancelled, as its kept lines date it; none for a bill
// cancelled before its lines were kept.
Result<std::optional<QDate>> opdBillCancelledOn(QSqlDatabase db, int yearCode, qint64 billNo);
// The lasting mark a cancelled bill carries on the screen: "CANCELLED ON 05/01/2027", or
// "CANCELLED" when its day is not kept.
QString cancelledCaption(const std::optional<QDate>& on);

// A bill number whose bill was deleted: no line and no totals row stays under it, its
// number is retired, and the delete's day is the day its reversal was posted on (not
// known for a bill an earlier version deleted).
struct DeletedBill
{
    QDate on;
};
Result<std::optional<DeletedBill>> deletedOpdBill(QSqlDatabase db, int yearCode, qint64 billNo);
// "OPD BILL NO. 5 WAS DELETED ON 07/01/2027"; without the day when it is not known.
QString deletedOpdBillText(qint64 billNo, const DeletedBill& deleted);

// For a screen's load of a number no stored bill has: a refusal that says the bill was
// deleted, else false (the screen's own not-found words follow).
Result<bool> notFoundOrDeleted(QSqlDatabase db, int yearCode, qint64 billNo);

// Whether the user of that name may cancel an OPD bill now, by the type stored for the
// user (in `users`, EMPLOYEE.db) and the table of rights. A user who is not stored may
// not; a failure carries the database's text.
Result<bool> mayCancelOpdBill(QSqlDatabase users, const QString& userName);

// Cancels the bill of that number in the year, as one step of the caller's unit of
// work: every SALES line gets an empty patient name, quantity, rate and amount 0 and
// the mark in BREMARK; the DSALE row an empty patient name, gross, discount percent,
// discount, extra, net amount, payment and dues 0 and the mark; every LEDGER row of the
// bill (its number with the type word "OPD") stays, and the cancel's day carries their
// reversal (reverseBill). The stored payment and dues are 0: the bill, taken out of the
// books, no longer takes or owes anything. The patient's account and every other row stay.
// Refused, changing nothing, with the rights' refusal unless mayCancelOpdBill, and
// with CancelNoBill when no line and no totals row has the number. The status counts
// the rows changed. The caller commits, then shows CancelDone.
Status cancelOpdBill(db::Tx& tx, int yearCode, qint64 billNo, QSqlDatabase users, const QString& userName);

} // namespace hospital
