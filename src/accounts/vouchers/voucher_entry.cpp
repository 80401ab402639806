/*
 * Turns a voucher kind into the switches its grid follows, and answers the grid's questions on
 * sides, totals and accounts from the cells and lines passed in. What must last between calls is
 * held by the caller: the typed search in an AccountSearch, the repeat flags in a VoucherRepeats.
 * Account names come from the year's ACCOUNT table through sideAccounts; the search answers with
 * indexes into the list it is handed, so a found index means nothing for another list. Of these
 * functions only settleSide and deleteLine alter the grid's cells.
 */
#include "accounts/vouchers/voucher_entry.h"

#include "core/money.h"
#include "core/numtext.h"
#include "db/sql.h"

#include <QSqlRecord>

namespace accounts {

namespace {

// Group names compared with AC_GROUP in sideAccounts, as whole names and without regard to letter
// case.
const QString CashInHands = QStringLiteral("Cash in Hands");
const QString BankAccounts = QStringLiteral("Bank Accounts");
const QString SundryDebtors = QStringLiteral("Sundry Debtors");

// The length is tested first, so at(0) is not reached on an empty string. The letter must be given
// as a capital, since only the typed character is raised.
bool isSide(const QString& s, QChar letter)
{
    return s.size() == 1 && s.at(0).toUpper() == letter;
}

} // namespace

// Each branch starts from the struct's defaults and sets what differs; a kind that meets none of
// the tests ends with the journal's rules.
VoucherEntryPolicy entryPolicy(const VoucherKind& kind)
{
    // Tested before the table names: the older contra also has the table CONTRA and would
    // otherwise get the rules of the CONTRA branch further down.
    if (kind.lines == VoucherKind::Lines::OneCredit) {
        // The older vouchers: accounts found by the start of their name, only capital
        // side letters, totals after an amount and at the end of a line, one credit
        // account. The contra offers the cash and bank accounts, refilled for each line;
        // the journal every account, filled once.
        const bool contra = kind.table == QStringLiteral("CONTRA");
        VoucherEntryPolicy p{VoucherEntryPolicy::Search::Start,
                             contra ? VoucherEntryPolicy::Lists::CashAndBank : VoucherEntryPolicy::Lists::Every};
        p.smallSideLetters = false;
        p.proposes = false;
        p.oneCreditAccount = true;
        p.refillsList = contra;
        p.escape = VoucherEntryPolicy::Escape::ClosesList;
        p.accountMasterIsPatients = true;
        p.dateInYear = false;
        return p;
    }
    if (kind.table == QStringLiteral("RECEIVE")) {
        VoucherEntryPolicy p{VoucherEntryPolicy::Search::Start, VoucherEntryPolicy::Lists::Receipt};
        p.smallSideLetters = false;
        p.proposes = false;
        p.oneDebitAccount = true;
        p.backspaceOpensList = true;
        p.accountMasterOffGrid = false;
        p.listPickWithoutSideToCredit = true;
        p.listEnterOwnRules = true;
        p.listBelowCell = 350;
        p.listBelowCellWhileTyping = 300;
        p.escape = VoucherEntryPolicy::Escape::Nothing;
        p.accountMasterIsPatients = true;
        p.dateInYear = false;
        p.changedVoucherStays = true;
        return p;
    }
    // The payment's, the journal's and the contra's CLEARING DT. holds the line's
    // clearing date alone: Enter walks into it and the account pick leaves it alone.
    if (kind.table == QStringLiteral("PAYMENT")) {
        // The third value is groupToClearing. The braces fill the fields in their declared order,
        // so moving a field in the struct changes what these values set.
        VoucherEntryPolicy p{VoucherEntryPolicy::Search::Anywhere, VoucherEntryPolicy::Lists::Payment, false};
        p.narrationEnterToClearing = true;
        return p;
    }
    if (kind.table == QStringLiteral("CONTRA")) {
        // A balancing contra line sends the clerk to SAVE and leaves him there.
        VoucherEntryPolicy p{VoucherEntryPolicy::Search::Start, VoucherEntryPolicy::Lists::Contra, false};
        p.narrationEnterToClearing = true;
        p.balancedLineKeepsSave = true;
        p.listPickWithoutSideToCredit = true;
        p.listEnterOwnRules = true;
        p.listBelowCell = 300;
        p.listBelowCellWhileTyping = 300;
        return p;
    }
    VoucherEntryPolicy p{VoucherEntryPolicy::Search::Start, VoucherEntryPolicy::Lists::Journal, false};
    p.narrationEnterToClearing = true;
    return p;
}

std::optional<int> sideGap(const QList<VoucherCells>& lines, int row)
{
    if (row < 1)
        return std::nullopt;
    const bool above = row - 1 < lines.size() && !lines.at(row - 1).side.isEmpty();
    if (above)
        return std::nullopt;
    return row - 1;
}

QString sideGapMessage(int emptyRow)
{
    return QStringLiteral("INVALID SL.NO") + QString::number(emptyRow);
}

std::optional<QString> sideKey(const QString& typed)
{
    if (isSide(typed, QLatin1Char('D')))
        return QStringLiteral("D");
    if (isSide(typed, QLatin1Char('C')))
        return QStringLiteral("C");
    return std::nullopt;
}

// With side D, a credit of 250 becomes the debit and the credit is emptied. If the credit holds
// nothing above 0, it is emptied all the same and the debit keeps its own text. Any other side
// leaves both cells untouched.
void settleSide(VoucherCells& line, const QString& side)
{
    QString* to = nullptr;
    QString* from = nullptr;
    if (isSide(side, QLatin1Char('D'))) {
        to = &line.debit;
        from = &line.credit;
    } else if (isSide(side, QLatin1Char('C'))) {
        to = &line.credit;
        from = &line.debit;
    } else {
        return;
    }
    const QString moved = *from;
    from->clear();
    // Only an amount above 0 moves, read whole: never a text by the digits it begins with.
    if (money::typed(moved).value_or(0) > 0)
        *to = moved;
}

// An empty string and no value are different answers: the first says the totals agree, the second
// that nothing can be offered. Agreement is tested first, so it is reported even without a side
// letter. Debit 500 against credit 300 gives C.
std::optional<QString> balancingSide(const VoucherTotals& totals, const QString& sideLetter)
{
    if (totals.debit == totals.credit)
        return QString();
    if (sideLetter != QStringLiteral("D") && sideLetter != QStringLiteral("C"))
        return std::nullopt;
    return totals.credit > totals.debit ? QStringLiteral("D") : QStringLiteral("C");
}

// The comparison is exact, and totals that are both 0 count as equal.
std::optional<QString> saveRefusal(const VoucherTotals& totals)
{
    if (totals.debit == totals.credit)
        return std::nullopt;
    return QStringLiteral("DEBIT & CREDIT TOTAL MUST BE EQUAL");
}

// Typing "char" over Bank Charges and Charity gives 0 when searching anywhere and 1 when searching
// at the start. A leading blank stays part of the text. Empty or blank text matches the first
// name, so a caller that wants no match for it must test beforehand, as backspace does.
int findAccount(const QStringList& names, const QString& typed, VoucherEntryPolicy::Search search)
{
    QString t = typed;
    while (!t.isEmpty() && t.back() == QLatin1Char(' '))
        t.chop(1);
    t = t.toLower();
    for (int i = 0; i < names.size(); ++i) {
        const QString name = names.at(i).toLower();
        if (search == VoucherEntryPolicy::Search::Start ? name.startsWith(t) : name.contains(t))
            return i;
    }
    return -1;
}

// The character is kept even when nothing matches, so the text shows what was typed while m_found
// stays on the last hit.
bool AccountSearch::type(const QStringList& names, const QString& character, VoucherEntryPolicy::Search search)
{
    m_text += character;
    const int i = findAccount(names, m_text, search);
    m_matches = i >= 0;
    if (m_matches)
        m_found = i;
    return m_matches;
}

// Blanks at the ends go first, so one press after "AB " leaves "A".
void AccountSearch::backspace(const QStringList& names, VoucherEntryPolicy::Search search)
{
    m_text = m_text.trimmed();
    m_text.chop(1);
    const int i = m_text.isEmpty() ? -1 : findAccount(names, m_text, search);
    // An emptied text counts as matched, so unmatched() stays false, and m_found is not moved.
    m_matches = m_text.isEmpty() || i >= 0;
    if (i >= 0)
        m_found = i;
}

QString accountNotInList(const QString& typed)
{
    return QStringLiteral("ACCOUNT NOT FOUND: \"%1\" IS NOT IN THE LIST").arg(typed.trimmed());
}

void AccountSearch::reset(bool keepFound)
{
    m_text.clear();
    m_matches = true;
    if (!keepFound)
        m_found = 0;
}

// A failed read comes back as its status, while a side with nothing to offer is a successful empty
// list.
Result<QStringList> sideAccounts(QSqlDatabase db, int yearCode, VoucherEntryPolicy::Lists lists,
                                 const QString& sideLetter, const QString& paymentSetting)
{
    // Only one of the two lists is filled for a given side. With both empty, as for Every, no
    // group is excluded and every account passes.
    QStringList left;  // groups not offered
    QStringList only;  // when set, the only groups offered
    if (lists == VoucherEntryPolicy::Lists::CashAndBank) {
        only = {CashInHands, BankAccounts};
    } else if (lists == VoucherEntryPolicy::Lists::Every) {
    } else if (lists == VoucherEntryPolicy::Lists::Journal) {
        left = {CashInHands};
    } else if (lists == VoucherEntryPolicy::Lists::Contra) {
        only = isSide(sideLetter, QLatin1Char('C')) ? QStringList{CashInHands} : QStringList{CashInHands, BankAccounts};
    } else if (lists == VoucherEntryPolicy::Lists::Receipt) {
        // Compared with the capital alone, so any other text, an empty side included, gets the
        // list without cash and bank. The empty entry in that list drops accounts with no group.
        if (sideLetter == QStringLiteral("D"))
            only = {CashInHands, BankAccounts};
        else
            left = {CashInHands, BankAccounts, QString()};
    } else if (isSide(sideLetter, QLatin1Char('C'))) {
        only = {CashInHands, BankAccounts};
    } else {
        const QString setting = paymentSetting.toUpper();
        // Returns before the database is read.
        if (setting != QStringLiteral("A") && setting != QStringLiteral("N"))
            return QStringList();
        left = {CashInHands, BankAccounts};
        if (setting == QStringLiteral("N"))
            left << SundryDebtors;
    }
    const QStringList order =
        lists == VoucherEntryPolicy::Lists::Receipt ? QStringList() : QStringList{QStringLiteral("NAME")};
    const auto rows = db::select(db, db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")),
                                 {{QStringLiteral("NAME"), QStringLiteral("AC_GROUP")}, {}, order});
    if (!rows)
        return rows.status();
    QStringList names;
    for (const QSqlRecord& r : *rows) {
        // Column 1 is AC_GROUP by its place in the select above; the two must change together.
        const QString group = r.value(1).toString();
        if (only.isEmpty() ? !left.contains(group, Qt::CaseInsensitive) : only.contains(group, Qt::CaseInsensitive))
            names << r.value(0).toString();
    }
    return names;
}

// The first debit account outlives the run, the first credit account does not. With a single debit
// line A, the first run stores A and the second finds it again and sets debitRepeated;
// creditRepeated needs two credit lines of the same account within one run.
VoucherWalk walkVoucher(const QList<VoucherLine>& lines, VoucherRepeats& repeats)
{
    VoucherWalk w;
    for (const VoucherLine& l : lines) {
        // Stops at the first line without an account, so amounts below such a line stay out of the
        // totals. namedLines skips the gap instead and goes on.
        if (l.account.trimmed().isEmpty())
            break;
        const money::Paise debit = l.debit;
        const money::Paise credit = l.credit;
        // The two sides are tested separately, so a line with both amounts adds to both totals.
        if (debit.isPositive()) {
            w.totals.debit += debit;
            if (repeats.firstDebitAccount.isEmpty()) {
                repeats.firstDebitAccount = l.account;
            } else if (l.account == repeats.firstDebitAccount) {
                repeats.debitRepeated = true;
                repeats.creditRepeated = false;
            }
        }
        if (credit.isPositive()) {
            w.totals.credit += credit;
            if (w.firstCreditAccount.isEmpty()) {
                w.firstCreditAccount = l.account;
            } else if (l.account == w.firstCreditAccount) {
                repeats.creditRepeated = true;
                repeats.debitRepeated = false;
            }
        }
    }
    return w;
}

QList<VoucherLine> namedLines(const QList<VoucherLine>& lines)
{
    QList<VoucherLine> named;
    for (const VoucherLine& l : lines)
        if (!l.account.trimmed().isEmpty())
            named.append(l);
    return named;
}

// Counts lines, not accounts: debits to A, B, B and A give 2.
int otherDebitLines(const QList<VoucherLine>& lines)
{
    QString first;
    int others = 0;
    for (const VoucherLine& l : lines) {
        if (!l.debit.isPositive())
            continue;
        if (first.isEmpty())
            first = l.account;
        else if (l.account != first)
            ++others;
    }
    return others;
}

// The row is looked up among the stored lines, not the lines passed in, and a row outside them or
// without a credit gives false.
bool isLaterCreditLine(const QList<VoucherLine>& lines, int row)
{
    const QList<VoucherLine> stored = storedLines(lines);
    if (row < 0 || row >= stored.size() || !stored.at(row).credit.isPositive())
        return false;
    for (int r = 0; r < row; ++r)
        if (stored.at(r).credit.isPositive())
            return true;
    return false;
}

// The appended empty line keeps the number of rows unchanged. A row outside the lines changes
// nothing.
void deleteLine(QList<VoucherCells>& lines, int row)
{
    if (row < 0 || row >= lines.size())
        return;
    lines.removeAt(row);
    lines.append(VoucherCells{});
}

} // namespace accounts
