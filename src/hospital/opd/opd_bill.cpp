#include "hospital/opd/opd_bill.h"

#include "core/numtext.h"

namespace hospital {

namespace {

// The number a cell's text begins with (digit grouping passed over), 0 when none or
// below 0.
double leading(const QString& text)
{
    const auto n = numtext::scanNumber(text, numtext::Reading::Grouped);
    return n ? qMax(n->value, 0.0) : 0;
}

} // namespace

OpdLine::OpdLine(QString charge_, QString qty_, QString rate_, QString amount_, QString tax_)
    : charge(std::move(charge_)),
      qty(std::move(qty_)),
      rate(std::move(rate_)),
      amount(std::move(amount_)),
      tax(std::move(tax_)),
      quantity(leading(qty)),
      ratePaise(money::Paise::fromRupees(leading(rate))),
      amountPaise(money::Paise::fromRupees(leading(amount))),
      taxRate(leading(tax))
{
}

money::Paise OpdBill::linesTotal(const QList<OpdLine>& lines)
{
    money::Paise sum;
    for (const OpdLine& l : lines)
        sum += l.amountPaise;
    return sum;
}

billfoot::Figures OpdBill::figures() const { return billfoot::figures(linesTotal(lines), discountPercent, extra, paid); }

} // namespace hospital
