#include "trading/bill/bill_figures.h"

#include "common/grid/cellread.h"
#include "core/money.h"

#include <algorithm>
#include <cmath>

namespace trading {

void readPayment(BillCharges& charges, const cellreader::Reading& r)
{
    if (!r.ok() && charges.refusal.isEmpty())
        charges.refusal = r.refusal;
    charges.payment = money::Paise::wholeRupees(r.ok() && *r.figure() > 0 ? std::llround(*r.figure()) : 0);
}

ItemTotals vatSlabs(const std::vector<BillLine>& lines)
{
    ItemTotals t;
    t.igst = true;
    money::Paise tot;
    for (const BillLine& l : lines) {
        tot += l.amount;
        if (l.amount > money::Paise())
            slotFor(t, std::max(l.igstRate, 0.0)).taxable += l.amount;
    }
    t.itemsTotal = tot;
    // A slab's VAT is its rate on the sum of its lines, to the paisa; a slab past the
    // fourth counts too, so the footer shows what the bill would owe while it is refused.
    money::Paise taxable, tax;
    const auto add = [&](TaxSlot& s) {
        s.tax = s.taxable.percent(s.rate);
        taxable += s.taxable;
        tax += s.tax;
    };
    for (TaxSlot& s : t.rates)
        add(s);
    for (TaxSlot& s : t.moreRates)
        add(s);
    t.taxableTotal = taxable;
    t.firstTax = tax;
    t.taxTotal = tax;
    return t;
}

BillFigures billFigures(BillLines& lines, TaxRule rule, const BillCharges& charges, const QString& party)
{
    using money::Paise;
    BillFigures f;
    f.party = party;
    f.items = rule == TaxRule::VatSlabs ? vatSlabs(lines.items) : itemTotals(lines.items, rule == TaxRule::Igst);
    const SundryTotals sums = sundryTotals(lines.sundries, f.items);
    f.gross = f.items.itemsTotal;
    f.sundryTotal = sums.sundriesTotal;

    // The discount and the CST are both worked out on the gross, before either.
    f.discPercent = charges.discPercent;
    f.discount = f.gross.percent(f.discPercent);
    f.cstPercent = charges.cstPercent;
    f.cst = f.gross.percent(f.cstPercent);
    f.freightSign = charges.freightSign;
    // As handed in: a freight below 0 is refused by billRefusal, never counted as 0.
    f.freight = charges.freight;
    if (f.freight > Paise() && (f.freightSign == QLatin1String("-") || f.freightSign == QLatin1String("+")))
        f.freightAdded = f.freightSign == QLatin1String("-") ? -f.freight : f.freight;

    f.net = sums.net - f.discount + f.cst + f.freightAdded;
    const money::PaiseNet whole = money::billNet(f.net, Paise(), Paise());
    f.roundedNet = whole.net;
    f.roundOff = whole.rounding;
    // The payment as handed in: one below 0 or with paise is refused by billRefusal,
    // never counted as another figure.
    f.payment = charges.payment;
    f.dues = f.roundedNet - f.payment;
    return f;
}

} // namespace trading
