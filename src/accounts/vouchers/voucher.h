#pragma once

#include "common/form/keys/callertag.h"
#include "core/paise.h"
#include "core/result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A voucher as its screen holds it: a number, a date and lines of debits and credits
// against the year's accounts. No widgets, no SQL: the voucher screen gathers it, the
// voucher store saves it, the voucher print lays it out.
namespace accounts {

// One line of the voucher grid, its cells as shown.
struct VoucherCells
{
    QString side{};      // D/C: "D" or "C" as typed
    QString account{};   // ACCOUNT
    QString debit{};     // DEBIT (Rs.)
    QString credit{};    // CREDIT (Rs.)
    QString reference{}; // VOUCHER / BILL NO
    QString narration{}; // NARRATION
    QString clearing{};  // CLEARING DT.: DD/MM/YYYY, empty until typed (the forms that
                         // store no clearing date show the account's group there)

    bool operator==(const VoucherCells&) const = default;
};

// The voucher screen as it stands: the number box, the date and the grid rows from the
// first down.
struct VoucherSheet
{
    QString number;             // the number box as shown
    QDate date;                 // invalid when the date box holds no date
    QList<VoucherCells> lines;

    bool operator==(const VoucherSheet&) const = default;
};

// One line of a voucher, read once from its cells (readVoucher) or from its stored row.
struct VoucherLine
{
    QString side{};             // the D/C cell as typed: "D", "C" or empty
    QString account{};
    money::Paise debit{}, credit{}; // the amounts to the paisa; 0 for an empty cell
    QString reference{};        // VOUCHER NO as typed (the kinds that store it as text)
    qint64 bill = 0;            // a payment's VOUCHER / BILL NO: the purchase bill paid, 0 for none
    QString narration{};
    QDate clearing{};           // CLEARING DT. where the kind stores one; invalid for none

    // The reference as its cell shows it: the bill number, or the text as typed.
    QString referenceText() const { return bill != 0 ? QString::number(bill) : reference; }
    bool operator==(const VoucherLine&) const = default;
};

// A voucher as its stores, postings and prints take it: a number, a date and the lines it
// stores, in grid order.
struct Voucher
{
    qint64 number = 0;        // the number box read as a number; below 1 for none
    QDate date;               // invalid when the date box holds no date
    QList<VoucherLine> lines; // the stored lines (storedLines, or namedLines for a receipt)

    bool operator==(const Voucher&) const = default;
};

// What tells one voucher form from another: where its lines and postings go, its
// words and its lists. The payment, journal and contra screens are one screen
// configured by one of these.
struct VoucherKind
{
    QString form;            // the form's name: "FRMPAY"
    QString caption;         // the window caption
    QString table;           // the year table of the lines: "PAYMENT"
    QString numberColumn;    // the LEDGER column of the voucher's number: "pv_no"
    QString typeWord;        // etype of its LEDGER rows: "PAYMENT"
    QString title;           // the print's title, and the name in the screen's messages
    QString numberWords;     // the print's number line before the number
    QString printQuestion;   // asked after a save
    CallerTag callerWord{};  // the word F3 hands the account master
    QString referenceHeading; // the caption of the VOUCHER / BILL NO column
    // A line's debit pays the purchase bill its reference names (the line's own party's).
    bool paysPurchaseBills = false;

