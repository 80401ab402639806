/*
 * Defines the voucher kinds and carries a voucher from grid text to typed lines and back.
 * readVoucher picks the rows to store, has amountRefusal judge their text against each line's
 * side, and only then converts them through lineOf; cellsOf goes the other way for display. The
 * checks answer with a refusal in words, empty when the lines pass, and a refused cell's place
 * travels beside it as one integer, packed by refusedCellReason and unpacked by refusedCell. The
 * only lasting state is the kinds themselves, constants built on first call.
 */
#include "accounts/vouchers/voucher.h"

#include "common/document/billload.h"
#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"

#include <cmath>

namespace accounts {

const VoucherKind& paymentVoucher()
{
    // Built on the first call and kept for the program's run, so callers may hold the reference.
    // Fields not named here take VoucherKind's defaults, which for this kind means Lines::Payment,
    // a stored clearing date and a date checked against the working year.
    static const VoucherKind kind{
        .form = QStringLiteral("FRMPAY"),
        .caption = QStringLiteral("PAYMENT ENTRY SYSTEM"),
        .table = QStringLiteral("PAYMENT"),
        .numberColumn = QStringLiteral("pv_no"),
        .typeWord = QStringLiteral("PAYMENT"),
        .title = QStringLiteral("PAYMENT VOUCHER"),
        .numberWords = QStringLiteral("COMPUTTER PAYMENT VOUCHER NO "),
        .printQuestion = QStringLiteral("PRINT PAYMENT VOUCHER"),
        .callerWord = CallerTag::PAYMENT,
        .referenceHeading = QStringLiteral("VOUCHER / BILL NO"),
        .paysPurchaseBills = true,
        .deleteQuestion = QStringLiteral("DELETE PAYMENT VOUCHER NO. %1 ?"),
        .deletedMessage = QStringLiteral("PAYMENT VOUCHER NO. %1 IS DELETED"),
        .cancelQuestion = QStringLiteral("CANCEL PAYMENT VOUCHER NO. %1 ?"),
        .cancelledMessage = QStringLiteral("PAYMENT VOUCHER NO. %1 IS CANCELLED"),
    };
    return kind;
}

const VoucherKind& journalVoucher()
{
    static const VoucherKind kind{
        .form = QStringLiteral("FRMJVNAD"),
        .caption = QStringLiteral("JOURNAL  ENTRY SYSTEM"),
        .table = QStringLiteral("JOURNAL"),
        .numberColumn = QStringLiteral("Jv_no"),
        .typeWord = QStringLiteral("JOURNAL"),
        .title = QStringLiteral("JOURNAL VOUCHER"),
        .numberWords = QStringLiteral("COMPUTTER JOURNAL VOUCHER NO "),
        .printQuestion = QStringLiteral("PRINT JOURNAL VOUCHER "),
        .callerWord = CallerTag::JOURNAL,
        .referenceHeading = QStringLiteral("VOUCHER NO"),
        .lines = VoucherKind::Lines::CarriedDown,
        // A journal line that moves money through a bank keeps its clearing date, as the
        // payment's and the contra's do.
        .storesClearingDate = true,
        .narrationAsWideAsAccounts = true,
        .cancelForAdministrators = true,
        .deleteQuestion = QStringLiteral("DELETE JOURNAL VOUCHER"),
        .deletedMessage = QStringLiteral("JOURNAL VOUCHER IS DELETED SUCCESSFULY"),
        .cancelQuestion = QStringLiteral("CANCEL JOURNAL VOUCHER"),
        .cancelledMessage = QStringLiteral("JOURNAL VOUCHER IS CANCEL SUCCESSFULY"),
    };
    return kind;
}

const VoucherKind& contraVoucher()
{
    static const VoucherKind kind{
        .form = QStringLiteral("FRMCNAD"),
        .caption = QStringLiteral("CONTRA  ENTRY SYSTEM"),
        .table = QStringLiteral("CONTRA"),
        .numberColumn = QStringLiteral("CRv_no"),
        .typeWord = QStringLiteral("CONTRA"),
        .title = QStringLiteral("CONTRA VOUCHER"),
        .numberWords = QStringLiteral("COMPUTTER CONTRA VOUCHER NO "),
        .printQuestion = QStringLiteral("PRINT CONTRA VOUCHER"),
        .callerWord = CallerTag::CONTRA,
        .referenceHeading = QStringLiteral("VOUCHER NO"),
        .lines = VoucherKind::Lines::CarriedDown,
        .storesClearingDate = true,
        .narrationAsWideAsAccounts = true,
        .deleteQuestion = QStringLiteral("DELETE CONTRA VOUCHER"),
        .deletedMessage = QStringLiteral("CONTRA VOUCHER IS DELETED SUCCESSFULY"),
        .cancelQuestion = QStringLiteral("CANCEL CONTRA VOUCHER"),
        .cancelledMessage = QStringLiteral("CONTRA VOUCHER IS CANCEL SUCCESSFULY"),
    };
    return kind;
}

const VoucherKind& olderJournalVoucher()
{
    // The lambda lets the copy be edited before it becomes const. Whatever is not overwritten
    // follows journalVoucher, among it the table, number column and type word, so a change there
    // reaches this form too; cancelForAdministrators is inherited as true.
    static const VoucherKind kind = [] {
        VoucherKind k = journalVoucher();
        k.form = QStringLiteral("FRMJVADD");
        k.caption = QStringLiteral("JOURNAL ENTRY SYSTEM");
        // One credit account per voucher changes how the lines are posted, not where: the rows
        // still go to the same table under the same number series.
        k.lines = VoucherKind::Lines::OneCredit;
        // The seventh column shows the account's group; a clearing date the newer form
        // stored is kept on a re-save by the store.
        k.storesClearingDate = false;
        k.checksYear = false;
        k.showsCancelled = false;
        // The older forms print nothing after a save.
        k.printQuestion.clear();
        // The questions name the voucher they act on: the one the screen loaded.
        k.deleteQuestion = QStringLiteral("DELETE JOURNAL VOUCHER NO. %1");
        k.cancelQuestion = QStringLiteral("CANCEL JOURNAL VOUCHER NO. %1");
        k.deletedMessage = QStringLiteral("JOURNAL VOUCHER DELETED SUCCESSFULLY");
        return k;
    }();
    return kind;
}

const VoucherKind& olderContraVoucher()
{
    // Copies contraVoucher in the same way, so its table, number column and type word must stay
    // right for both forms.
    static const VoucherKind kind = [] {
        VoucherKind k = contraVoucher();
        k.form = QStringLiteral("FRMCNADD");
        k.caption = QStringLiteral("CONTRA ENTRY SYSTEM");
        k.lines = VoucherKind::Lines::OneCredit;
        // The seventh column shows the account's group; a clearing date the newer form
        // stored is kept on a re-save by the store.
        k.storesClearingDate = false;
        k.checksYear = false;
        k.showsCancelled = false;
        // The older forms print nothing after a save.
        k.printQuestion.clear();
        // Set here because contraVoucher leaves it false; the older journal needs no such line,
        // its source having it already.
        k.cancelForAdministrators = true;
        k.deleteQuestion = QStringLiteral("DELETE CONTRA VOUCHER NO. %1");
        k.cancelQuestion = QStringLiteral("CANCEL CONTRA VOUCHER NO. %1");
        k.deletedMessage = QStringLiteral("CONTRA VOUCHER DELETED SUCCESSFULLY");
        return k;
    }();
    return kind;
}

QStringList creditAccounts(const QList<VoucherLine>& lines)
{
    QStringList names;
    // A line counts only by a credit above 0, whatever its side cell says. Names are compared
    // untrimmed: credits to "CASH", "BANK", "CASH" and "Cash" give three accounts, CASH, BANK and
    // Cash.
    for (const VoucherLine& l : lines)
        if (l.credit.isPositive() && !names.contains(l.account, Qt::CaseSensitive))
            names << l.account;
    return names;
}

namespace {

// One template serves typed cells and read lines, as both have an account. With rows A, B, blank,
// C it returns A and B; an account of spaces ends the voucher just as an empty one does. Since the
// rows kept start at the first and have no gaps, their index equals the grid row.
template <class Line>
QList<Line> upToFirstUnnamed(const QList<Line>& all)
{
    QList<Line> lines;
    for (const Line& l : all) {
        if (l.account.trimmed().isEmpty())
            break;
        lines.append(l);
    }
    return lines;
}

// An amount cell: what its reader took (grouped money, as the cell shows it; the older
// grid takes any text) read again by the strict rule and rounded to the paisa, when that
// is above 0. A text that reads no figure is refused in words.
Result<money::Paise> cellAmount(const QString& cellText)
{
    const cellreader::Reading n = cellreader::read(cellText, QStringLiteral("VOUCHER AMOUNT"), cellreader::Typed::Figure);
    if (!n.ok())
        return Result<money::Paise>::refusal(n.refusal);
    // The test is made in whole paise, so an amount that rounds to 0 becomes a plain 0. An amount
    // below 0 also becomes 0 here without a refusal, which is why readVoucher must run
    // amountRefusal on the text first.
    return money::paise(*n.figure()) > 0 ? money::Paise::fromRupees(*n.figure()) : money::Paise();
}

// Leaves bill at 0 and clearing invalid, because how those cells are read depends on the voucher's
// kind; readVoucher fills them in. Lines from linesShown therefore carry the reference as typed.
Result<VoucherLine> lineOf(const VoucherCells& c)
{
    const Result<money::Paise> debit = cellAmount(c.debit);
    if (!debit)
        return debit.status();
    const Result<money::Paise> credit = cellAmount(c.credit);
    if (!credit)
        return credit.status();
    VoucherLine l;
    l.side = c.side;
    l.account = c.account;
    l.debit = *debit;
    l.credit = *credit;
    l.reference = c.reference;
    l.narration = c.narration;
    return l;
}

} // namespace

QList<VoucherCells> storedLines(const QList<VoucherCells>& lines) { return upToFirstUnnamed(lines); }
QList<VoucherLine> storedLines(const QList<VoucherLine>& lines) { return upToFirstUnnamed(lines); }

// Keeps every row, unnamed ones included, so a line's index stays its grid row. One unreadable
// amount refuses the whole list, not just its own line.
Result<QList<VoucherLine>> linesShown(const QList<VoucherCells>& cells)
{
    QList<VoucherLine> lines;
    for (const VoucherCells& c : cells) {
        Result<VoucherLine> l = lineOf(c);
        if (!l)
            return l.status();
        lines.append(std::move(*l));
    }
    return lines;
}

QList<VoucherCells> cellsOf(const QList<VoucherLine>& lines)
{
    // Every amount cell shows the one grouped money form.
    auto amount = [](money::Paise a) { return a.isZero() ? QString() : numtext::moneyText(a); };
    // The clearing date is written in the same layout readVoucher parses, and an invalid date
    // becomes an empty cell, so a shown voucher reads back to the same date.
    QList<VoucherCells> cells;
    for (const VoucherLine& l : lines)
        cells.append({l.side, l.account, amount(l.debit), amount(l.credit), l.referenceText(), l.narration,
                      l.clearing.isValid() ? l.clearing.toString(QStringLiteral("dd/MM/yyyy")) : QString()});
    return cells;
}

Result<Voucher> readVoucher(const VoucherKind& kind, const VoucherSheet& sheet)
{
    QList<VoucherCells> cells;
    // The receipt voucher stores every line that names an account, and neither a
    // reference nor a clearing date.
    const bool receipt = kind.table == QStringLiteral("RECEIVE");
    // A receipt steps over unnamed rows and keeps the named ones below them, where the other kinds
    // stop at the first gap.
    if (receipt) {
        for (const VoucherCells& c : sheet.lines)
            if (!c.account.trimmed().isEmpty())
                cells.append(c);
    } else {
        cells = storedLines(sheet.lines);
    }
    // The other vouchers' stored lines are the grid's rows from the first: a refusal
    // names the refused cell.
    RefusedCell where;
    // Must come before the conversion below, which would quietly turn an amount below 0 into 0. A
    // receipt passes reason 0 because its rows have been closed up: grid rows 0 and 2 become 0 and
    // 1, and a cell named by that index could be the wrong one.
    if (const QString why = amountRefusal(cells, &where); !why.isEmpty())
        return Result<Voucher>::refusal(why, receipt ? 0 : refusedCellReason(where));
    Voucher v;
    v.number = billload::typedNumber(sheet.number);
    v.date = sheet.date;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const VoucherCells& c = cells.at(i);
        Result<VoucherLine> read = lineOf(c);
        if (!read)
            return read.status();
        VoucherLine l = std::move(*read);
        // The receipt is ruled out first because Payment is the default of VoucherKind::lines, so
        // a kind that sets nothing would land here. The typed text is cleared once the number is
        // read: bill alone then carries the reference, and referenceText shows an empty cell for
        // 0.
        if (!receipt && kind.lines == VoucherKind::Lines::Payment) {
            const auto bill = billReference(c.reference);
            if (!bill)
                return Result<Voucher>::refusal(billReferenceRefusal(paymentVoucher().referenceHeading, c.reference),
                                                refusedCellReason({int(i), VoucherCell::Reference}));
            l.bill = *bill;
            l.reference.clear();
        }
        // An empty cell gives an invalid QDate, which stands for no clearing date.
        if (!receipt && kind.storesClearingDate)
            l.clearing = QDate::fromString(c.clearing.trimmed(), QStringLiteral("dd/MM/yyyy"));
        v.lines.append(l);
    }
    return v;
}

