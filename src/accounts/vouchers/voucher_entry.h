#pragma once

#include "accounts/vouchers/voucher.h"
#include "core/result.h"

#include <QSqlDatabase>
#include <optional>

// What the voucher grid does with the keys, as rules over the lines: no widgets. The
// voucher screen asks these and moves its cursor, shows its messages and fills its list
// by the answers, so every voucher form types alike and differs only by its policy.
namespace accounts {

// How one voucher form differs in its grid, its keys and its steps around the voucher.
struct VoucherEntryPolicy
{
    // How typed letters find an account: anywhere in its name, or at its start.
    enum class Search { Anywhere, Start };
    // Which accounts the list offers for a line's side.
    enum class Lists { Payment, Journal, Contra, Receipt, CashAndBank, Every };
    Search search = Search::Anywhere;
    Lists lists = Lists::Payment;
    // An account taken from the list writes its group into the clearing-date column
    // (where the lines keep a real clearing date, that column is left to it).
    bool groupToClearing = true;
    // Side keys: small letters are taken as capitals, or only capitals are sides.
    bool smallSideLetters = true;
    // The grid proposes: the balancing side of the next line, a credit line's amount,
    // and SAVE once the totals agree.
    bool proposes = true;
    // Enter in the narration goes on to the clearing date and Enter there to the next
    // line (the lines keep a clearing date), or the narration's Enter to the next line.
    bool narrationEnterToClearing = false;
    // A line that balances the voucher leaves the focus on SAVE, or SAVE gives it back to
    // the grid on the next line's side cell.
    bool balancedLineKeepsSave = false;
    // One debit account per voucher: the totals say so when a second one appears, and
    // they cover every line that names an account.
    bool oneDebitAccount = false;
    // One credit account per voucher: the totals say so when a line credits a second one.
    bool oneCreditAccount = false;
    // The list is filled again for each line's side; otherwise it keeps what the form's
    // load put there, and the search goes on from the account it found last.
    bool refillsList = true;
    // Backspace on the grid's account cell opens the list and the editor with the search
    // text as it stands.
    bool backspaceOpensList = false;
    // F3 acts in the editor and the list as well, or only on the grid itself.
    bool accountMasterOffGrid = true;
    // An account taken from the list while no side is set goes to the CREDIT column (the
    // editor's Enter still goes to DEBIT), or to DEBIT like the editor's.
    bool listPickWithoutSideToCredit = false;
    // The list's Enter keeps a rule of its own: a credit amount is proposed only while
    // the debits exceed the credits (the editor's proposes whatever the difference). An
    // entry found in no account writes nothing and leaves the cursor on the account,
    // from the list and the editor alike.
    bool listEnterOwnRules = false;
    // Where the list opens: under the ACCOUNT cell, as wide as it, its top this many
    // twips below the cell's top when the grid opens it and when the editor's typing
    // places it again; 0 leaves the list where the screen put it.
    int listBelowCell = 300;
    int listBelowCellWhileTyping = 300;

