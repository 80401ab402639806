#include "trading/counter/older_return.h"

#include "core/money.h"
#include "core/numtext.h"

namespace trading::older {

const ReturnKind& purchaseReturn()
{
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

namespace {

// A cell's number, 0 when not above 0.
double positive(const QString& text)
{
    const double v = cellNumber(text);
    return v > 0 ? v : 0;
}

} // namespace

const QStringList& partyGroups()
{
    static const QStringList groups{QStringLiteral("Sundry Debtors"), QStringLiteral("Cash in Hands")};
    return groups;
}

double cellNumber(const QString& text)
{
    // The cell reader's own rule (money::typedPercent), which the grid refused any other
    // text by as it was typed.
    const std::optional<double> v = money::typedPercent(text);
    return v && *v > 0 ? *v : 0;
}

double boxPercent(const QString& text)
{
    const double v = numtext::number(text).value_or(numtext::val(text));
    return v > 0 ? v : 0;
}

QList<ReturnLine> linesOf(const QList<GridRow>& rows)
{
    QList<ReturnLine> out;
    for (int i = 0; i < rows.size(); ++i) {
        const GridRow& r = rows[i];
        ReturnLine line;
        line.SL = i + 1;
        line.item = r.item.isEmpty() ? QStringLiteral(" ") : r.item;
        line.qty = positive(r.qty);
        line.rate = positive(r.rate);
        line.amount = money::Paise::fromRupees(positive(r.amount));
        line.tax = positive(r.tax);
        if (line.amount.isPositive() || line.tax > 0)
            out << line;
    }
    return out;
}

money::Paise lineAmount(double qty, double rate) { return money::Paise::fromRupees(qty * rate); }

LineTotals TOTCAL(const QList<ReturnLine>& lines) { return totalsOf(lines); }

Footer SUNCAL(const LineTotals& totals, Percents percents)
{
    Footer f;
    f.DISP = percents.disc > 0 ? percents.disc : 0;
    f.DISPAM = totals.TOT.percent(f.DISP);
    f.vatp = percents.vat > 0 ? percents.vat : 0;
    f.vatam = totals.vaton.percent(f.vatp);
    const money::PaiseNet n = money::billNet(totals.TOT, f.DISPAM, f.vatam);
    f.AfterDisc = n.afterDiscount;
    f.NETAMT = n.net;
    f.rounding = n.rounding;
    return f;
}

} // namespace trading::older
