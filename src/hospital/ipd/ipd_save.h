#pragma once

#include "common/document/billnumber.h"
#include "common/document/docguard.h"
#include "core/result.h"
#include "db/sql.h"
#include "db/tx.h"
#include "accounts/posting/posting.h"
#include "hospital/ipd/ipd_bill.h"
#include "hospital/ipd/ipd_lines.h"

#include <QSqlDatabase>
#include <QString>

// The IPD bill's store: its lines in the year's NFEE, its totals in FEESALE and its
// LEDGER rows, numbered at save; and the receipts of the stay that pay it.
namespace hospital {

inline const QString BillOrAdmissionDateNotCorrect = QStringLiteral("BILL DATE OR DATE OF ADMISSION IS NOT CORRECT");
// The code (Status::reason) of that refusal, from the save and the edit alike: the
// screen puts the focus in the bill date. A line of the edit whose charge ends after the
// discharge is refused with RefusedLinePastDischarge: the screen puts the cursor on it.
// A discount percent above 100 is refused with RefusedDiscount: the screen puts the
// keyboard in Disc %.
enum IpdRefusal {
    RefusedBillDate = docguard::RefusedDocumentDate,
    RefusedLinePastDischarge = 190,
    RefusedDiscount = 191,
};
// The discount-percent box of both IPD bill screens, as their refusals name it.
inline const QString IpdDiscountBox = QStringLiteral("Disc %");
inline const QString NoBillLine = QStringLiteral("NO BILL LINE TO SAVE");
inline const QString NoBillAmount = QStringLiteral("NO LINE OF THE BILL HAS AN AMOUNT ABOVE 0: NOTHING WAS SAVED");
inline const QString BillNoNotANumber = QStringLiteral("THE BILL NUMBER IS NOT A WHOLE NUMBER: NOTHING WAS SAVED");
// The refusal of a save over a bill stored as cancelled.
QString ipdCancelledRefusal(qint64 billNo);

// The IPD bill as its store keeps it (lines in NFEE, totals in FEESALE, the cancel mark
// in BREMARK), for the checks every save runs (docguard) and for its screens' mark.
docguard::Kind ipdBillKind(int yearCode);

// The series of IPD bill numbers: the year's NFEE. The screen proposes its next number
// with billnumber::BILLGEON on it (never a handed-over number) and the save takes the
// number with billnumber::numberAtSave.
billnumber::Series ipdBillSeries(int yearCode);
// The number an IPD bill screen proposes: the next of the year's series on `db`; 1 when
// the year cannot be read.
qint64 proposedIpdBillNo(QSqlDatabase db, int yearCode);

// The receipts of an admission (the year's DREC rows whose ADNO is the IPD number,
// whatever bill they were taken against) in receipt-number order, and their total to
// the paisa: an advance of 7,500.50 pays 7,500.50 of the bill, as the patient's account
// in the books says. A receipt without an amount adds nothing.
struct AdmissionReceipts
{
    QList<IpdReceipt> receipts;
    money::Paise total; // RcptTotal
};
Result<AdmissionReceipts> admissionReceipts(QSqlDatabase db, int yearCode, const QString& ipdNo);
// The total of receipts by that rule.
money::Paise receiptsTotal(const QList<IpdReceipt>& receipts);

struct SavedIpdBill
{
    qint64 billNo = 0; // the number the bill was stored under
    QString time;      // the time of saving, as the totals row keeps it
    int lines = 0;     // the lines stored
    IpdFigures figures;
};

// Stores the bill as one step of the caller's unit of work: all of its rows or, after a
// refusal or a failing statement, none (the stored bill of that number stays as it
// was). Refusals: a bill or admission date that is not a date, a bill number that is
// not a whole number above 0, a bill without a counted line (ipd_lines.h), a bill
// loaded from storage that is stored as cancelled (ipdCancelledRefusal), a discount
// percent above 100 (writeIpdBill). A bill loaded
// from storage keeps its number and replaces its earlier rows; a new bill whose
// proposed number was taken meanwhile takes the next free one.
//
// The lines stored, the totals and the postings are the counted lines; the payment is
// the receipts of the stay as they stand at the save. The receipts are posted already,
// so the bill posts no payment: each line credits its income account ("INDOR"), the
// patient's account is debited the net amount ("IPD"), and the discount, the fine and
// the rounding go to the standing accounts; every row carries the bill's number in
// FEE_BILL, by which a re-save finds them. The patient's account is added when the year
// has none of that name.
Result<SavedIpdBill> saveIpdBill(db::Tx& tx, int yearCode, const IpdBill& bill, billnumber::LoadedFrom loadedFromStorage);
// The NFEE row a counted line is written as, by either IPD bill screen: the line's
// charge, FROM, TO (FEETO, the time the IPD bill keeps), rate (FEEPM), count (MONTHNO) and
// amount in rupees, its place `slno`, and the bill's header beside them.
db::Values ipdLineRow(qint64 billNo, const IpdBill& bill, const CountedLine& line, int slno);

// What either IPD bill screen stores once its checks passed: the bill of that number
// with the lines chosen by the screen's own rule and the figures worked out from them.
// The payment stored with the bill may be the stay's receipts, which the receipts
// posted already; only `paidOnBill`, money taken on the bill itself, is posted to the
// payment account `payAccount` of group `payGroup`, and is kept with the totals
// (BILL_PAID), so a later save knows what the bill itself took.
struct IpdBillRows
{
    qint64 billNo = 0;
    QString time;
    QList<CountedLine> lines;
    IpdFigures figures;
    money::Paise paidOnBill;
    QString payAccount, payGroup;
    // The lines' SLNO: their order among the lines stored, or the grid row each stands
    // on (the edit screen keeps a line's place, gaps included).
    enum class LineNumber { InOrder, GridRow } lineNumber = LineNumber::InOrder;
};

// The LEDGER rows of an IPD bill: each line credits its income account ("INDOR"); the
// discount, the fine and the rounding of the net go to the standing accounts; the money
// taken on the bill debits the payment account and the patient's account is debited
// the rest of the net ("IPD"), so debits equal credits. Every row carries the bill's
// number in VOUCHER and FEE_BILL.
QList<accounts::Posting> ipdPostings(const IpdBill& bill, const IpdBillRows& rows);

// Replaces the stored bill of rows.billNo, as a step of the caller's unit of work: its
// NFEE lines and its FEESALE row go, the new ones are written, its LEDGER rows (by
// FEE_BILL) are posted again (accounts::repost: a change on a later day posts its
// difference on its day), and the patient's account and the lines' income accounts are
// added when the year has none of their names. The rows of an OPD bill of the same
// number are not touched. A discount percent above 100 is refused (RefusedDiscount, in
// the words of its box's reader) before anything is written.
Status writeIpdBill(db::Tx& tx, int yearCode, const IpdBill& bill, const IpdBillRows& rows);

} // namespace hospital
