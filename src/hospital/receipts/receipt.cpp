#include "hospital/receipts/receipt.h"

#include "common/billfoot/billfoot.h"
#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"

namespace hospital {

ReceiptLine::ReceiptLine(QString payType_, const QString& amount_, const QString& billNo_)
{
    const Result<ReceiptLine> line = read(std::move(payType_), amount_, billNo_);
    if (!line)
        qFatal("a fixed receipt line the reader refuses: %s", qPrintable(line.error()));
    *this = *line;
}

Result<ReceiptLine> ReceiptLine::read(QString payType, const QString& amount, const QString& billNo)
{
    // By the reader the AMOUNT column reads with: "0.001" goes beyond the paisa, "-5" is
    // below 0, "12x" is no amount.
    const cellreader::Reading figure = cellreader::read(amount, QStringLiteral("AMOUNT"));
    if (!figure.ok())
        return Status::refusal(figure.refusal);
    const std::optional<qint64> bill = billCellNumber(billNo);
    if (!bill)
        return Status::refusal(billNoRefusal(billNo));
    return ReceiptLine(std::move(payType), money::Paise::fromRupees(*figure.figure()), *bill);
}

QString billNoRefusal(const QString& typed)
{
    return QStringLiteral("BILL NO \"%1\" IS NOT A BILL NUMBER: TYPE ITS DIGITS").arg(typed.trimmed());
}

std::optional<qint64> billCellNumber(const QString& cellText)
{
    const QString t = cellText.trimmed();
    if (t.isEmpty())
        return 0;
    for (const QChar c : t)
        if (!c.isDigit())
            return std::nullopt;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

QList<CountedReceiptLine> countedLines(const Receipt& receipt)
{
    QList<CountedReceiptLine> out;
    for (const ReceiptLine& l : receipt.lines) {
        // A row without an amount or a bill number is passed over, not the end of the
        // receipt: the total, the stored rows, the postings and the print all cover
        // the same lines.
        const money::Paise amount = l.amount.isPositive() ? l.amount : money::Paise();
        const qint64 bill = l.billNo > 0 ? l.billNo : 0;
        if (!amount.isPositive() && bill <= 0)
            continue;
        out.append({int(out.size()) + 1, l.payType.isEmpty() ? QStringLiteral(" ") : l.payType, amount, bill});
    }
    return out;
}

money::Paise receiptLinesTotal(const QList<ReceiptLine>& lines)
{
    Receipt counted;
    counted.lines = lines;
    money::Paise total;
    for (const CountedReceiptLine& l : countedLines(counted))
        total += l.amount;
    return total;
}

ReceiptTotals receiptTotals(const Receipt& receipt)
{
    ReceiptTotals t;
    t.gross = receiptLinesTotal(receipt.lines);
    const double percent = receipt.discountPercent > 0 ? receipt.discountPercent : 0;
    t.discount = money::Paise::fromRupees(t.gross.rupees() * percent / 100);
    // A receipt posts the money it receives to the paisa: its net is the lines less the
    // discount with the extra amount, never rounded to the rupee.
    const money::Paise extra = receipt.extra;
    t.net = t.gross - t.discount + extra;
    t.payment = receipt.payment.isPositive() ? receipt.payment : money::Paise();
    t.dues = t.net - t.payment;
    return t;
}

QString receiptNarration(const Receipt& receipt, qint64 receiptNo, qint64 billNo)
{
    // Money taken in cash has no cheque to name: the cash book's line says what it was.
    if ((receipt.bank + receipt.chequeNo + receipt.chequeDate).trimmed().isEmpty()) {
        const QString own = QStringLiteral("RECEIPT NO. %1").arg(receiptNo);
        return billNo > 0 ? own + QStringLiteral(" AGAINST BILL NO. %1").arg(billNo) : own;
    }
    return receipt.bank.trimmed() + QStringLiteral("  CHQ. ") + receipt.chequeNo.trimmed() + QLatin1Char(' ')
           + receipt.chequeDate.trimmed();
}

QString paymentText(money::Paise payment) { return numtext::moneyText(payment); }

QString storedText(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral(" ") : text; }

} // namespace hospital