bool beyondThePaisa(const QString& typedText)
{
    // Judges the digits as typed, not a double, since most decimal fractions have no exact binary
    // form.
    QString t = typedText.trimmed();
    const qsizetype exponent = t.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (exponent >= 0) {
        // A written exponent: the value itself tells.
        const auto n = numtext::number(t);
        // With an exponent the count of typed decimals says nothing: "15e-1" is 1.5, a whole 150
        // paise, and passes. Values from a hundredth of MaxAmount up are not reported, nor is a
        // text that reads as no number.
        return n && !money::equal(*n * 100, std::round(*n * 100)) && std::abs(*n) < money::MaxAmount / 100;
    }
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (point < 0)
        return false;
    QString fraction = t.mid(point + 1);
    // Trailing zeros add no value: "12.500" leaves "5", one digit, and is fine, while "1000.004"
    // keeps "004", three digits, and is beyond the paisa.
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return fraction.size() > 2;
}

QString beyondThePaisaRefusal(const QString& column, const QString& typedText)
{
    return money::beyondThePaisaRefusal(column, typedText);
}

QString otherSideRefusal(int row, const QString& side, const QString& column, const QString& typedText)
{
    return QStringLiteral("LINE %1 IS A %2 LINE (%3): %4 \"%5\" WAS NOT TAKEN")
        .arg(QString::number(row + 1), side == QStringLiteral("C") ? QStringLiteral("CREDIT") : QStringLiteral("DEBIT"),
             side, column, typedText.trimmed());
}

