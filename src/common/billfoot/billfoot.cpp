#include "common/billfoot/billfoot.h"

#include "core/money.h"
#include "core/numtext.h"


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
            t.taxable = int64_t(numtext::roundHalfEven(double(t.taxable) + amount));
    }
    return t;
}

namespace {

// A whole-rupee figure of the footer. Every amount that reaches it fits a bill (the
// cells refuse a line past the largest amount), so it is converted, never clamped.
int64_t whole(double v) { return int64_t(numtext::roundHalfEven(v)); }

} // namespace

Sums SUNCAL(const Entry& e)
{
    Sums s;
    s.discountPercent = e.discountPercent;
    if (numtext::val(e.discountText) > 0) {
        if (const auto whole = numtext::number(e.discountText))
            s.discountPercent = *whole;
    } else {
        s.discountPercent = 0;
        s.discountBoxZero = true;
    }
    // The discount is money: rounded to the paisa where it is made, so the figure shown
    // is the one stored and posted.
    const double discount = money::round(e.gridtot * s.discountPercent / 100.0);
    s.discount = discount;
    s.LBLDISAMT = numtext::hashesText(discount);
    s.lbltot = numtext::hashesText(e.gridtot);
    const double extra = numtext::val(e.extraText);
    s.extra = extra;
    s.LBLSVAMT = numtext::hashesText(extra);
    // The net is worked out exactly, as the bill stores keep it: an extra 0.40 on 900
    // nets 900.
    const money::Net n = money::billNet(e.gridtot, discount, extra);
    s.afterDiscount = whole(n.afterDiscount);
    s.net = whole(n.net);
    s.LBLNETAMT = numtext::hashesText(double(s.net));
    if (e.payment > 0) {
        s.paymentTaken = e.payment;
    } else {
        s.paymentBoxZero = true;
    }
    s.dues = s.net - s.paymentTaken;
    s.TXTDUES = QString::number(s.dues);
    return s;
}

Paid paycal(const QString& typed)
{
    Paid p;
    const std::optional<double> amount = money::typedUnsigned(typed);
    if (!amount) {
        p.refused = true;
        p.refusal = money::refusal(QStringLiteral("PAYMENT"), typed);
        return p;
    }
    p.payment = int64_t(numtext::roundHalfEven(*amount));
    p.text = PAYGROUP(p.payment);
    return p;
}

std::optional<QString> PAYGROUP(int64_t payment)
{
    if (payment < 0 || payment >= 100000000)
        return std::nullopt;
    return numtext::gridCellText(double(payment), payment < 100000);
}

QString hashesPlain(double value)
{
    QString t = QString::number(value, 'f', 2);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0.")))
        t.remove(1, 1);
    return t == QLatin1String("-.00") ? QStringLiteral(".00") : t;
}

} // namespace billfoot
