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
    return numtext::number(text).value_or(numtext::val(text));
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
        line.amount = money::round(positive(r.amount));
        line.tax = positive(r.tax);
        if (line.amount > 0 || line.tax > 0)
            out << line;
    }
    return out;
}

double lineAmount(double qty, double rate) { return money::round(qty * rate); }

LineTotals TOTCAL(const QList<ReturnLine>& lines) { return totalsOf(lines); }

Footer SUNCAL(const LineTotals& totals, const QString& discText, const QString& vatText)
{
    Footer f;
    f.DISP = positive(discText);
    f.discBox = f.DISP > 0 ? discText : QStringLiteral("0");
    f.DISPAM = money::round(totals.TOT * f.DISP / 100.0);
    f.vatp = positive(vatText);
    f.vatBox = vatText;
    f.vatam = money::round(f.vatp * totals.vaton / 100.0);
    const money::Net n = money::billNet(totals.TOT, f.DISPAM, f.vatam);
    f.AfterDisc = n.afterDiscount;
    f.NETAMT = n.net;
    f.rounding = n.rounding;
    return f;
}

} // namespace trading::older
