#pragma once

#include "core/paise.h"
#include "core/result.h"
#include "db/sql.h"
#include "db/tx.h"

#include <QDate>
#include <QList>
#include <QString>

// The one writer of the year's LEDGER rows. Every document (bill, receipt, voucher)
// hands its rows over as Postings; the writer refuses a document whose debits and
// credits differ; a re-save (repost), cancel or delete finds a document's rows by its
// number and type word, and a later day's act posts on its own day.
namespace accounts {

// The standing accounts a document posts the amounts that its own lines do not carry:
// a discount is debited to DISCOUNT ALLOWED, an extra amount credited to EXTRA CHARGES,
// a rounding goes to ROUND OFF. Each comes into the year's ACCOUNT with its group the
// first time a document posts to it.
inline const QString DiscountAllowed = QStringLiteral("DISCOUNT ALLOWED");
inline const QString DiscountAllowedGroup = QStringLiteral("Expence (Indirect)");
inline const QString ExtraCharges = QStringLiteral("EXTRA CHARGES");
inline const QString ExtraChargesGroup = QStringLiteral("Income(Indirect)");
inline const QString RoundOff = QStringLiteral("ROUND OFF");
inline const QString RoundOffGroup = QStringLiteral("Expence (Indirect)");
// The OPD bill's doctor line earns the consultancy income: one account for every
// doctor's fee, which comes into the year's ACCOUNT as the others do.
inline const QString Consultancy = QStringLiteral("Dr. Consultancy Charge");
inline const QString ConsultancyGroup = QStringLiteral("Income(Indirect)");

// Whether the name is one of the standing accounts above, which post brings into the
// year itself.
bool isStandingAccount(const QString& account);

// The refusal of a document whose debits and credits differ by a paisa or more.
inline const QString Unbalanced = QStringLiteral("THE DEBIT AND CREDIT OF THE ENTRY DO NOT MATCH");

// One LEDGER row, by meaning. Texts are stored as they stand; a text the document
// leaves alone is one blank, as the ledger's readers expect, and a number 0.
struct Posting
{
    QDate date;                               // LRDATE
    QString account;                          // NAME: the account posted
    QString group = QStringLiteral(" ");      // m_group: the account's group
    money::Paise debit;                       // DEBIT (a double of rupees in the table)
    money::Paise credit;                      // CREDIT
    qint64 docNo = 0;                         // VOUCHER and numberColumn: the document's number
    // The document-number column of the document's kind that holds docNo besides
    // VOUCHER: BILL_NO for an OPD bill; empty for a document found by another column
    // (an IPD bill's rows leave BILL_NO 0 and carry the number in FEE_BILL).
    QString numberColumn = QStringLiteral("BILL_NO");
    QString typeWord;                         // etype: "OPD", "IPD", "RECEIPT" ...
    QString party = QStringLiteral(" ");      // ac_name1: the document's party (patient, payee)
    QString narration = QStringLiteral(" ");  // DESCRIPTION
    QString remark = QStringLiteral(" ");     // VCH_rem
    qint64 feeBill = 0;                       // FEE_BILL: the IPD bill the row belongs to
    // Further columns a document fills (a voucher's own number column, LREF, LCL_DT),
    // by name.
    db::Values more = {};

    // Puts an amount on its side: above 0 it is the debit, below 0 its size is the credit.
    void setDebitLessCredit(money::Paise amount)
    {
        debit = amount.isPositive() ? amount : money::Paise();
        credit = amount.isNegative() ? -amount : money::Paise();
    }

