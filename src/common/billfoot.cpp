#include "common/billfoot.h"

#include "core/money.h"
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
    s.lbltot = numtext::hashesText(e.gridtot);
    const double extra = numtext::val(e.extraText);
    s.extra = float(extra);
    s.LBLSVAMT = numtext::hashesText(extra);
    // The net is worked out exactly, as the bill stores keep it: an extra 0.40 on 900
    // nets 900.
    const money::Net n = money::billNet(e.gridtot, double(s.discount), extra);
    s.afterDiscount = whole32(n.afterDiscount);
    s.net = whole32(n.net);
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
