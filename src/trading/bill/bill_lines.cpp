#include "trading/bill/bill_lines.h"

#include "core/money.h"
#include "common/grid/cellread.h"
#include "core/numtext.h"
#include "trading/bill/bill_totals.h"

namespace trading {

namespace {

// A figure the working line holds: the text wholly a number ("1,250.00" is 1250), else 0.
// The pop-ups write these texts themselves from boxes their reader took.
double figure(const QString& text) { return numtext::number(text).value_or(0); }
money::Paise moneyFigure(const QString& text) { return money::Paise::fromRupees(figure(text)); }

// The grid's cells read through the cell reader, every digit and the sign kept as the
// layouts store them; the first cell refused is kept with its line, and counts 0.
class CellReading
{
public:
    explicit CellReading(CellRefusal* refusal) : m_refusal(refusal) {}

    // `where` names the line ("LINE 4") and `column` the cell as the grid heads it.
    double figure(const QString& text, const QString& where, const char* column, int row, bool percent = false)
    {
        QString t = text.trimmed();
        if (percent && t.endsWith(QLatin1Char('%')))
            t = t.chopped(1);
        const cellreader::Reading r = cellreader::read(t, QLatin1String(column), cellreader::Typed::Figure);
        // A number past what a bill may hold passes as it stands: the limit checks refuse
        // it in their own words.
        if (const std::optional<double> n = numtext::number(t); !r.ok() && n && !money::fits(*n))
            return *n;
        if (!r.ok() && m_refusal && !m_refusal->refused())
            *m_refusal = CellRefusal{where + QStringLiteral(": ") +
                                         cellreader::read(text, QLatin1String(column), cellreader::Typed::Figure).refusal,
                                     row};
        return r.value;
    }
    // A quantity, rate or amount the layouts count only above 0.
    double positive(const QString& text, const QString& where, const char* column, int row)
    {
        const double v = figure(text, where, column, row);
        return v > 0 ? v : 0;
    }

private:
    CellRefusal* m_refusal;
};

QString lineName(int row) { return QStringLiteral("LINE %1").arg(row); }

BillLine lineOf(int row, const ItemRow& r, CellReading& read)
{
    const WorkLine& w = r.line;
    const QString where = lineName(row);
    BillLine l;
    l.row = row;
    l.qty = read.positive(r.cell[Qty], where, "QTY.", row);
    l.rate = money::Paise::fromRupees(read.positive(r.cell[Rate], where, "RATE", row));
    l.amount = money::Paise::fromRupees(money::round(read.figure(r.cell[Amount], where, "AMOUNT", row)));
    l.igstRate = read.figure(r.cell[Igst], where, "IGST", row, true);
    l.cgstRate = read.figure(r.cell[Cgst], where, "CGST", row, true);
    l.sgstRate = read.figure(r.cell[Sgst], where, "SGST", row, true);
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
    CellReading read(nullptr);
    const BillLine l = lineOf(0, r, read);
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

std::vector<BillLine> readItems(const std::vector<ItemRow>& rows, LineRule rule, CellRefusal* refusal)
{
    CellReading read(refusal);
    std::vector<BillLine> out;
    for (int row : lineRows(rule, rows))
        out.push_back(lineOf(row, rows[size_t(row - 1)], read));
    return out;
}

std::vector<BillSundry> readSundries(const std::vector<SundryRow>& rows, CellRefusal* refusal)
{
    CellReading read(refusal);
    std::vector<BillSundry> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        const SundryRow& r = rows[i];
        if (!r.named())
            continue;
        BillSundry s;
        s.row = int(i) + 1;
        const QString where = QStringLiteral("BILL SUNDRY %1").arg(s.row);
        s.at = read.figure(r.cell[SundryAt], where, "@", 0, true);
        const QString& amount = r.cell[SundryAmount];
        s.amount = money::Paise::fromRupees(money::round(read.figure(amount, where, "AMOUNT", 0)));
        s.typedNumber = numtext::number(amount).has_value();
        s.additive = r.SUN_TYPE == QLatin1String("Additive");
        out.push_back(s);
    }
    return out;
}

BillLines readLines(const TradingBill& bill, LineRule rule)
{
    BillLines out;
    out.items = readItems(bill.items, rule, &out.refusal);
    out.sundries = readSundries(bill.sundries, &out.refusal);
    return out;
}

std::vector<BillLine> readVatLines(const std::vector<ItemRow>& rows, LineRule rule, CellRefusal* refusal)
{
    CellReading read(refusal);
    std::vector<BillLine> out;
    for (int r : lineRows(rule, rows)) {
        const ItemRow& row = rows[size_t(r - 1)];
        const QString where = lineName(r);
        BillLine l;
        l.row = r;
        l.qty = read.positive(row.cell[Qty], where, "QTY.", r);
        l.rate = money::Paise::fromRupees(read.positive(row.cell[Rate], where, "RATE", r));
        l.amount = money::Paise::fromRupees(read.positive(row.cell[Amount], where, "AMOUNT", r));
        // The rate cell as the grid takes it: a plain number, a "%" after it allowed.
        l.igstRate = read.figure(row.cell[Igst], where, "TAX", r, true);
        out.push_back(l);
    }
    return out;
}

BillLines readLines(const TradingBill& bill, const TradingKind& kind)
{
    if (kind.layout != BillLayout::Vat)
        return readLines(bill, kind.lineRule);
    BillLines out;
    out.items = readVatLines(bill.items, kind.lineRule, &out.refusal);
    return out;
}

} // namespace trading
