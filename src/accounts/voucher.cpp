/*
 * Describes the kinds of voucher as data and holds the rules for reading a voucher's lines. Each
 * kind function returns one shared constant with the table, words and switches of its form, and
 * the two older kinds start as copies of the newer ones. The line functions work on cell texts as
 * typed: storedLines() decides how far a voucher reaches, lineAmount() what a cell counts for, and
 * voucherTotals() joins the two. Because lineAmount() turns a negative amount into 0,
 * amountRefusal() is the function that reports one.
 */
#include "accounts/voucher.h"

#include "core/money.h"
#include "core/numtext.h"

#include <cmath>

namespace accounts {

const VoucherKind& paymentVoucher()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    // Fields not named here keep the defaults of VoucherKind, and those named must follow the
    // order in which it declares them.
    static const VoucherKind kind{
        .form = QStringLiteral("FRMPAY"),
        .caption = QStringLiteral("PAYMENT ENTRY SYSTEM"),
        .table = QStringLiteral("PAYMENT"),
        .numberColumn = QStringLiteral("pv_no"),
        .typeWord = QStringLiteral("PAYMENT"),
        .title = QStringLiteral("PAYMENT VOUCHER"),
        .numberWords = QStringLiteral("COMPUTTER PAYMENT VOUCHER NO "),
        .printQuestion = QStringLiteral("PRINT PAYMENT VOUCHER"),
        .callerWord = QStringLiteral("PAYMENT"),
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
    // The questions and messages of this kind have no %1, unlike the payment's, so they do not
    // name the voucher's number.
    static const VoucherKind kind{
        .form = QStringLiteral("FRMJVNAD"),
        .caption = QStringLiteral("JOURNAL  ENTRY SYSTEM"),
        .table = QStringLiteral("JOURNAL"),
        .numberColumn = QStringLiteral("Jv_no"),
        .typeWord = QStringLiteral("JOURNAL"),
        .title = QStringLiteral("JOURNAL VOUCHER"),
        .numberWords = QStringLiteral("COMPUTTER JOURNAL VOUCHER NO "),
        .printQuestion = QStringLiteral("PRINT JOURNAL VOUCHER "),
        .callerWord = QStringLiteral("JOURNAL"),
        .referenceHeading = QStringLiteral("VOUCHER NO"),
        .lines = VoucherKind::Lines::CarriedDown,
        // The journal's lines have no clearing date of their own.
        .storesClearingDate = false,
        .narrationAsWideAsAccounts = true,
        .opened = &HandOverValues::JrnOpen,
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
    // Cancelling is not marked as kept for administrators here, as it is for the journal; the
    // older contra form sets that mark for itself.
    static const VoucherKind kind{
        .form = QStringLiteral("FRMCNAD"),
        .caption = QStringLiteral("CONTRA  ENTRY SYSTEM"),
        .table = QStringLiteral("CONTRA"),
        .numberColumn = QStringLiteral("CRv_no"),
        .typeWord = QStringLiteral("CONTRA"),
        .title = QStringLiteral("CONTRA VOUCHER"),
        .numberWords = QStringLiteral("COMPUTTER CONTRA VOUCHER NO "),
        .printQuestion = QStringLiteral("PRINT CONTRA VOUCHER"),
        .callerWord = QStringLiteral("CONTRA"),
        .referenceHeading = QStringLiteral("VOUCHER NO"),
        .lines = VoucherKind::Lines::CarriedDown,
        .storesClearingDate = true,
        .narrationAsWideAsAccounts = true,
        .opened = &HandOverValues::CtrOpen,
        .deleteQuestion = QStringLiteral("DELETE CONTRA VOUCHER"),
        .deletedMessage = QStringLiteral("CONTRA VOUCHER IS DELETED SUCCESSFULY"),
        .cancelQuestion = QStringLiteral("CANCEL CONTRA VOUCHER"),
        .cancelledMessage = QStringLiteral("CONTRA VOUCHER IS CANCEL SUCCESSFULY"),
    };
    return kind;
}

const VoucherKind& olderJournalVoucher()
{
    static const VoucherKind kind = [] {
        // A copy, so the table, number column and the other fields not set below follow the newer
        // journal: a change there reaches this form too. The call also makes sure that the newer
        // kind is built first.
        VoucherKind k = journalVoucher();
        k.form = QStringLiteral("FRMJVADD");
        k.caption = QStringLiteral("JOURNAL ENTRY SYSTEM");
        k.lines = VoucherKind::Lines::OneCredit;
        k.checksYear = false;
        k.showsCancelled = false;
        // The older forms print nothing after a save.
        k.printQuestion.clear();
        k.opened = nullptr;
        // The questions name the voucher they act on: the one the screen loaded.
        k.deleteQuestion = QStringLiteral("DELETE JOURNAL VOUCHER NO. %1");
        k.cancelQuestion = QStringLiteral("CANCEL JOURNAL VOUCHER NO. %1");
        // This text has no %1, though the question before it has one. The message after a cancel
        // is not set here and stays that of the newer form.
        k.deletedMessage = QStringLiteral("JOURNAL VOUCHER DELETED SUCCESSFULLY");
        return k;
    }();
    return kind;
}

const VoucherKind& olderContraVoucher()
{
    static const VoucherKind kind = [] {
        // Fields not set below come from the newer contra kind, among them its table, its number
        // column and the message after a cancel.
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
        k.opened = nullptr;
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
    // Names come in the order of their first credit, each once. Case counts, so "Cash" and "CASH"
    // are two accounts. A line with a blank account is not skipped here, as this function takes
    // the lines just as it is given them.
    QStringList names;
    for (const VoucherLine& l : lines)
        if (lineAmount(l.credit) > 0 && !names.contains(l.account, Qt::CaseSensitive))
            names << l.account;
    return names;
}

QList<VoucherLine> storedLines(const Voucher& voucher)
{
    QList<VoucherLine> lines;
    for (const VoucherLine& l : voucher.lines) {
        // The first line without an account ends the voucher, and blanks alone count as none. With
        // accounts A, B, blank, C the result is A and B; C is dropped even if it has an amount.
        if (l.account.trimmed().isEmpty())
            break;
        lines.append(l);
    }
    return lines;
}

double lineAmount(const QString& cellText)
{
    const auto n = numtext::number(cellText);
    // Empty text, text that is no number, zero and negative amounts all count as 0, so "-50" adds
    // nothing to a total and does not reduce it.
    return n && *n > 0 ? *n : 0;
}

QString amountBelowZero(const QString& column, const QString& typedText)
{
    // Both texts go in with one arg() call, so a %1 or %2 typed into the cell is shown as typed
    // and not replaced.
    return QStringLiteral("%1 \"%2\" IS BELOW 0: A VOUCHER AMOUNT MUST BE ABOVE 0").arg(column, typedText.trimmed());
}

QString amountRefusal(const QList<VoucherLine>& lines)
{
    for (const VoucherLine& l : lines) {
        // DEBIT is checked before CREDIT, line by line from the top, and the first amount refused
        // gives the answer.
        for (const auto& [column, text] : {std::pair{QStringLiteral("DEBIT"), l.debit}, {QStringLiteral("CREDIT"), l.credit}}) {
            const auto n = numtext::number(text);
            // An empty cell or one that is no number is not refused here; lineAmount() counts it
            // as 0.
            if (!n)
                continue;
            // The range is checked first, so that only an amount that fits is turned into paise.
            if (!money::fits(*n))
                return money::refusal(column, text);
            if (money::paise(*n) < 0)
                return amountBelowZero(column, text);
        }
    }
    // An empty text means that no amount was refused.
    return {};
}

qint64 referenceNumber(const QString& cellText)
{
    const double v = numtext::val(cellText);
    // The fraction is cut off toward zero: 123.9 gives 123 and -4.7 gives -4. Infinity and NaN
    // give 0, because converting them to an integer is undefined.
    return std::isfinite(v) ? qint64(std::trunc(v)) : 0;
}

VoucherTotals voucherTotals(const Voucher& voucher)
{
    VoucherTotals t;
    // Sums the lines that storedLines() keeps, so an amount below the first blank account is not
    // in the totals. Debits of "100", "-5" and "20" on kept lines add up to 120.
    for (const VoucherLine& l : storedLines(voucher)) {
        t.debit += lineAmount(l.debit);
        t.credit += lineAmount(l.credit);
    }
    return t;
}

} // namespace accounts
