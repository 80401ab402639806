/*
 * Works out the texts an older voucher needs around saving and printing: a refusal of its amounts,
 * a question about its date, the total in words and the VAT line. The refusal and the question
 * come back empty when nothing stands in the way, so callers test for emptiness.
 */
#include "accounts/oldervoucher_rules.h"

#include "common/amountwords.h"
#include "core/money.h"
#include "core/numtext.h"
#include "users/usm_store.h"

namespace accounts {

namespace {

const QString DateLayout = QStringLiteral("dd/MM/yyyy");

// The amount a cell holds, 0 for an empty one; nothing for a text that is no amount a
// voucher can hold.
std::optional<double> cellAmount(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    return money::typed(text);
}

} // namespace

QString olderAmountRefusal(const QList<VoucherLine>& storedLines)
{
    double debit = 0, credit = 0;
    for (qsizetype i = 0; i < storedLines.size(); ++i) {
        const VoucherLine& l = storedLines.at(i);
        const QString line = QStringLiteral("LINE %1").arg(i + 1);
        const auto d = cellAmount(l.debit);
        if (!d)
            return money::refusal(line + QStringLiteral(" DEBIT"), l.debit);
        const auto c = cellAmount(l.credit);
        if (!c)
            return money::refusal(line + QStringLiteral(" CREDIT"), l.credit);
        if (*d < 0 || *c < 0)
            return line + QStringLiteral(": AN AMOUNT BELOW 0 CANNOT BE SAVED");
        // One side above 0 is enough: debit 500 with an empty credit passes, while two empty cells
        // read as 0 and 0 and are refused.
        if (!(money::paise(*d) > 0 || money::paise(*c) > 0))
            return line + QStringLiteral(" (") + l.account + QStringLiteral(") HAS NO AMOUNT ABOVE 0");
        debit += *d;
        credit += *c;
    }
    // Lines that each fit can still add up to too much, so the sums are tested again; when both
    // fail, the refusal shows the debit.
    if (!money::fits(debit) || !money::fits(credit))
        return money::refusal(QStringLiteral("THE VOUCHER TOTAL"),
                              numtext::plainNumber(money::fits(debit) ? credit : debit));
    return {};
}

QString outsideYearQuestion(const QDate& date, const QDate& yearStart, const QDate& yearEnd)
{
    // An invalid date raises no question here, and the year's first and last days count as inside.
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
    const auto options = usm::readReportOptions(db);
    // Options that cannot be read give an empty line, and the error goes no further.
    if (!options)
        return {};
    return QStringLiteral(" Vat ") + numtext::plainNumber(options->VATP) + QStringLiteral(" %");
}

} // namespace accounts
