#pragma once

#include "common/document/billnumber.h"
#include "common/document/docguard.h"
#include "accounts/vouchers/voucher.h"
#include "core/result.h"
#include "db/sql.h"
#include "db/tx.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The voucher store: a voucher's lines in its year table (PAYMENT, JOURNAL, CONTRA), one LEDGER row per debit and per credit, and, for the payment voucher, the
// purchase bills its lines pay in DPUR. Delete and cancel act on a stored number.
namespace accounts {

inline const QString VoucherUnbalanced = QStringLiteral("DEBIT & CREDIT TOTAL MUST BE EQUAL");
inline const QString VoucherDateNotCorrect = QStringLiteral("DATE IS NOT CORRECT");
inline const QString NoVoucherLine = QStringLiteral("NO VOUCHER LINE TO SAVE");
inline const QString VoucherNumberNotCorrect = QStringLiteral("VOUCHER NUMBER IS NOT CORRECT");
inline const QString VoucherNotAuthorised = QStringLiteral("YOU ARE NOT AUTHORISED");
// The mark of a cancelled voucher's lines (BL_REM) and ledger rows (VCH_rem).
inline const QString VoucherCancelMark = QStringLiteral("CANCEL");

// The working year a voucher is dated in.
struct VoucherYear
{
    int code = 0;
    QDate start, end;
};

struct SavedVoucher
{
    qint64 number = 0; // the number the voucher was stored under
    int lines = 0;     // lines stored in the year table
    int postings = 0;  // LEDGER rows written
};

// Stores the voucher as one step of the caller's unit of work: all of its rows or,
// after a refusal or a failing statement, none, and an earlier save of the number
// stays as it was. Refused with VoucherNumberNotCorrect for a number below 1, with
// VoucherDateNotCorrect without a date and with the year message for a date outside the
// year, with NoVoucherLine when the first line has no account, with amountRefusal's
// message for an amount it cannot hold or below 0 (before anything is compared), with
// VoucherUnbalanced when the stored lines' debits and credits differ, with
// VoucherWithoutAmount when they are 0, and with billload::cancelledRefusal when the
// voucher it was loaded from is stored as cancelled.
//
// Each stored line is one row of the kind's table (numbered 1, 2, ... in dsl); a line
// with a debit posts a debit row to its own account against the voucher's first credit
// account, a line with a credit a credit row to its own account against the accounts of
// the lines so far (payment) or the voucher's first debit account (the kinds whose
// references and narrations carry down). A row carries its own side's amount only, as
// typed to the paisa, and the group of its account in m_group. A voucher loaded from storage keeps its number: what its
// stored lines paid on purchase bills comes off first, then its rows are replaced. A new
// voucher whose proposed number was taken meanwhile takes the next free one.
//
// Before anything is written (docguard) the voucher it replaces must still be stored as
// it was loaded, its date lie in the year the database records for the code, and a line
// whose party holds purchase bills must name one of them (an account without purchase
// bills, an expense, keeps the number as its reference).
Result<SavedVoucher> saveVoucher(db::Tx& tx, const VoucherKind& kind, const VoucherYear& year, const Voucher& voucher,
                                 billnumber::LoadedFrom loadedFromStorage);
// A line's row of the voucher's table, but its clearing date: the account, the debit
// and the credit in rupees, the side, the narration, the reference in M_VOUCHER and the
// line's place in dsl.
db::Values voucherLineRow(qint64 number, const QDate& date, const VoucherLine& line, const QString& narration,
                          const QVariant& reference, qint64 dsl);
// The voucher of the kind as its store keeps it (its lines' table, the cancel mark in
// BL_REM), for the checks every save runs and for its screen's mark.
docguard::Kind voucherGuardKind(const VoucherKind& kind, int yearCode);
// The refusal of a payment line naming a bill that is no purchase bill of its party.
QString noSuchBill(qint64 billNo, const QString& party);

// Whether the user of that name may delete a voucher now, by the type stored for the
// user and the table of rights.
Result<bool> mayDeleteVoucher(QSqlDatabase users, const QString& userName);

// The message when no voucher of the number is stored: nothing was deleted or cancelled.
QString noVoucherMessage(const VoucherKind& kind, qint64 number);
// The same with %1 in the number's place.
QString noVoucherText(const VoucherKind& kind);

// Deletes the stored voucher of that number, after taking back what its lines paid on
// purchase bills: its lines go, its LEDGER rows are reversed on the delete's day
// (accounts::reversePosted) and its number is retired (billnumber::retire). Refused with the rights' refusal unless
// mayDeleteVoucher, and with noVoucherMessage when none is stored. The caller commits.
Status deleteVoucher(db::Tx& tx, const VoucherKind& kind, int yearCode, qint64 number, QSqlDatabase users,
                     const QString& userName);

// Whether the user of that name may cancel a voucher of the kind now: every user may,
// unless the kind keeps cancelling for those who may delete.
Result<bool> mayCancelVoucher(const VoucherKind& kind, QSqlDatabase users, const QString& userName);

// Cancels the stored voucher of that number: its lines stay with amounts 0 and the mark
// VoucherCancelMark, its LEDGER rows stay on its date and are reversed on the cancel's
// day, after what its lines paid on purchase bills was taken back. Refused with the rights' refusal unless mayCancelVoucher, and with
// noVoucherMessage when none is stored. The caller commits.
Status cancelVoucher(db::Tx& tx, const VoucherKind& kind, int yearCode, qint64 number, QSqlDatabase users,
                     const QString& userName);

// A purchase bill of the party with dues left, as the voucher screen lists it.
struct UnpaidBill
{
    QDate date;
    qint64 billNo = 0;
    money::Paise amount; // NET_AMOUNT
    money::Paise dues;
};
// The year's purchase bills of the party whose dues are above 0, in the order stored.
Result<QList<UnpaidBill>> unpaidBills(QSqlDatabase db, int yearCode, const QString& party);

} // namespace accounts
