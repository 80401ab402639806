#include "accounts/vouchers/oldervoucher_rules.h"

#include "common/billfoot/amountwords.h"
#include "core/money.h"
#include "core/numtext.h"
#include "users/usm_store.h"

namespace accounts {

namespace {

const QString DateLayout = QStringLiteral("dd/MM/yyyy");

} // namespace

// Every voucher's refusals first (an amount no voucher holds, one below 0); then what the
// older grid lets through: a text that reads as no amount, a line without one.
QString olderAmountRefusal(const QList<VoucherLine>& storedLines)
{
    if (const QString why = amountRefusal(storedLines); !why.isEmpty())
        return why;
    double debit = 0, credit = 0;
    for (qsizetype i = 0; i < storedLines.size(); ++i) {
        const VoucherLine& l = storedLines.at(i);
        const QString line = QStringLiteral("LINE %1").arg(i + 1);
        for (const auto& [column, text] : {std::pair{QStringLiteral(" DEBIT"), l.debit}, {QStringLiteral(" CREDIT"), l.credit}})
            if (!text.trimmed().isEmpty() && !money::typed(text))
                return money::refusal(line + column, text);
        if (!(lineAmount(l.debit) > 0 || lineAmount(l.credit) > 0))
            return line + QStringLiteral(" (") + l.account + QStringLiteral(") HAS NO AMOUNT ABOVE 0");
        debit += lineAmount(l.debit);
        credit += lineAmount(l.credit);
    }
    if (!money::fits(debit) || !money::fits(credit))
        return money::refusal(QStringLiteral("THE VOUCHER TOTAL"),
                              numtext::plainNumber(money::fits(debit) ? credit : debit));
    return {};
}

QString outsideYearQuestion(const QDate& date, const QDate& yearStart, const QDate& yearEnd)
{
    if (!date.isValid() || (date >= yearStart && date <= yearEnd))
        return {};
    return QStringLiteral("THE DATE %1 IS OUTSIDE THE WORKING YEAR %2 TO %3. SAVE THE VOUCHER ?")
        .arg(date.toString(DateLayout), yearStart.toString(DateLayout), yearEnd.toString(DateLayout));
}

QString printedAmountWords(QSqlDatabase db, double total)
{
    return words::rupeesOnly(words::withPaise(db, money::paise(total))) + QLatin1Char('.');
}

QString printedVatLine(QSqlDatabase db)
{
    // Printed only: options that cannot be read print no VAT line.
    const auto options = usm::readReportOptions(db).valueOr(std::nullopt);
    if (!options)
        return {};
    return QStringLiteral(" Vat ") + numtext::plainNumber(options->VATP) + QStringLiteral(" %");
}

} // namespace accounts
