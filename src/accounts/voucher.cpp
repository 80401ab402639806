#include "accounts/voucher.h"

#include "core/numtext.h"

#include <cmath>

namespace accounts {

const VoucherKind& paymentVoucher()
{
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
    };
    return kind;
}

QList<VoucherLine> storedLines(const Voucher& voucher)
{
    QList<VoucherLine> lines;
    for (const VoucherLine& l : voucher.lines) {
        if (l.account.trimmed().isEmpty())
            break;
        lines.append(l);
    }
    return lines;
}

double lineAmount(const QString& cellText)
{
    const auto n = numtext::number(cellText);
    return n && *n > 0 ? *n : 0;
}

qint64 referenceNumber(const QString& cellText)
{
    const double v = numtext::val(cellText);
    return std::isfinite(v) ? qint64(std::trunc(v)) : 0;
}

VoucherTotals voucherTotals(const Voucher& voucher)
{
    VoucherTotals t;
    for (const VoucherLine& l : storedLines(voucher)) {
        t.debit += lineAmount(l.debit);
        t.credit += lineAmount(l.credit);
    }
    return t;
}

} // namespace accounts