    // Beyond the grid, what the screen does with its keys and its voucher.
    // Esc, in the boxes, the grid and on the buttons, once an open account list is closed
    // (that Esc does nothing else, for every kind): the quit question (asked only over
    // typed work; AsksQuit and ClosesList alike), or nothing at all.
    enum class Escape { AsksQuit, ClosesList, Nothing };
    Escape escape = Escape::AsksQuit;
    // F3 opens the account master, handed the kind's caller word, or the patient
    // registration, handed nothing.
    bool accountMasterIsPatients = false;
    // The date box keeps the date inside the working year.
    bool dateInYear = true;
    // After DELETE and CANCEL the voucher stays on the screen (deleted, it is a new one
    // under the next number, a deleted number being given no more; cancelled, it shows
    // as cancelled), or its lines go.
    bool changedVoucherStays = false;
};

VoucherEntryPolicy entryPolicy(const VoucherKind& kind);

// The gap check of the side column: a side typed on a row below an empty side cell is
// refused; the answer is the empty row the cursor goes up to (rows counted from 0).
std::optional<int> sideGap(const QList<VoucherCells>& lines, int row);
// "INVALID SL.NO" and the number the clerk sees for that empty row: the line above it.
QString sideGapMessage(int emptyRow);

// The side a typed key stands for: "D" or "C" for d, D, c and C; nothing for any other.
std::optional<QString> sideKey(const QString& typed);

// A line's side settled: its amount goes over to the side's column. The other column is
// emptied; its text moves only when it begins with a number above 0.
void settleSide(VoucherCells& line, const QString& side);

// The side offered to the line after one is finished: empty when the totals agree (the
// voucher is ready to save), "D" when the credits are the larger, "C" when the debits
// are. Nothing is offered while the current side is neither "D" nor "C".
std::optional<QString> balancingSide(const VoucherTotals& totals, const QString& sideLetter);

// F2: the refusal to move to SAVE, when the totals differ.
std::optional<QString> saveRefusal(const VoucherTotals& totals);

// The index of the first account whose name holds the typed text as the policy says
// (letter case ignored, trailing blanks of the text dropped); -1 when none does.
int findAccount(const QStringList& names, const QString& typed, VoucherEntryPolicy::Search search);

// The typed search over the account list: every character typed is kept, and the text
// finds the first account that holds it; Backspace shortens the text and finds again.
// While the text finds none, the account it found last stays the list's starting point
// (Down goes on from it), but Enter on such a text is refused: the highlighted entry is
// never taken in its place.
class AccountSearch
{
public:
    // The text typed so far and the index of the account it found last.
    const QString& text() const { return m_text; }
    int found() const { return m_found; }
    // True when the text with the character finds an account.
    bool type(const QStringList& names, const QString& character, VoucherEntryPolicy::Search search);
    void backspace(const QStringList& names, VoucherEntryPolicy::Search search);
    // Typed text that finds no account.
    bool unmatched() const { return !m_text.isEmpty() && !m_matches; }
    // A refilled list starts at its first entry; an accepted account starts a new search.
    void reset(bool keepFound = false);

private:
    QString m_text;
    int m_found = 0;
    bool m_matches = true;
};

// The refusal of an account name typed that the list offered does not hold.
QString accountNotInList(const QString& typed);

// The accounts the list offers for a line's side, by name: the payment voucher's credit
// lines take cash and bank accounts; its debit lines every other account by the setting
// "SUNDRY DEBTORS IN  PAYMENT" ("A" all, "N" not the debtors, anything else none); the
// journal's lines every account outside cash in hand; the contra's credit lines the
// cash accounts, its debit lines the cash and bank accounts; the older contra's lines
// the cash and bank accounts on either side; the older journal's every account. The receipt
// voucher's debit lines ("D") take cash and bank accounts, its other lines every account
// of another group (one without a group in neither), in the order stored.
Result<QStringList> sideAccounts(QSqlDatabase db, int yearCode, VoucherEntryPolicy::Lists lists,
                                 const QString& sideLetter, const QString& paymentSetting);

// A voucher of one debit account refuses a debit line of another account with this.
inline const QString ReceiptVoucherOneDebit = QStringLiteral("IN ONE RECEIVE VOUCHER DEBIT ACCOUNT MUST BE SAME");
// Every line that names an account, wherever it stands.
QList<VoucherLine> namedLines(const QList<VoucherLine>& lines);
// The debit lines that name another account than the first debit line (letter case
// counts).
int otherDebitLines(const QList<VoucherLine>& lines);

// What the totals keep from one run to the next within a form: the account of the first
// debit line met (set only while empty), and whether a later run met that account again
// on a debit line or the first credit line's account again on a later credit line
// (setting one clears the other). A new voucher starts them afresh.
struct VoucherRepeats
{
    QString firstDebitAccount;
    bool debitRepeated = false;
    bool creditRepeated = false;
};

// One run of the totals over the lines the save stores.
struct VoucherWalk
{
    VoucherTotals totals;
    // The first credit line's account; empty when no line has a credit.
    QString firstCreditAccount;
};
// Walks the stored lines in order, debit side before credit side, and updates the
// repeats as it goes. Accounts are compared exactly, letter case included.
VoucherWalk walkVoucher(const QList<VoucherLine>& lines, VoucherRepeats& repeats);

// After an amount is entered on a line, the cursor goes on from the account when the
// line is a credit line after the voucher's first one (so it lands on the debit), and
// from the credit otherwise (so it lands on the reference).
bool isLaterCreditLine(const QList<VoucherLine>& lines, int row);

// F7: the line goes and the lines below move up one, every cell with them; the last
// line is left empty.
void deleteLine(QList<VoucherCells>& lines, int row);

} // namespace accounts
