#pragma once

#include "common/document/billnumber.h"
#include "accounts/vouchers/voucher.h"
#include "accounts/vouchers/voucher_entry.h"
#include "accounts/vouchers/voucher_store.h"
#include "core/paise.h"
#include "core/result.h"
#include "db/tx.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

// The receipt voucher: money received into one cash or bank account (the debit lines)
// from the accounts credited. Its lines are rows of the year's RECEIVE, which it shares
// with the receipts against bills and their one number series; each credit line posts
// two LEDGER rows of type "RECEIVE" by Rv_no: the debit account debited, the line's
// account credited. A number whose RECEIVE rows are receipts against bills belongs to
// the receipts: the voucher never loads, replaces, cancels or deletes it.
namespace accounts {

inline const QString ReceiptVoucherTypeWord = QStringLiteral("RECEIVE");

// The receipt voucher "RECEIVE ENTRY SYSTEM".
const VoucherKind& receiptVoucher();

// A receipt voucher as its store takes it: its lines are every grid line that names an
// account, their narration the short narration (the grid's clearing cell shows the
// account's group and is not stored); no line has a reference.
struct ReceiptVoucher
{
    Voucher voucher;
    QString bank;     // TXTBANK
    QString bankDate; // TXTBKDT: DD/MM/YYYY, or empty (blanks, the empty date box)
    // The address lines of the account paying (the party last picked for a credit line).
    QString address1, address2;
    // The admission number whose patient the screen put on a line (ADMISSION NO), empty
    // for none: the save makes the patient's account on first use.
    QString admission{};

    bool operator==(const ReceiptVoucher&) const = default;
};

// The receipt screen read once into its voucher: readVoucher over its grid, with the
// bank boxes and the paying account's address as they stand.
Result<ReceiptVoucher> readReceiptVoucher(const VoucherSheet& sheet, const QString& bank, const QString& bankDate,
                                          const QString& add1, const QString& add2);

// The voucher's debit account: the account of the first line with a debit.
QString receiptDebitAccount(const QList<VoucherLine>& lines);

struct SavedReceiptVoucher
{
    qint64 number = 0;
    int lines = 0;
    int postings = 0;
    money::Paise debit, credit; // the stored lines' totals
    // What the money receipt prints: the last credit line's account (PartyName), the
    // last other line's account (DebitName), and the narration carried down to the last
    // line (HeldNarration, which starts empty with each voucher).
    QString partyName, debitName, narration;
};

// What the money receipt prints of a voucher, as its save works it out over the lines
// it stores: the last credit line's account, the last other line's account, the
// narration carried down to the last line (a blank when no line has one) and the
// credit total.
struct ReceiptFigures
{
    QString partyName, debitName, narration;
    money::Paise credit;
};
ReceiptFigures receiptFigures(const ReceiptVoucher& voucher);

// Stores the voucher as one step of the caller's unit of work: all of its rows or none,
// and an earlier save of the number stays as it was. Refused with
// VoucherNumberNotCorrect below 1, datecheck::chequeDateRefusal's words for a bank date that is
// no date, VoucherDateNotCorrect without a
// date, NoVoucherLine without a line, billload::cancelledRefusal for a voucher loaded from one stored as
// cancelled, VoucherUnbalanced when the debits and credits
// differ, ReceiptVoucherOneDebit without a debit account or with two, and with
// receiptsOwnNumber when a voucher loaded from storage has its number taken by a
// receipt against bills. A new voucher whose proposed number is taken takes the next
// free one. A line naming the patient of the voucher's admission has his account made
// first, as every bill and receipt of a patient does. A line without a narration of its own carries the one of the nearest line
// above it in this voucher. LEDGER rows carry their accounts' groups.
Result<SavedReceiptVoucher> saveReceiptVoucher(db::Tx& tx, const VoucherYear& year, const ReceiptVoucher& voucher,
                                               billnumber::LoadedFrom loadedFromStorage);

// The RECEIVE row a line of the voucher is written as: its account, debit and credit in
// rupees, side and the narration it carries (`narration`), and the voucher's number,
// date and bank beside them.
db::Values receiptVoucherLineRow(const ReceiptVoucher& voucher, qint64 number, const VoucherLine& line,
                                 const QString& narration);

// The receipt voucher as its store keeps it (its rows of RECEIVE, the cancel mark in
// BREMARK), for the checks every save runs and for its screen's mark.
docguard::Kind receiptVoucherGuardKind(int yearCode);

// The refusal for a number that holds receipts against bills.
QString receiptsOwnNumber(qint64 number);
// Whether the year's RECEIVE holds receipt-against-bill rows under that number.
Result<bool> numberHoldsReceipts(QSqlDatabase db, int yearCode, qint64 number);

struct LoadedReceiptVoucher
{
    ReceiptVoucher voucher; // lines by their credit, lowest first, then as stored
    bool cancelled = false;
};
// The stored voucher of that number; nothing when none is stored or the number holds
// receipts against bills. The lines hold no clearing date, so the group cell stays empty.
Result<std::optional<LoadedReceiptVoucher>> loadReceiptVoucher(QSqlDatabase db, int yearCode, qint64 number);

// Delete and cancel, open only to the user types the table of rights gives them (its
// refusal names the type). Refused with noVoucherMessage when no voucher of the number
// is stored and with receiptsOwnNumber for receipts against bills. Cancel keeps the
// rows at 0 with the mark "CANCEL". The caller commits; the status counts the rows.
Status deleteReceiptVoucher(db::Tx& tx, int yearCode, qint64 number, QSqlDatabase users, const QString& userName);
Status cancelReceiptVoucher(db::Tx& tx, int yearCode, qint64 number, QSqlDatabase users, const QString& userName);

// The admission of that number (ADNO compared as text) in the year's AGEN: its number
// as stored and the patient's name; nothing when there is none.
struct AdmittedPatient
{
    QString adno, name;
};
Result<std::optional<AdmittedPatient>> findAdmittedPatient(QSqlDatabase db, int yearCode, const QString& adno);

} // namespace accounts
