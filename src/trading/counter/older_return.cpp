/*
 * Supplies the settings of the two return kinds and turns grid rows into stored lines and footer
 * figures. linesOf picks the rows that count, TOTCAL adds them up and SUNCAL works the discount,
 * VAT and whole-rupee net out of those totals. percentsRefusal belongs before SUNCAL, which does
 * not cap a percent at 100. No state is kept apart from constants built on first use.
 */
#include "trading/counter/older_return.h"

#include "core/money.h"
#include "core/numtext.h"

namespace trading::older {

const ReturnKind& purchaseReturn()
{
    // The values go in by position, in the field order of ReturnKind, so a swapped pair of strings
    // or flags would still compile. The two column headings are left to their defaults.
    static const ReturnKind k{QStringLiteral("FRMPRRAD"),       QStringLiteral("PURCHASE RETURN ENTRY"),
                              QStringLiteral("PURCHASE RETURN"), QStringLiteral("PRR"),
                              QStringLiteral("DPRR"),            QStringLiteral("PRBILL_NO"),
                              QStringLiteral("PURC RET"),        QStringLiteral("Purchase Return A/c"),
                              QStringLiteral("Purchase"),        true,
                              false,                             false};
    return k;
}

const ReturnKind& salesReturn()
{
    static const ReturnKind k{QStringLiteral("r"),            QStringLiteral("SALES RETURN ENTRY"),
                              QStringLiteral("SALES RETURN"), QStringLiteral("SRR"),
                              QStringLiteral("DSRR"),         QStringLiteral("SRBILL_NO"),
                              QStringLiteral("SALES RET"),    QStringLiteral("Sales Return A/c"),
                              QStringLiteral("Sales"),        false,
                              true,                           true,
                              QStringLiteral("QTY."),         QString()};
    return k;
}

const QStringList& partyGroups()
{
    static const QStringList groups{QStringLiteral("Sundry Debtors"), QStringLiteral("Cash in Hands")};
    return groups;
}

QList<ReturnLine> linesOf(const QList<GridLine>& rows)
{
    QList<ReturnLine> out;
    for (int i = 0; i < rows.size(); ++i) {
        const GridLine& r = rows[i];
        // The number is the grid position, not a running count: with row 2 empty, rows 1 and 3
        // keep SL 1 and 3.
        const ReturnLine line{i + 1, r.item.isEmpty() ? QStringLiteral(" ") : r.item, r.qty, r.rate, r.amount, r.tax};
        if (line.amount.isPositive() || line.tax > 0)
            out << line;
    }
    return out;
}

money::Paise lineAmount(double qty, money::Paise rate) { return money::Paise::fromRupees(qty * double(rate.count()) / 100.0); }

QString amountText(money::Paise amount) { return numtext::moneyText(amount); }

LineTotals TOTCAL(const QList<ReturnLine>& lines) { return totalsOf(lines); }

Footer SUNCAL(const LineTotals& totals, Percents percents)
{
    Footer f;
    // A negative percent or a NaN fails the comparison and counts as 0.
    f.discountPercent = percents.discount > 0 ? percents.discount : 0;
    f.discount = totals.total.percent(f.discountPercent);
    f.vatPercent = percents.vat > 0 ? percents.vat : 0;
    f.vat = totals.taxable.percent(f.vatPercent);
    // The net is the one whole-rupee rounding of the exact figure. Rounding the total
    // after the discount first and the VAT onto it again (with the bills' tenth of a
    // rupee for an extra amount) charged 128.70 + 6.44 as 136 in place of 135.
    const money::Paise exact = totals.total - f.discount + f.vat;
    // Rounded for itself and not used for the net: 128.70 with no discount and 6.44 VAT gives 129
    // here, a net of 135 and a rounding of -0.14.
    f.afterDiscount = (totals.total - f.discount).toWholeRupees();
    f.net = exact.toWholeRupees();
    f.rounding = f.net - exact;
    return f;
}

QString percentsRefusal(const Percents& p)
{
    // The discount is judged first, so its message is the one returned when both percents are
    // wrong.
    if (const QString refused = cellreader::percentRefusal(p.discount, QStringLiteral("DISC %"), cellreader::Share::Discount);
        !refused.isEmpty())
        return refused;
    return cellreader::percentRefusal(p.vat, QStringLiteral("VAT %"));
}

} // namespace trading::older
