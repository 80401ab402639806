#include "trading/bill/bill_lines.h"

#include "core/money.h"
#include "core/numtext.h"
#include "trading/bill/bill_totals.h"

namespace trading {

namespace {

// A figure the working line holds: the text wholly a number ("1,250.00" is 1250), else 0.
double figure(const QString& text) { return numtext::number(text).value_or(0); }
money::Paise moneyFigure(const QString& text) { return money::Paise::fromRupees(figure(text)); }

// A quantity or rate cell: its number when the number it begins with is above 0, else 0.
double positive(const QString& cell) { return numtext::val(cell) > 0 ? figure(cell) : 0; }

BillLine lineOf(int row, const ItemRow& r)
{
    const WorkLine& w = r.line;
    BillLine l;
    l.row = row;
    l.qty = positive(r.cell[Qty]);
    l.rate = money::Paise::fromRupees(positive(r.cell[Rate]));
    l.amount = money::Paise::fromRupees(cellAmount(r.cell[Amount]));
    l.igstRate = numtext::val(r.cell[Igst]);
    l.cgstRate = numtext::val(r.cell[Cgst]);
    l.sgstRate = numtext::val(r.cell[Sgst]);
    l.beforeDiscount = figure(w.BFD_RATE);
    l.afterDiscount = moneyFigure(w.AFD_RATE);
    l.discountPercent = figure(w.SDISP);
    l.discountAmount = moneyFigure(w.DIS_AMT);
    l.taxAmount = moneyFigure(w.TAX_AMT);
    l.conversion = figure(w.CNVF);
    l.priceExTax = moneyFigure(w.PR_EX_TX);
    l.qty2nd = figure(w.QTY_2ND);
    l.rate2nd = figure(w.RATE_2ND_UN);
    l.afterDiscount2nd = moneyFigure(w.RAFD_2ND_UN);
    return l;
}

} // namespace

money::Paise lineAmount(double qty, money::Paise rate) { return money::Paise::fromRupees(qty * rate.rupees()); }

money::Paise lineDiscount(double qty, double priceBefore, double priceAfter)
{
    return money::Paise(money::paise(qty * priceBefore) - money::paise(qty * priceAfter));
}

void amountFollows(ItemRow& r)
{
    if (r.cell[Qty].trimmed().isEmpty() && r.cell[Rate].trimmed().isEmpty())
        return;
    const BillLine l = lineOf(0, r);
    const money::Paise amount = lineAmount(l.qty, l.rate);
    r.cell[Amount] = amount.isZero() ? QStringLiteral("0") : grouped(amount.rupees());
    WorkLine& w = r.line;
    w.PR_EX_TX_AMT = amount.isZero() ? QStringLiteral("0.00") : grouped(amount.rupees());
    // A line the price pop-up discounted keeps its discount in step with its quantity.
    if (l.discountPercent > 0 && l.beforeDiscount > 0 && l.afterDiscount.isPositive()) {
        const money::Paise off = lineDiscount(l.qty, l.beforeDiscount, l.afterDiscount.rupees());
        w.DIS_AMT = off.isPositive() ? grouped(off.rupees()) : QStringLiteral("0");
    }
}

std::vector<BillLine> readItems(const std::vector<ItemRow>& rows, LineRule rule)
{
    std::vector<BillLine> out;
    for (int row : lineRows(rule, rows))
        out.push_back(lineOf(row, rows[size_t(row - 1)]));
    return out;
}

std::vector<BillSundry> readSundries(const std::vector<SundryRow>& rows)
{
    std::vector<BillSundry> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        const SundryRow& r = rows[i];
        if (!r.named())
            continue;
        BillSundry s;
        s.row = int(i) + 1;
        s.at = numtext::val(r.cell[SundryAt]);
        s.amount = money::Paise::fromRupees(cellAmount(r.cell[SundryAmount]));
        s.typedNumber = numtext::number(r.cell[SundryAmount]).has_value();
        s.additive = r.SUN_TYPE == QLatin1String("Additive");
        out.push_back(s);
    }
    return out;
}

BillLines readLines(const TradingBill& bill, LineRule rule)
{
    return {readItems(bill.items, rule), readSundries(bill.sundries)};
}

std::vector<BillLine> readVatLines(const std::vector<ItemRow>& rows, LineRule rule)
{
    std::vector<BillLine> out;
    for (int r : lineRows(rule, rows)) {
        const ItemRow& row = rows[size_t(r - 1)];
        // A cell's number as its text reads: digits and points up to the first blank.
        const auto positive = [&row](ItemColumn column) {
            const QString& cell = row.cell[size_t(column)];
            return numtext::val(cell) > 0 ? numtext::cellValue(cell) : 0;
        };
        BillLine l;
        l.row = r;
        l.qty = positive(Qty);
        l.rate = money::Paise::fromRupees(positive(Rate));
        l.amount = money::Paise::fromRupees(positive(Amount));
        // The rate cell as the grid takes it: a plain number, a "%" after it allowed.
        l.igstRate = money::typedPercent(row.cell[Igst]).value_or(0);
        out.push_back(l);
    }
    return out;
}

BillLines readLines(const TradingBill& bill, const TradingKind& kind)
{
    if (kind.layout == BillLayout::Vat)
        return {readVatLines(bill.items, kind.lineRule), {}};
    return readLines(bill, kind.lineRule);
}

} // namespace trading
