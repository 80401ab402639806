#include "common/billfoot/billfoot.h"

#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"


namespace billfoot {

GridTotal TOTCAL(const QList<QStringList>& rows, int amountColumn, int taxColumn)
{
    GridTotal t;
    for (const QStringList& row : rows) {
        // Each cell as the cell reader reads it: one that is no number counts 0 (its
        // column refuses it), never the digits it begins with.
        const double amount = *cellreader::read(row.value(amountColumn), QString(), cellreader::Typed::Figure).figure();
        if (!(amount > 0))
            continue;
        t.gridtot += money::Paise::fromRupees(amount);
        if (*cellreader::read(row.value(taxColumn), QString(), cellreader::Typed::Percent).figure() > 0)
            t.taxable = int64_t(numtext::roundHalfEven(double(t.taxable) + amount));
    }
    return t;
}

Figures figures(money::Paise total, double discountPercent, money::Paise extra, money::Paise paid)
{
    Figures f;
    f.total = total;
    // The discount is money: rounded to the paisa where it is made, so the figure shown
    // is the one stored and posted.
    f.discount = total.percent(discountPercent);
    f.extra = extra;
    // The net is worked out exactly: an extra 0.40 on 900 nets 900.
    const money::PaiseNet n = money::billNet(total, f.discount, extra);
    f.afterDiscount = n.afterDiscount;
    f.net = n.net;
    f.rounding = n.rounding;
    f.paid = paid.isPositive() ? paid : money::Paise();
    f.dues = f.net - f.paid;
    return f;
}

Sums SUNCAL(const Entry& e)
{
    Sums s;
    s.discountPercent = e.discountPercent;
    // The discount box as its reader reads it ("10%" is 10); an empty box or a percent of
    // 0 or less is 0, and a text that is no percent, or one its reader refuses as above
    // 100, keeps the one last worked out (the box keeps the text for its refusal).
    const cellreader::Reading& disc = e.discount;
    const std::optional<double> typed = money::typedPercent(disc.typed);
    if (disc.ok() && *disc.figure() > 0) {
        s.discountPercent = *disc.figure();
    } else if (disc.ok() || (typed && *typed <= 0)) {
        s.discountPercent = 0;
        s.discountBoxZero = true;
    }
    s.paymentBoxZero = !e.payment.isPositive();
    // The extra amount as its box's reader read it: a refused text ("12x") adds nothing to
    // the sums shown, never the number it begins with, and its refusal goes with them.
    money::Paise extra;
    if (const Result<double> read = e.extra.figure())
        extra = money::Paise::fromRupees(*read);
    else
        s.extraRefused = read.error();
    s.figures = figures(e.gridtot, s.discountPercent, extra, e.payment);
    const Figures& f = s.figures;
    s.totalText = numtext::moneyText(f.total);
    s.discountText = numtext::moneyText(f.discount);
    s.extraText = numtext::moneyText(f.extra);
    s.netText = numtext::moneyText(f.net);
    s.duesText = numtext::moneyText(f.dues);
    return s;
}

Paid paycal(const QString& typed, PaymentIn in)
{
    Paid p;
    const std::optional<double> amount = money::typedUnsigned(typed);
    if (!amount || (in == PaymentIn::Paise && money::pastTwoDecimals(*amount))) {
        p.refused = true;
        p.refusal = !amount ? money::refusal(QStringLiteral("PAYMENT"), typed)
                            : money::beyondThePaisaRefusal(QStringLiteral("PAYMENT"), typed);
        return p;
    }
    if (in == PaymentIn::WholeRupees && money::hasPaise(*amount)) {
        p.refused = true;
        p.refusal = money::wholeRupeesRefusal(QStringLiteral("PAYMENT"), typed);
        return p;
    }
    const money::Paise paid = money::Paise::fromRupees(*amount);
    p.amount = paid;
    p.payment = paid.toWholeRupees().count() / 100;
    p.text = numtext::moneyText(paid);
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
