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
double amountOf(const QString& text) { return cellreader::readFigure(text, QString(), true).value; }
// A figure the working line holds, as written, read by the rule a typed one is.
double heldFigure(const QString& text) { return cellreader::heldFigure(text, QStringLiteral("A LINE'S FIGURE")); }

// A proposed figure as its box shows it, or nothing when it goes past the paisa.
QString toThePaisa(const QString& text)
{
    return money::pastTwoDecimals(heldFigure(text)) ? QString() : text;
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

QString secondUnitQuantity(const WorkLine& line, double factor)
{
    return secondUnitQuantity(line, heldFigure(line.QTY), factor);
}

SecondUnitCount quantityOfSecondUnit(const WorkLine& line, double lineQty, const QString& factorText,
                                     const QString& altQtyText)
{
    // An empty count (none proposed) keeps the line's quantity.
    if (altQtyText.trimmed().isEmpty())
        return {lineQty, QString()};
    const double factor = amountOf(factorText);
    const double count = amountOf(altQtyText);
    if (money::round(count) == money::round(amountOf(secondUnitQuantity(line, lineQty, factor))))
        return {lineQty, QString()};
    const std::optional<double> qty = firstUnitQuantity(line, factor, count);
    if (qty && *qty > 0 && !money::pastTwoDecimals(*qty))
        return {*qty, QString()};
    const QString why = qty && *qty > 0 ? QStringLiteral("IS %1 %2, MORE DECIMALS THAN A QTY. HOLDS")
                                              .arg(QString::number(*qty, 'g', 8), line.IST_UNIT.trimmed())
                                        : QStringLiteral("GIVES NO QTY. OF %1").arg(line.IST_UNIT.trimmed());
    return {0, QStringLiteral("QTY. IN %1 \"%2\" %3. CHANGE THE QTY. IN THE BILL'S GRID.")
                   .arg(line.UNIT_2ND.trimmed(), altQtyText.trimmed(), why)};
}

QString firstUnitCaption(const WorkLine& line, const QString& qty)
{
    return QStringLiteral("Qty. in ") + line.IST_UNIT + QStringLiteral(" = ") + qty;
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
    f.LBL3 = firstUnitCaption(line, line.QTY);
    f.LBL4 = QStringLiteral("Price/ ") + line.UNIT_2ND;
    // Only a figure the boxes' readers take is proposed: a quantity or a price past
    // the paisa (0.85 a strip of 15 is 0.0567 a tablet) leaves its box empty, and an
    // empty box keeps the line's own quantity and price.
    f.TXTAQTY = toThePaisa(secondUnitQuantity(line, heldFigure(line.CNVF)));
    f.TXTAPR = toThePaisa(line.RATE_2ND_UN);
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
    secondUnitFollows(line, heldFigure(line.QTY));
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
            c.TXTPRICE = factor == 0 ? QStringLiteral("0") : quotientText(money::round(price / factor));
        c.caption = QStringLiteral("Price/ ") + line.IST_UNIT;
    } else {
        c.TXTPRICE = heldFigure(line.AFD_RATE) > 0 ? line.AFD_RATE : line.BFD_RATE;
    }
    if (const std::optional<double> factor = numtext::number(factorText))
        line.CNVF = QString::number(*factor, 'g', 12);
    line.QTY_2ND = numtext::plainNumber(amountOf(altQtyText));
    line.RATE_2ND_UN = numtext::plainNumber(amountOf(altPriceText));
    return c;
}

} // namespace trading
