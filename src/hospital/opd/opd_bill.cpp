#include "hospital/opd/opd_bill.h"

#include "common/grid/cellread.h"

#include "core/money.h"

namespace hospital {

Result<OpdLine> OpdLine::read(const QString& charge, const QString& qty, const QString& rate, const QString& amount,
                              const QString& tax)
{
    OpdLine line;
    line.charge = charge;
    const struct
    {
        const char* what;
        const QString& text;
    } cells[] = {{"QTY.", qty}, {"RATE", rate}, {"AMOUNT", amount}, {"TAX", tax}};
    double figures[4] = {};
    for (int i = 0; i < 4; ++i) {
        // Each cell by the reader its grid column reads with: "0.001" goes beyond the
        // paisa, "-5" is below 0, "12x" is no figure; a quantity that is no number is
        // refused as a quantity, and the tax marker as a percent.
        const QString what = QLatin1String(cells[i].what);
        const cellreader::Reading read =
            cellreader::read(cells[i].text, what, i == 3 ? cellreader::Typed::Percent : cellreader::Typed::Unsigned);
        if (!read.ok()) {
            const QString asQuantity =
                i == 0 ? cellreader::read(cells[i].text, what, cellreader::Typed::Quantity).refusal : QString();
            return Status::refusal(asQuantity.isEmpty() ? read.refusal : asQuantity);
        }
        figures[i] = *read.figure();
    }
    line.quantity = figures[0];
    line.rate = money::Paise::fromRupees(figures[1]);
    line.amount = money::Paise::fromRupees(figures[2]);
    line.taxRate = figures[3];
    return line;
}

OpdLine::OpdLine(QString charge_, const QString& qty, const QString& rate_, const QString& amount_, const QString& tax)
{
    const Result<OpdLine> line = read(std::move(charge_), qty, rate_, amount_, tax);
    if (!line)
        qFatal("a fixed OPD line the reader refuses: %s", qPrintable(line.error()));
    *this = *line;
}

money::Paise OpdBill::linesTotal(const QList<OpdLine>& lines)
{
    money::Paise sum;
    for (const OpdLine& l : lines)
        sum += l.amount;
    return sum;
}

billfoot::Figures OpdBill::figures() const { return billfoot::figures(linesTotal(lines), discountPercent, extra, paid); }

} // namespace hospital