    // How the lines are stored and posted.
    enum class Lines {
        // The reference is the number of the purchase bill the line pays (billReference;
        // any other text is refused); a line without a narration stores a blank. A debit row's other side is the voucher's first
        // credit account; a credit row's the accounts of the lines so far but its own, its
        // description the references and narrations so far.
        Payment,
        // The reference is stored as typed; a line without a reference or narration
        // takes the one of the nearest line above that has one (never one of another
        // voucher). A debit row's other side is the voucher's first credit account, a
        // credit row's its first debit account.
        CarriedDown,
        // The older vouchers: one credit account per voucher. A line is stored with its
        // side, account, amounts and narration (carried down, never the reference); a
        // line with a debit posts its debit and credit to its own account and the same
        // swapped to the voucher's credit account, and a credit line posts nothing of
        // its own, its amount reaching the ledger through the debit lines.
        OneCredit,
    };
    Lines lines = Lines::Payment;
    // The clearing-date cell is a date, stored as one (YYYY-MM-DD) with the line (DCL_DT)
    // and in its LEDGER rows (LCL_DT).
    bool storesClearingDate = true;
    // The text printout's narration column is as wide as the widest account, not the
    // widest narration.
    bool narrationAsWideAsAccounts = false;

    // The voucher's date must lie inside the working year.
    bool checksYear = true;
    // A cancelled voucher opened by its number is shown (with the message), or only
    // reported, the next number proposed in its place.
    bool showsCancelled = true;

