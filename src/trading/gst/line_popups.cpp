#include "trading/gst/line_popups.h"

#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"
#include "trading/bill/bill_lines.h"
#include "trading/bill/bill_totals.h"

#include <algorithm>

namespace trading {

namespace {

// A pop-up box's figure as the cell reader reads it ("1,250.00" is 1250, "5%" is 5): the
// pop-ups read each box so before they call here, so a text it refuses never gets this
// far; one that does counts 0.
double amountOf(const QString& text)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    return cellreader::read(t, QString(), cellreader::Typed::Figure).value;
}
// A figure the working line holds, as written: wholly a number, else 0.
double heldFigure(const QString& text) { return numtext::number(text).value_or(0); }

// "#.##" with a 0 before the point below 1 ("0.5", "12.").
QString quotientText(double value)
{
    const QString t = numtext::pointPattern(value);
    return value < 1 ? QLatin1Char('0') + t : t;
}

bool taxInclusive(const QString& taxType)
{
    return taxType == QLatin1String("SGST-TAXINCL.") || taxType == QLatin1String("IGST-TAXINCL.");
}

} // namespace

double priceOfRate(const WorkLine& line, double rate, const QString& taxType)
{
    return taxInclusive(taxType) ? money::round(rate * (heldFigure(line.TAXP) + 100.0) / 100.0) : rate;
}

bool countsSecondPerFirst(const WorkLine& line)
{
    return line.CNVF_TY == line.UNIT_2ND.trimmed() + QLatin1Char('/') + line.IST_UNIT.trimmed();
}

bool hasSecondUnit(const WorkLine& line)
{
    return !line.UNIT_2ND.trimmed().isEmpty() && line.IST_UNIT != line.UNIT_2ND;
}

QString secondUnitQuantity(const WorkLine& line, double factor)
{
    const double qty = heldFigure(line.QTY);
    if (countsSecondPerFirst(line))
        return numtext::plainNumber(money::round(qty * factor));
    return factor == 0 ? QStringLiteral("0") : quotientText(qty / factor);
}

QString secondUnitQuantityRefusal(const WorkLine& line, const QString& factorText, const QString& altQtyText)
{
    const QString due = secondUnitQuantity(line, amountOf(factorText));
    if (money::round(amountOf(altQtyText)) == money::round(amountOf(due)))
        return {};
    return QStringLiteral("QTY. IN %1 \"%2\" DOES NOT AGREE WITH THE LINE'S QTY. %3 %4, WHICH IS %5 %1. "
                          "CHANGE THE QTY. IN THE BILL'S GRID.")
        .arg(line.UNIT_2ND.trimmed(), altQtyText.trimmed(), line.QTY.trimmed(), line.IST_UNIT.trimmed(),
             numtext::plainNumber(amountOf(due)));
}

PopupFill datart(const WorkLine& line)
{
    PopupFill f;
    f.FLAGCNV = hasSecondUnit(line);
    if (!f.FLAGCNV) {
        f.priceCaption = QStringLiteral("Price/ ") + line.IST_UNIT;
        f.TXTPRICE = line.BFD_RATE;
        f.TXTDIS = line.SDISP;
        return f;
    }
    f.TXTCNVF = line.CNVF;
    f.LBL1 = QStringLiteral("No Of ") + line.UNIT_2ND + QStringLiteral(" per ") + line.IST_UNIT;
    f.LBL2 = QStringLiteral("Qty. in  ") + line.UNIT_2ND;
    f.LBL3 = QStringLiteral("Qty. in ") + line.IST_UNIT + QStringLiteral(" = ") + line.QTY;
    f.LBL4 = QStringLiteral("Price/ ") + line.UNIT_2ND;
    f.TXTAQTY = secondUnitQuantity(line, heldFigure(line.CNVF));
    f.TXTAPR = line.RATE_2ND_UN;
    return f;
}

PricedCells priceDiscount(WorkLine& line, const QString& priceText, const QString& discountText,
                          const QString& taxType, const QString& zeroRate)
{
    line.SDISP = discountText;
    double x = 0, a = 0;
    if (amountOf(priceText) > 0) {
        const double p = amountOf(priceText);
        const double pct = std::max(amountOf(discountText), 0.0);
        const double d = p * pct / 100.0;
        const double q = heldFigure(line.QTY);
        const double b = line.IST_UNIT == line.UNIT_2ND ? p : amountOf(line.RATE_2ND_UN);
        line.RAFD_2ND_UN = grouped(money::round(b - b * pct / 100.0));
        const double n = money::round(p - d);
        line.AFD_RATE = grouped(n);
        const money::Paise off = lineDiscount(q, p, n);
        line.DIS_AMT = d > 0 && off.isPositive() ? grouped(off.rupees()) : QStringLiteral("0");
        x = money::round(taxInclusive(taxType) ? n * 100.0 / (heldFigure(line.TAXP) + 100.0) : n);
        a = lineAmount(q, money::Paise::fromRupees(x)).rupees();
    } else {
        line.DIS_AMT = line.AFD_RATE = QStringLiteral("0");
    }
    PricedCells cells;
    cells.rate = x > 0 ? grouped(x) : zeroRate;
    line.PR_EX_TX = x > 0 ? grouped(x) : QStringLiteral("0.00");
    cells.amount = a > 0 ? grouped(a) : QStringLiteral("0");
    line.PR_EX_TX_AMT = a > 0 ? grouped(a) : QStringLiteral("0.00");
    return cells;
}

Converted convertUnits(WorkLine& line, const QString& factorText, const QString& altQtyText,
                       const QString& altPriceText)
{
    Converted c;
    c.TXTDIS = line.SDISP;
    if (amountOf(altPriceText) > 0) {
        const double factor = amountOf(factorText);
        const double price = amountOf(altPriceText);
        if (countsSecondPerFirst(line))
            c.TXTPRICE = numtext::plainNumber(money::round(factor * price));
        else
            c.TXTPRICE = factor == 0 ? QStringLiteral("0") : quotientText(price / factor);
        c.caption = QStringLiteral("Price/ ") + line.IST_UNIT;
    } else {
        c.TXTPRICE = heldFigure(line.AFD_RATE) > 0 ? line.AFD_RATE : line.BFD_RATE;
    }
    line.QTY_2ND = numtext::plainNumber(amountOf(altQtyText));
    line.RATE_2ND_UN = numtext::plainNumber(amountOf(altPriceText));
    return c;
}

} // namespace trading
