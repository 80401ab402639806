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
// pop-ups read each box so before they call here; a text it refuses is refused here too.
Result<double> amountOf(const QString& text)
{
    const cellreader::Reading r = cellreader::readFigure(text, QString(), true);
    if (!r.ok())
        return Result<double>::refusal(r.refusal);
    return *r.figure();
}
// A figure the working line holds, as written, read by the rule a typed one is.
Result<double> heldOf(const QString& text, const char* what)
{
    return cellreader::writtenFigure(text, QLatin1String(what));
}

// A proposed figure as its box shows it, or nothing when it goes past the paisa.
Result<QString> toThePaisa(const QString& text)
{
    const Result<double> v = heldOf(text, "PROPOSED FIGURE");
    if (!v)
        return v.status();
    return money::pastTwoDecimals(*v) ? QString() : text;
}

bool taxInclusive(const QString& taxType)
{
    return taxType == QLatin1String("SGST-TAXINCL.") || taxType == QLatin1String("IGST-TAXINCL.");
}

} // namespace

Result<double> priceOfRate(const WorkLine& line, double rate, const QString& taxType)
{
    if (!taxInclusive(taxType))
        return rate;
    const Result<double> tax = heldOf(line.TAXP, "TAX %");
    if (!tax)
        return tax;
    return money::round(rate * (*tax + 100.0) / 100.0);
}

Result<QString> secondUnitQuantity(const WorkLine& line, double factor)
{
    const Result<double> qty = heldOf(line.QTY, "QTY.");
    if (!qty)
        return qty.status();
    return secondUnitQuantity(line, *qty, factor);
}

SecondUnitCount quantityOfSecondUnit(const WorkLine& line, double lineQty, const QString& factorText,
                                     const QString& altQtyText)
{
    // An empty count (none proposed) keeps the line's quantity.
    if (altQtyText.trimmed().isEmpty())
        return {lineQty, QString()};
    const Result<double> factor = amountOf(factorText);
    const Result<double> count = amountOf(altQtyText);
    if (!factor || !count)
        return {0, factor ? count.error() : factor.error()};
    const Result<double> proposed = amountOf(secondUnitQuantity(line, lineQty, *factor));
    if (proposed && money::round(*count) == money::round(*proposed))
        return {lineQty, QString()};
    const std::optional<double> qty = firstUnitQuantity(line, *factor, *count);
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

Result<PopupFill> datart(const WorkLine& line)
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
    const Result<double> factor = heldOf(line.CNVF, "CONV. FACTOR");
    if (!factor)
        return factor.status();
    const Result<QString> qty = secondUnitQuantity(line, *factor);
    if (!qty)
        return qty.status();
    const Result<QString> aqty = toThePaisa(*qty);
    const Result<QString> apr = toThePaisa(line.RATE_2ND_UN);
    if (!aqty || !apr)
        return aqty ? apr.status() : aqty.status();
    f.TXTAQTY = *aqty;
    f.TXTAPR = *apr;
    return f;
}

Result<PricedCells> priceDiscount(WorkLine& line, const QString& priceText, const QString& discountText,
                                  const QString& taxType, const QString& zeroRate)
{
    const Result<double> price = amountOf(priceText);
    const Result<double> percent = amountOf(discountText);
    const Result<double> q = heldOf(line.QTY, "QTY.");
    const Result<double> tax = heldOf(line.TAXP, "TAX %");
    for (const Result<double>* r : {&price, &percent, &q, &tax})
        if (!*r)
            return r->status();
    line.SDISP = discountText;
    double x = 0, a = 0;
    if (*price > 0) {
        const double p = *price;
        const double pct = std::max(*percent, 0.0);
        const double d = p * pct / 100.0;
        const double n = money::round(p - d);
        line.AFD_RATE = grouped(n);
        x = money::round(taxInclusive(taxType) ? n * 100.0 / (*tax + 100.0) : n);
        // The rate after the discount is shown to the paisa; the amount is worked from the
        // price and the discount, as the store and a QTY edit work it (workedAmount).
        const bool discounted = pct > 0 && n > 0 && !taxInclusive(taxType);
        const money::Paise amount =
            discounted ? discountedAmount(*q, p, pct) : lineAmount(*q, money::Paise::fromRupees(x));
        const money::Paise off = lineDiscount(*q, p, discounted ? amount : lineAmount(*q, money::Paise::fromRupees(n)));
        line.DIS_AMT = d > 0 && off.isPositive() ? grouped(off.rupees()) : QStringLiteral("0");
        a = amount.rupees();
    } else {
        line.DIS_AMT = line.AFD_RATE = QStringLiteral("0");
    }
    PricedCells cells;
    cells.rate = x > 0 ? grouped(x) : zeroRate;
    line.PR_EX_TX = x > 0 ? grouped(x) : QStringLiteral("0.00");
    cells.amount = a > 0 ? grouped(a) : QStringLiteral("0.00");
    line.PR_EX_TX_AMT = a > 0 ? grouped(a) : QStringLiteral("0.00");
    if (const Status follows = secondUnitFollows(line, *q); !follows)
        return follows;
    return cells;
}

Result<Converted> convertUnits(WorkLine& line, const QString& factorText, const QString& altQtyText,
                               const QString& altPriceText)
{
    const Result<double> factor = amountOf(factorText);
    const Result<double> altQty = amountOf(altQtyText);
    const Result<double> altPrice = amountOf(altPriceText);
    const Result<double> after = heldOf(line.AFD_RATE, "PRICE AFTER DISCOUNT");
    for (const Result<double>* r : {&factor, &altQty, &altPrice, &after})
        if (!*r)
            return r->status();
    Converted c;
    c.TXTDIS = line.SDISP;
    if (*altPrice > 0) {
        const double price = *altPrice;
        if (countsSecondPerFirst(line))
            c.TXTPRICE = numtext::plainNumber(money::round(*factor * price));
        else
            c.TXTPRICE = *factor == 0 ? QStringLiteral("0") : quotientText(money::round(price / *factor));
        c.caption = QStringLiteral("Price/ ") + line.IST_UNIT;
    } else {
        c.TXTPRICE = *after > 0 ? line.AFD_RATE : line.BFD_RATE;
    }
    if (!factorText.trimmed().isEmpty())
        line.CNVF = QString::number(*factor, 'g', 12);
    line.QTY_2ND = numtext::plainNumber(*altQty);
    line.RATE_2ND_UN = numtext::plainNumber(*altPrice);
    return c;
}

} // namespace trading