    // Cancelling is for the super-administrator too, not only deleting.
    bool cancelForAdministrators = false;
    // The questions before a delete and a cancel and the messages after them; %1 is
    // the voucher's number.
    QString deleteQuestion{}, deletedMessage{}, cancelQuestion{}, cancelledMessage{};
};

// The payment voucher "PAYMENT ENTRY SYSTEM".
const VoucherKind& paymentVoucher();
// The journal voucher "JOURNAL  ENTRY SYSTEM".
const VoucherKind& journalVoucher();
// The contra voucher "CONTRA  ENTRY SYSTEM": transfers between cash and bank accounts.
const VoucherKind& contraVoucher();
// The older journal voucher "JOURNAL ENTRY SYSTEM" and contra voucher "CONTRA ENTRY
// SYSTEM": the same year tables and numbers as the vouchers above, one credit account
// per voucher.
const VoucherKind& olderJournalVoucher();
const VoucherKind& olderContraVoucher();

// The refusal of a voucher of one credit account whose lines credit two, and of one
// that credits none.
inline const QString OneCreditAccount = QStringLiteral("IN ONE PAYMENT VOUCHER CREDIT ACCOUNT MUST BE SAME");
inline const QString NoCreditAccount = QStringLiteral("NO CREDIT ACCOUNT IN THE VOUCHER");
// The credit accounts the lines name, in the order met, each once (letter case counts).
QStringList creditAccounts(const QList<VoucherLine>& lines);

// The lines a voucher stores: from the first down to the line before the first one
// without an account. Lines below that are not part of the voucher, whatever they hold.
QList<VoucherCells> storedLines(const QList<VoucherCells>& lines);
QList<VoucherLine> storedLines(const QList<VoucherLine>& lines);

// The grid rows as lines, each amount what its cell reads: the cell read as a number as
// a whole ("1,500.00" gives 1500) and rounded to the paisa, when that is above 0; 0 for
// anything else ("12a", "-5", ""). The running totals and the grid's rules work from
// these; a voucher's totals, rows and postings are made of the same amounts, so its
// LEDGER rows balance to the paisa exactly.
// A cell that reads no amount is refused in words.
Result<QList<VoucherLine>> linesShown(const QList<VoucherCells>& cells);

// The lines as the grid shows them: an amount of 0 and a bill number of 0 as empty
// cells, a clearing date as DD/MM/YYYY.
QList<VoucherCells> cellsOf(const QList<VoucherLine>& lines);

// The voucher on the screen read once into the voucher its store takes: its stored lines
// (the receipt voucher's every line that names an account), refused with
// amountRefusal's message, and a payment line whose reference is no bill number with
// billReferenceRefusal. The number is the box's text read as a number (0 where that is
// below 1, which the store refuses); the clearing date is read where the kind stores one.
Result<Voucher> readVoucher(const VoucherKind& kind, const VoucherSheet& sheet);

// Whether a typed amount holds a fraction of a paisa ("1000.004"; "12.50" and "12.500"
// do not).
bool beyondThePaisa(const QString& typedText);
// The refusal of such an amount; `column` names its column.
QString beyondThePaisaRefusal(const QString& column, const QString& typedText);

// A refusal about one cell of a voucher's lines names that cell in its reason, so the
// screen puts the keyboard back on it: the line (counted from 0, as the grid's rows) and
// the column, in the grid's order.
enum class VoucherCell { Side, Account, Debit, Credit, Reference, Narration, Clearing };
struct RefusedCell
{
    int line = 0;
    VoucherCell cell = VoucherCell::Side;
    bool operator==(const RefusedCell&) const = default;
};
int refusedCellReason(const RefusedCell& where);
// The cell a refusal's reason names; nothing for a refusal of the voucher as a whole.
std::optional<RefusedCell> refusedCell(int reason);

// Why the amounts of the stored lines cannot be saved, or nothing: a text that is no
// amount or one a voucher cannot hold (beyond money::MaxAmount; both named by
// money::refusal), a number below 0 in an amount cell, or an amount that stands against
// its line's own side (a credit on a "D" line, a debit on a "C" line, an amount on a
// line without a side). Asked before the totals are compared.
// `where`, when given, takes the refused cell.
QString amountRefusal(const QList<VoucherCells>& lines, RefusedCell* where = nullptr);
// The refusal of an amount typed or stored under the other side's column of its line
// (rows counted from 0; `side` is "D" or "C"), and of an amount on a line without a side.
QString otherSideRefusal(int row, const QString& side, const QString& column, const QString& typedText);
QString noSideRefusal(int row);
// The first line that names an account but moves no money (no amount above 0 on either
// side), refused naming the line and its account, so no voucher stores a row of 0 / 0;
// empty when every line has its amount. `where`, when given, takes the line's side cell
// where it has no side, else its amount cell.
QString lineWithoutAmount(const QList<VoucherLine>& lines, RefusedCell* where = nullptr);
// The refusal of a voucher whose lines hold no amount above 0.
inline const QString VoucherWithoutAmount = QStringLiteral("THE VOUCHER HAS NO AMOUNT ABOVE 0: NOTHING WAS SAVED");
// Every line names one account: its debit and credit take the money from that account
// and give it back, which moves nothing and is always a slip.
inline const QString VoucherOfOneAccount =
    QStringLiteral("THE VOUCHER DEBITS AND CREDITS ONE ACCOUNT ONLY, WHICH MOVES NO MONEY: NOTHING WAS SAVED");
// The refusal of an amount below 0; `column` names its column ("DEBIT").
QString amountBelowZero(const QString& column, const QString& typedText);
// The same for the lines a store is handed: the first DEBIT or CREDIT below 0, named by
// its line, as the grid's cells refuse it (a voucher of sides below 0 balances but posts
// nothing the books could show); empty when none is.
QString sideBelowZero(const QList<VoucherLine>& lines);

// A payment line's VOUCHER / BILL NO: the purchase bill the line pays, stored as a
// number. A whole number of up to 15 digits, blanks around it allowed; an empty cell is
// 0. Nothing for any other text ("17A", "CHQ 100234"), which the cell and the store
// refuse with billReferenceRefusal, so what is stored reads back as it was typed.
std::optional<qint64> billReference(const QString& cellText);
// The reference as the cell shows it after Enter and after a reload: the number, or an
// empty cell for 0.
QString billReferenceText(qint64 number);
QString billReferenceRefusal(const QString& column, const QString& typedText);

// The refusal of a clearing date before the voucher's own date: a cheque clears on the
// day it is paid or later. `column` names the column.
QString clearingBeforeVoucher(const QString& column, const QDate& clearing, const QDate& voucherDate);

struct VoucherTotals
{
    money::Paise debit;
    money::Paise credit;
};
// The debits and credits of the voucher's lines.
VoucherTotals voucherTotals(const Voucher& voucher);

} // namespace accounts