QString noSideRefusal(int row)
{
    return QStringLiteral("LINE %1 HAS NO SIDE: TYPE D OR C IN ITS D/C FIRST").arg(row + 1);
}

QString amountBelowZero(const QString& column, const QString& typedText)
{
    return QStringLiteral("%1 \"%2\" IS BELOW 0: A VOUCHER AMOUNT MUST BE ABOVE 0").arg(column, typedText.trimmed());
}

QString sideBelowZero(const QList<VoucherLine>& lines)
{
    // Lines made by lineOf hold no amount below 0, so this matters for lines built in another way.
    // Debit is looked at before credit within a line, and the first one found is reported.
    for (int i = 0; i < lines.size(); ++i)
        for (const auto& [column, amount] : {std::pair{QStringLiteral("DEBIT"), lines.at(i).debit},
                                             std::pair{QStringLiteral("CREDIT"), lines.at(i).credit}})
            if (amount.isNegative())
                return QStringLiteral("LINE %1: ").arg(i + 1) + amountBelowZero(column, numtext::moneyText(amount));
    return QString();
}

QString lineWithoutAmount(const QList<VoucherLine>& lines, RefusedCell* where)
{
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const VoucherLine& l = lines.at(row);
        // An unnamed line is passed over but still counted, so the line number in the message
        // matches the list. An amount below 0 is not positive and so counts as no amount.
        if (l.account.trimmed().isEmpty() || l.debit.isPositive() || l.credit.isPositive())
            continue;
        if (where) {
            // The cell to return to follows the side, in either letter case: "d" leads to the
            // debit cell, "C" to the credit cell, anything else to the side cell, which has to be
            // filled first.
            const QString side = l.side.trimmed().toUpper();
            *where = {int(row), side == QStringLiteral("D")   ? VoucherCell::Debit
                                : side == QStringLiteral("C") ? VoucherCell::Credit
                                                              : VoucherCell::Side};
        }
        return QStringLiteral("LINE %1 (%2) HAS NO AMOUNT: TYPE ITS SIDE AND AMOUNT, OR TAKE THE LINE OFF BY F7")
            .arg(QString::number(row + 1), l.account.trimmed());
    }
    return {};
}

