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
QString olderAmountRefusal(const QList<VoucherCells>& storedLines)
{
    if (const QString why = amountRefusal(storedLines); !why.isEmpty())
        return why;
    const Result<QList<VoucherLine>> shown = linesShown(storedLines);
    if (!shown)
        return shown.error();
    const QList<VoucherLine>& read = *shown;
    money::Paise debit, credit;
    for (qsizetype i = 0; i < storedLines.size(); ++i) {
        const VoucherCells& l = storedLines.at(i);
        const VoucherLine& amounts = read.at(i);
        const QString line = QStringLiteral("LINE %1").arg(i + 1);
        for (const auto& [column, text] : {std::pair{QStringLiteral(" DEBIT"), l.debit}, {QStringLiteral(" CREDIT"), l.credit}})
            if (!text.trimmed().isEmpty() && !money::typed(text))
                return money::refusal(line + column, text);
        if (!(amounts.debit.isPositive() || amounts.credit.isPositive()))
            return line + QStringLiteral(" (") + l.account + QStringLiteral(") HAS NO AMOUNT ABOVE 0");
        debit += amounts.debit;
        credit += amounts.credit;
    }
    if (!money::fits(debit.rupees()) || !money::fits(credit.rupees()))
        return money::refusal(QStringLiteral("THE VOUCHER TOTAL"),
                              numtext::plainNumber((money::fits(debit.rupees()) ? credit : debit).rupees()));
    return {};
}

QString outsideYearQuestion(const QDate& date, const QDate& yearStart, const QDate& yearEnd)
{
    // A year whose record holds no days has no outside to ask about: the store, which
    // checks the stored days, saves such a voucher too.
    if (!date.isValid() || !yearStart.isValid() || !yearEnd.isValid() || (date >= yearStart && date <= yearEnd))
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
    return QStringLiteral(" Vat ") + numtext::percentText(options->VATP) + QStringLiteral(" %");
}

} // namespace accounts