    bool operator==(const Posting&) const = default;
};

// Whether the rows' debits and credits add up to the same paise (what post requires).
bool balances(const QList<Posting>& rows);

// The refusal of a row posted to a name the year's ACCOUNT does not hold: a posting
// no account list would show.
QString notAnAccount(const QString& name);

// Writes the document's rows in order, as one step of the caller's unit of work: all
// of them or, after a failure, none. A document whose debits and credits differ by a
// paisa or more is refused with Unbalanced (a refusal: nothing is tried, nothing is
// written). A row of 0 / 0 is left out: it carries nothing, and a stored 0 / 0 row is
// a cancelled document's. A posting to one of the standing accounts first adds that
// account to the year's ACCOUNT when it has none; a posting to any other name the year
// has no account of is refused (notAnAccount), nothing written. The status counts the
// ledger rows written.
Status post(db::Tx& tx, int yearCode, const QList<Posting>& rows);

// The rows of one document: its number in the number column of its kind and, where
// that column is shared by several kinds (BILL_NO), its type word; an empty type word
// takes every row of the number.
struct PostedDocument
{
    QString numberColumn;
    qint64 docNo = 0;
    QString typeWord = {};
};

// Removes the rows of the document of that number and type word (letter case ignored),
// and no other; the status counts them.
Status unpost(db::Tx& tx, int yearCode, qint64 docNo, const QString& typeWord);
// Removes the document's rows, and no other; the status counts them.
Status unpost(db::Tx& tx, int yearCode, const PostedDocument& document);

// How a later act (a cancel, a delete) takes a stored document out of the books: its
// rows stay on their own day as they stand, and the act posts their reversal on its own
// day, so every date's books stay as they were when that day ended.
struct Reversal
{
    QString narration; // DESCRIPTION of the reversing rows: "CANCELLED OPD BILL NO. 5"
    QString remark;    // VCH_rem of the reversing rows: the act's mark ("CANCELLED", "DELETED")
};
// The reversal of a cancel or a delete of the document `what` ("OPD BILL", "PAYMENT"):
// the narration "CANCELLED OPD BILL NO. 5" and the remark "CANCELLED", or "DELETED ...".
enum class LaterAct { Cancel, Delete };
Reversal reversalFor(LaterAct act, const QString& what, qint64 number);
// The day a cancel, delete or change made today is posted on: today, the year's first
// day for a year not begun, never before `notBefore` (the document's own day); refused
// for a year already over, whose days are all closed (docguard::actDay).
Result<QDate> actDay(QSqlDatabase db, int yearCode, const QDate& notBefore);
// Posts, as one step of the caller's unit of work, the reversal of the document's rows
// on the act's day (actDay, not before the document's latest row): each row again, its
// debit as credit and its credit as debit, with the same account, group, type word,
// party and number columns, the reversal's narration and remark. The rows so stay the
// document's (a second reversal finds them netting to nothing and posts nothing, and so
// does a document whose rows a cancel of an earlier version set to 0 / 0). The status
// counts the rows written.
Status reversePosted(db::Tx& tx, int yearCode, const PostedDocument& document, const Reversal& how);

// The remark of the rows a later change posts (VCH_rem).
inline const QString ChangedRemark = QStringLiteral("CHANGED");
// Posts a document as it stands now, `rows` dated as the document is, in place of what
// it posted before, as one step of the caller's unit of work; the rows are checked as
// post checks them before anything changes. A change is an act of its own day, the
// act's day of a cancel (actDay, not before the document's latest row):
// - a document with no rows yet posts `rows`;
// - a change that leaves what each day posted on each account as it was (a narration,
//   a clearing date, or no change at all) rewrites the rows where they stand;
// - when all its rows are of the day of the change, they are replaced by `rows`;
// - otherwise its rows of earlier days stay as they stand, and the day of the change
//   carries the difference: for each account, what `rows` come to less what the earlier
//   days' rows did, one row on its side (like the document's own row of the account,
//   remark ChangedRemark). A change made earlier that day is so replaced, and the next
//   change is against the sum of all the document's rows, which a cancel or delete
//   reverses whole. A re-save that leaves every account's sum as it was posts nothing
//   more and keeps the rows as they are.
// The status counts the rows written.
Status repost(db::Tx& tx, int yearCode, const PostedDocument& document, const QList<Posting>& rows);

// The rows that balance a document whose own rows do not carry its discount, extra
// amount and rounding: a discount debits DISCOUNT ALLOWED, an extra amount credits
// EXTRA CHARGES, a rounding that raised the net credits ROUND OFF and one that lowered
// it debits it (a negative amount goes to the other side). An amount of 0 gives no
// row. Each row is `like` (date, number, type word, party) with the account, its group,
// a blank narration and the amount.
QList<Posting> adjustmentPostings(const Posting& like, money::Paise discount, money::Paise extra,
                                  money::Paise rounding);

} // namespace accounts