QString amountRefusal(const QList<VoucherCells>& lines, RefusedCell* where)
{
    RefusedCell unused;
    // Lets the loop write the place without testing for null. It is written for each filled cell
    // before that cell is judged, so the caller may use it only when a refusal comes back; after a
    // pass it can still point at the last filled cell.
    RefusedCell& at = where ? *where : unused;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const VoucherCells& l = lines.at(row);
        // The length test is needed because contains looks for a substring: an empty side or "Dd"
        // would otherwise be found in "DdCc".
        const std::optional<QString> side = l.side.trimmed().size() == 1 && QStringLiteral("DdCc").contains(l.side.trimmed())
                                                ? std::optional<QString>(l.side.trimmed().toUpper())
                                                : std::nullopt;
        for (const auto& [column, text] : {std::pair{QStringLiteral("DEBIT"), l.debit}, {QStringLiteral("CREDIT"), l.credit}}) {
            if (text.trimmed().isEmpty())
                continue;
            at = {int(row), column == QStringLiteral("DEBIT") ? VoucherCell::Debit : VoucherCell::Credit};
            // Read as the cell's reader reads it: grouped digits whole, nothing past the
            // largest amount.
            const auto n = money::typed(text);
            // An amount too large also fails to read, so it has to be told apart before the
            // general refusal below. Its message names the column alone; the general one names the
            // line as well.
            if (!n && money::tooLarge(text))
                return money::refusal(column, text);
            if (!n)
                return money::refusal(QStringLiteral("LINE %1 %2").arg(QString::number(row + 1), column), text);
            if (money::paise(*n) < 0)
                return amountBelowZero(column, text);
            // A 0 moves no money, so it is let through under either column, even on a line with no
            // side. That the line has some amount is lineWithoutAmount's check.
            if (money::paise(*n) == 0)
                continue;
            // The place moves from the amount to the side cell, since that is the cell the user
            // must fill before the amount can stand.
            if (!side) {
                at.cell = VoucherCell::Side;
                return noSideRefusal(int(row));
            }
            // Both halves must agree: "D" with DEBIT and "C" with CREDIT pass, while "D" with
            // CREDIT gives true against false and is refused.
            if ((*side == QStringLiteral("D")) != (column == QStringLiteral("DEBIT")))
                return otherSideRefusal(int(row), *side, column, text);
        }
    }
    return {};
}

