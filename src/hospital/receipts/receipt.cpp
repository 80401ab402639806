#include "hospital/receipts/receipt.h"

#include "common/billfoot/billfoot.h"
#include "core/money.h"
#include "core/numtext.h"

namespace hospital {

double cellAmount(const QString& cellText)
{
    return numtext::val(cellText) > 0 ? money::round(numtext::cellValue(cellText)) : 0;
}

QList<CountedReceiptLine> countedLines(const Receipt& receipt)
{
    QList<CountedReceiptLine> out;
    for (const ReceiptLine& l : receipt.lines) {
        const double amount = cellAmount(l.amount);
        const qint64 bill = qint64(cellAmount(l.billNo));
        // A row without an amount or a bill number is passed over, not the end of the
        // receipt: the total, the stored rows, the postings and the print all cover
        // the same lines.
        if (amount <= 0 && bill <= 0)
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
        total += money::Paise::fromRupees(l.amount);
    return total;
}

ReceiptTotals receiptTotals(const Receipt& receipt)
{
    ReceiptTotals t;
    t.gross = receiptLinesTotal(receipt.lines);
    const double percent = receipt.discountPercent > 0 ? receipt.discountPercent : 0;
    t.discount = money::Paise::fromRupees(t.gross.rupees() * percent / 100);
    // Worked out in paise: as doubles, 4,399.44 less 439.94 falls short of the half
    // rupee it is and would round down.
    const money::Paise extra = money::Paise::fromRupees(receipt.extra);
    t.net = money::billNet(t.gross, t.discount, extra).net;
    t.payment = receipt.payment > 0 ? money::Paise::fromRupees(receipt.payment) : money::Paise();
    t.dues = t.gross - t.discount + extra - t.payment;
    return t;
}

QString bankDescription(const Receipt& receipt)
{
    // Money taken in cash has no cheque to name.
    if ((receipt.bank + receipt.chequeNo + receipt.chequeDate).trimmed().isEmpty())
        return QStringLiteral(" ");
    return receipt.bank.trimmed() + QStringLiteral("  CHQ. ") + receipt.chequeNo.trimmed() + QLatin1Char(' ')
           + receipt.chequeDate.trimmed();
}

QString paymentText(double payment)
{
    const qint64 paise = money::paise(payment);
    if (paise % 100 == 0)
        if (const auto text = billfoot::PAYGROUP(paise / 100))
            return *text;
    return numtext::gridCellText(double(paise) / 100.0, true);
}

QString storedText(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral(" ") : text; }

} // namespace hospital
