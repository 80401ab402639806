#pragma once

#include "core/result.h"
#include "db/tx.h"

#include <QSqlDatabase>
#include <QString>

// Cancelling a saved OPD bill: it keeps its rows under its number and date, with its
// amounts set to zero and the mark "CANCELLED"; nothing is deleted.
namespace hospital {

inline const QString CancelNotAuthorised = QStringLiteral("You are not Authorised");
inline const QString CancelQuestion = QStringLiteral("CANCEL OTHERS BILL NVOICE");
inline const QString CancelDone = QStringLiteral("OTHERS BILL  IS CANCEL SUCCESSFULY");
inline const QString CancelNoBill = QStringLiteral("NO SAVED OPD BILL HAS THIS NUMBER: NOTHING WAS CANCELLED");
inline const QString CancelledMark = QStringLiteral("CANCELLED");

// The cancel question, naming the bill it cancels.
QString cancelQuestion(qint64 billNo);
// Whether a bill's remark marks it cancelled: by this screen ("CANCELLED") or by the
// other-charges cancellation ("CANCEL").
bool isCancelMark(const QString& remark);

// Whether the user of that name may cancel an OPD bill now, by the type stored for the
// user (in `users`, EMPLOYEE.db) and the table of rights. A user who is not stored may
// not; a failure carries the database's text.
Result<bool> mayCancelOpdBill(QSqlDatabase users, const QString& userName);

// Cancels the bill of that number in the year, as one step of the caller's unit of
// work: every SALES line gets an empty patient name, quantity, rate and amount 0 and
// the mark in BREMARK; the DSALE row an empty patient name, gross, discount percent,
// discount, extra, net amount, payment and dues 0 and the mark; every LEDGER row of the
// bill (its number with the type word "OPD") debit and credit 0 and the mark in
// VCH_rem. The stored payment and dues follow the postings, which no longer take or
// owe anything. The patient's account and every other row stay.
// Refused, changing nothing, with the rights' refusal unless mayCancelOpdBill, and
// with CancelNoBill when no line and no totals row has the number. The status counts
// the rows changed. The caller commits, then shows CancelDone.
Status cancelOpdBill(db::Tx& tx, int yearCode, qint64 billNo, QSqlDatabase users, const QString& userName);

} // namespace hospital