namespace {

// Reasons of the voucher's cell refusals start here, far from every store's own codes.
constexpr int CellReasons = 100000;
// Must stay above the highest VoucherCell value, now 6 for Clearing; otherwise a late column would
// be decoded as a cell of the next line.
constexpr int CellsPerLine = 8;

} // namespace

int refusedCellReason(const RefusedCell& where)
{
    return CellReasons + where.line * CellsPerLine + int(where.cell);
}

std::optional<RefusedCell> refusedCell(int reason)
{
    if (reason < CellReasons)
        return std::nullopt;
    const int n = reason - CellReasons;
    return RefusedCell{n / CellsPerLine, VoucherCell(n % CellsPerLine)};
}


std::optional<qint64> billReference(const QString& cellText)
{
    const QString t = cellText.trimmed();
    if (t.isEmpty())
        return 0;
    // Fifteen digits stay far below the largest qint64, so the conversion at the end cannot
    // overflow. Leading zeros count towards the limit.
    if (t.size() > 15)
        return std::nullopt;
    // Compares with 0 to 9 directly, so a sign, a decimal point, a blank between digits and the
    // digits of other scripts are all refused. "007" passes and is stored as 7.
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return t.toLongLong();
}

// A typed "0" therefore comes back as an empty cell, the same as no bill.
QString billReferenceText(qint64 number) { return number == 0 ? QString() : QString::number(number); }

QString billReferenceRefusal(const QString& column, const QString& typedText)
{
    return QStringLiteral("%1 \"%2\" IS NOT A BILL NUMBER: IT TAKES THE NUMBER OF THE PURCHASE BILL PAID; "
                          "A CHEQUE OR OTHER REFERENCE GOES IN THE NARRATION")
        .arg(column, typedText.trimmed());
}

QString clearingBeforeVoucher(const QString& column, const QDate& clearing, const QDate& voucherDate)
{
    // Only words the refusal; comparing the two dates is left to the caller.
    const QString layout = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral("%1 %2 IS BEFORE THE VOUCHER'S DATE %3: A CHEQUE CLEARS ON THE DAY IT IS PAID OR LATER")
        .arg(column, clearing.toString(layout), voucherDate.toString(layout));
}

VoucherTotals voucherTotals(const Voucher& voucher)
{
    VoucherTotals t;
    // Adds both amounts of every line without looking at its side or account, relying on the
    // voucher holding only the lines to be stored. A voucher without lines gives 0 and 0, which
    // balances, so equal totals alone do not show that there is anything to save.
    for (const VoucherLine& l : voucher.lines) {
        t.debit += l.debit;
        t.credit += l.credit;
    }
    return t;
}

} // namespace accounts
