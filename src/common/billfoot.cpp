#include "common/billfoot.h"

#include "core/numtext.h"

#include <limits>

namespace billfoot {

GridTotal TOTCAL(const QList<QStringList>& rows, int amountColumn, int taxColumn)
{
    GridTotal t;
    for (const QStringList& row : rows) {
        const double amount = numtext::cellValue(row.value(amountColumn));
        if (!(amount > 0))
            continue;
        t.gridtot += amount;
        if (numtext::cellValue(row.value(taxColumn)) > 0)
            t.taxable = int32_t(numtext::roundHalfEven(t.taxable + amount));
    }
    return t;
}

namespace {

int32_t whole32(double v)
{
    return numtext::toInt32(v).value_or(v > 0 ? std::numeric_limits<int32_t>::max()
                                              : std::numeric_limits<int32_t>::min());
}

} // namespace

Sums SUNCAL(const Entry& e)
{
    Sums s;
    s.discountPercent = e.discountPercent;
    if (numtext::val(e.discountText) > 0) {
        if (const auto whole = numtext::number(e.discountText))
            s.discountPercent = float(*whole);
    } else {
        s.discountPercent = 0;
        s.discountBoxZero = true;
    }
    s.discount = float(e.gridtot * double(s.discountPercent) / 100.0);
    s.LBLDISAMT = numtext::hashesText(s.discount);
    s.afterDiscount = whole32(e.gridtot - double(s.discount));
    s.lbltot = numtext::hashesText(e.gridtot);
    s.extra = float(numtext::val(e.extraText));
    s.LBLSVAMT = numtext::hashesText(s.extra);
    // The extra amount goes in as the single it is held in: 0.4 lies just above 0.4.
    s.net = whole32(double(s.extra) + s.afterDiscount + 0.1);
    s.LBLNETAMT = numtext::hashesText(s.net);
    if (e.payment > 0) {
        s.paymentTaken = e.payment;
    } else {
        s.paymentBoxZero = true;
    }
    s.dues = int64_t(s.net) - s.paymentTaken;
    s.TXTDUES = QString::number(s.dues);
    return s;
}

Paid paycal(const QString& typed)
{
    Paid p;
    p.payment = whole32(numtext::val(numtext::NUMC(typed)));
    p.text = PAYGROUP(p.payment);
    return p;
}

std::optional<QString> PAYGROUP(int64_t payment)
{
    if (payment < 0 || payment >= 100000000)
        return std::nullopt;
    return numtext::gridCellText(double(payment), payment < 100000);
}

} // namespace billfoot
