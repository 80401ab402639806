#pragma once

#include "common/document/billnumber.h"
#include "common/document/docguard.h"
#include "core/result.h"
#include "db/sql.h"
#include "db/tx.h"
#include "hospital/receipts/receipt.h"

#include <QString>
#include <optional>

// The receipt's store: its lines in the year's RECEIVE, its header in DREC, two LEDGER
// rows per line (the payment account debited, the payer credited) and, for each line
// that names the payer's OPD bill, the bill's PAYMENT raised and its DUES worked out
// again in DSALE.
namespace hospital {

inline const QString ReceiptDateNotCorrect = QStringLiteral("DATE FIELD IS NOT CORRECT");
inline const QString NoReceiptLine = QStringLiteral("NO RECEIPT LINE TO SAVE");
inline const QString ReceiptNotAboveZero = QStringLiteral("THE RECEIPT HAS NO AMOUNT ABOVE 0: NOTHING WAS SAVED");
// The code (Status::reason) of a save refused for its date, none or outside the working
// year: the screen puts the keyboard back in the date box.
enum ReceiptRefusal { RefusedReceiptDate = docguard::RefusedDocumentDate };
inline const QString ReceiptNameMissing = QStringLiteral("NAME IS NOT MENTIONED ");
inline const QString PaymentModeMissing = QStringLiteral("PAYMENT MODE IS NOT SELECTED");
// A line whose BILL NO names no bill of the payer (an OPD bill made out to the payer, the
// IPD bill of the payer's admission).
QString notPayersBill(qint64 billNo, const QString& payer);
// A payer that is a cash or bank account: such a move is a contra voucher.
QString payerIsPaymentAccount(const QString& payer);
// The refusal of that payer, payerIsPaymentAccount, when the year's account of that name
// is a cash or bank account; empty for any other name. The payer box and the save refuse
// by it.
Result<QString> payerRefusal(QSqlDatabase db, int yearCode, const QString& payer);
// A counted line without a payment type.
QString paymentTypeMissing(int sl);
// A payment that is not what the lines come to.
QString paymentNotTotal(double payment, double total);
// A bill that is cancelled: no receipt pays it.
QString cancelledBill(qint64 billNo);


// The type word of a receipt's ledger rows.
inline const QString ReceiptTypeWord = QStringLiteral("RECEIVE");

struct SavedReceipt
{
    qint64 receiptNo = 0; // the number the receipt was stored under
    QString time;         // the time of saving stored with it
    int lines = 0;        // the lines stored
    ReceiptTotals totals; // as stored in DREC
};

// Stores the receipt as one step of the caller's unit of work: all of its rows or,
// after a refusal or a failing statement, none, and an earlier save of the number
// stays as it was. Refused without a date (ReceiptDateNotCorrect), without a counted
// line (NoReceiptLine), with a counted line that names no payment type
// (paymentTypeMissing), without a payer name (ReceiptNameMissing), without a payment
// account of the year (PaymentModeMissing), with a line whose bill number names no bill
// of the payer (notPayersBill) or a cancelled bill (cancelledBill), or when the payment
// is not the lines' total to the paisa (paymentNotTotal): the ledger posts the lines and
// the header's payment (what the IPD bill counts as paid) must be the same money. A
// receipt loaded from a number that holds a receipt voucher (voucherOwnNumber) or a
// cancelled receipt (billload::cancelledRefusal) is refused. A receipt loaded from
// storage keeps its number: the amounts its earlier lines added to the bills' payments
// come off first, then its rows are replaced. A new receipt whose proposed number was
// taken meanwhile takes the next free one. Any other failure says that the receipt was not saved.
// The receipt as its store keeps it (lines in RECEIVE, totals in DREC), for the checks
// every save runs (docguard) and for its screen's mark.
docguard::Kind receiptKind(int yearCode);

// Lines that pay an OPD bill of the payer more than it owes: the bill, what the lines pay
// it and its dues before this receipt (what the receipt loaded from storage paid on it
// counted back). The screen asks before it takes such a receipt; the money is received
// all the same, and the bill's dues go below 0, owed back to the patient.
struct BeyondDues
{
    qint64 billNo = 0;
    money::Paise paid;
    money::Paise owed;
    QString question() const;
};
Result<std::optional<BeyondDues>> paidBeyondDues(QSqlDatabase db, int yearCode, const Receipt& receipt,
                                                 billnumber::LoadedFrom loaded);

// A receipt against an IPD bill brings the stored payment and dues of its stay's bills
// up to date, as one against an OPD bill does the bill's.
Result<SavedReceipt> saveReceipt(db::Tx& tx, int yearCode, const Receipt& receipt, billnumber::LoadedFrom loadedFromStorage);
// The RECEIVE row a counted line is written as: its payment type, amount in rupees and
// the bill it pays, its place, and the receipt's number, date, save time, payer and
// admission beside them.
db::Values receiptLineRow(const Receipt& receipt, qint64 receiptNo, const QString& time, const CountedReceiptLine& line);

} // namespace hospital
