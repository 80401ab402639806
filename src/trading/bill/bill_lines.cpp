#include "trading/bill/bill_lines.h"

#include "core/money.h"
#include "common/grid/cellread.h"
#include "core/numtext.h"
#include "trading/bill/bill_totals.h"

#include <cmath>

namespace trading {

namespace {

// A figure the working line holds ("1,250.00" is 1250): the pop-ups write these texts
// themselves from boxes their reader took, so they read by the same rule, and one that
// reads none is refused, naming the figure.
Result<double> held(const QString& text, const QString& what)
{
    return cellreader::writtenFigure(text, what);
}

// The working line's figures, read once.
struct Held
{
    double before = 0, after = 0, discountPercent = 0, discountAmount = 0, tax = 0, conversion = 0, exTax = 0,
           qty2nd = 0, rate2nd = 0, after2nd = 0;
};

// `where` names the line ("LINE 4"), or nothing.
Result<Held> heldOf(const WorkLine& w, const QString& where = {})
{
    Held h;
    const std::pair<double*, std::pair<const QString*, const char*>> figures[] = {
        {&h.before, {&w.BFD_RATE, "PRICE BEFORE DISCOUNT"}},
        {&h.after, {&w.AFD_RATE, "PRICE AFTER DISCOUNT"}},
        {&h.discountPercent, {&w.SDISP, "DISCOUNT %"}},
        {&h.discountAmount, {&w.DIS_AMT, "DISCOUNT"}},
        {&h.tax, {&w.TAX_AMT, "TAX"}},
        {&h.conversion, {&w.CNVF, "CONV. FACTOR"}},
        {&h.exTax, {&w.PR_EX_TX, "RATE BEFORE TAX"}},
        {&h.qty2nd, {&w.QTY_2ND, "QTY. IN THE SECOND UNIT"}},
        {&h.rate2nd, {&w.RATE_2ND_UN, "PRICE PER SECOND UNIT"}},
        {&h.after2nd, {&w.RAFD_2ND_UN, "PRICE PER SECOND UNIT AFTER DISCOUNT"}},
    };
    for (const auto& [to, from] : figures) {
        const QString what = QLatin1String(from.second);
        const Result<double> v = held(*from.first, where.isEmpty() ? what : where + QLatin1Char(' ') + what);
        if (!v)
            return v.status();
        *to = *v;
    }
    return h;
}

// A line's cells read by their columns' reader; the first cell refused is kept with its
// line, and counts 0.
class CellReading
{
public:
    CellReading(const ColumnReader& read, CellRefusal* refusal) : m_read(read), m_refusal(refusal) {}

    // `where` names the line ("LINE 4"), `row` its item line (0 for a sundry).
    double figure(int column, const QString& text, const QString& where, int row)
    {
        const cellreader::Reading r = m_read(column, text);
        // A number past what a bill may hold passes as it stands: the limit checks refuse
        // it in their own words.
        if (const std::optional<double> n = numtext::number(text); !r.ok() && n && !money::fits(*n))
            return *n;
        if (!r.ok() && m_refusal && !m_refusal->refused())
            *m_refusal = CellRefusal{where + QStringLiteral(": ") + r.refusal, row};
        return *r.figure();
    }

private:
    const ColumnReader& m_read;
    CellRefusal* m_refusal;
};

// Up to four decimals, trailing zeros dropped.
QString fourPlaces(double value)
{
    QString t = QString::number(value, 'f', 4);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t;
}

bool samePaisa(double a, double b) { return money::paise(a) == money::paise(b); }

QString lineName(int row) { return QStringLiteral("LINE %1").arg(row); }

// The line as its cells read (a cell refused is kept by `read`), its working figures
// as the pop-ups wrote them; one of those that reads none refuses the line.
Result<BillLine> lineOf(int row, const ItemRow& r, CellReading& read)
{
    const WorkLine& w = r.line;
    const Result<Held> h = heldOf(w, lineName(row));
    if (!h)
        return h.status();
    const QString where = lineName(row);
    BillLine l;
    l.row = row;
    l.qty = read.figure(Qty, r.cell[Qty], where, row);
    l.rate = money::Paise::fromRupees(read.figure(Rate, r.cell[Rate], where, row));
    l.amount = money::Paise::fromRupees(read.figure(Amount, r.cell[Amount], where, row));
    l.igstRate = read.figure(Igst, r.cell[Igst], where, row);
    l.cgstRate = read.figure(Cgst, r.cell[Cgst], where, row);
    l.sgstRate = read.figure(Sgst, r.cell[Sgst], where, row);
    l.beforeDiscount = h->before;
    l.afterDiscount = money::Paise::fromRupees(h->after);
    l.discountPercent = h->discountPercent;
    l.discountAmount = money::Paise::fromRupees(h->discountAmount);
    l.taxAmount = money::Paise::fromRupees(h->tax);
    l.conversion = h->conversion;
    l.priceExTax = money::Paise::fromRupees(h->exTax);
    l.qty2nd = h->qty2nd;
    l.rate2nd = h->rate2nd;
    l.afterDiscount2nd = money::Paise::fromRupees(h->after2nd);
    return l;
}

} // namespace

QString quotientText(double value)
{
    const QString t = numtext::pointPattern(value);
    return value < 1 ? QLatin1Char('0') + t : t;
}

bool hasSecondUnit(const WorkLine& line)
{
    return !line.UNIT_2ND.trimmed().isEmpty() && line.IST_UNIT != line.UNIT_2ND;
}

bool countsSecondPerFirst(const WorkLine& line)
{
    return line.CNVF_TY == line.UNIT_2ND.trimmed() + QLatin1Char('/') + line.IST_UNIT.trimmed();
}

QString secondUnitQuantity(const WorkLine& line, double qty, double factor)
{
    if (countsSecondPerFirst(line))
        return numtext::plainNumber(money::round(qty * factor));
    return factor == 0 ? QStringLiteral("0") : quotientText(qty / factor);
}

std::optional<double> firstUnitQuantity(const WorkLine& line, double factor, double secondQty)
{
    if (!(factor > 0))
        return std::nullopt;
    return countsSecondPerFirst(line) ? secondQty / factor : secondQty * factor;
}

double firstUnitPrice(const WorkLine& line, double factor, double secondPrice)
{
    if (countsSecondPerFirst(line))
        return money::round(factor * secondPrice);
    return factor == 0 ? 0 : money::round(secondPrice / factor);
}

double secondUnitPrice(const WorkLine& line, double factor, double firstPrice)
{
    if (countsSecondPerFirst(line))
        return factor == 0 ? 0 : firstPrice / factor;
    return firstPrice * factor;
}

namespace {

// A price per second unit to four places, as a whole number of ten-thousandths of a
// rupee.
qint64 tenThousandths(double rupees) { return std::llround(rupees * 10000); }

// Ten-thousandths of a rupee written as fourPlaces writes the price they are.
QString fourPlacesOf(qint64 tenThousandths)
{
    const qint64 a = tenThousandths < 0 ? -tenThousandths : tenThousandths;
    QString t = QStringLiteral("%1%2.%3")
                    .arg(tenThousandths < 0 ? QStringLiteral("-") : QString())
                    .arg(a / 10000)
                    .arg(a % 10000, 4, 10, QLatin1Char('0'));
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

// A line's second-unit figures as its quantity, prices and factor give them, as
// numbers: the quantity in hundredths, as the grid shows it; the price per second unit
// before discount in ten-thousandths (a price typed per second unit, `typed`, that gives
// the line's price, or that is the one worked out to four places, stands as typed); the
// price after discount to the paisa.
struct DueSecondUnit
{
    qint64 qty = 0;
    qint64 rate = 0;
    bool typedStands = false;
    money::Paise after;
};

Result<DueSecondUnit> dueSecondUnit(const WorkLine& units, double qty, double factor, double before, double after,
                                    bool typedGiven, double typed)
{
    DueSecondUnit due;
    due.qty = countsSecondPerFirst(units) ? money::paise(money::round(qty * factor))
              : factor == 0               ? 0
                                          : money::paise(qty / factor);
    const double derived = secondUnitPrice(units, factor, before);
    if (!money::fits(derived))
        return held(fourPlaces(derived), QStringLiteral("PRICE PER SECOND UNIT")).status();
    const qint64 derivedPlaces = tenThousandths(derived);
    const bool kept = typedGiven && samePaisa(firstUnitPrice(units, factor, typed), before);
    due.typedStands = kept || typed == double(derivedPlaces) / 10000;
    due.rate = due.typedStands ? tenThousandths(typed) : derivedPlaces;
    due.after = money::Paise::fromRupees(secondUnitPrice(units, factor, after));
    return due;
}

} // namespace

Status secondUnitFollows(WorkLine& w, double qty)
{
    const Result<Held> h = heldOf(w);
    if (!h)
        return h.status();
    if (!hasSecondUnit(w)) {
        w.QTY_2ND.clear();
        w.RATE_2ND_UN.clear();
        const bool sameUnit = !w.UNIT_2ND.trimmed().isEmpty();
        w.RAFD_2ND_UN = sameUnit && !w.AFD_RATE.isEmpty() ? grouped(money::round(h->after)) : QString();
        return Status::success();
    }
    const Result<DueSecondUnit> due =
        dueSecondUnit(w, qty, h->conversion, h->before, h->after, !w.RATE_2ND_UN.trimmed().isEmpty(), h->rate2nd);
    if (!due)
        return due.status();
    // The grid's texts: the quantity as it shows a quotient or a product, the price as
    // typed where it stands, else to four places.
    w.QTY_2ND = secondUnitQuantity(w, qty, h->conversion);
    if (!due->typedStands)
        w.RATE_2ND_UN = fourPlacesOf(due->rate);
    w.RAFD_2ND_UN = grouped(due->after.rupees());
    return Status::success();
}

QString secondUnitRefusal(const BillLine& line, const WorkLine& units)
{
    // What the line's own figures give, the units and the way the factor counts as the
    // item names them. A line in one unit keeps no second quantity or price; where both
    // units are the same its price after discount is the line's own.
    // Every figure is compared as a whole number: the quantity in hundredths, the price
    // per second unit in ten-thousandths, the price after discount in paise.
    qint64 qty = 0, rate = 0;
    bool rateDiffers = line.rate2nd != 0;
    money::Paise after;
    if (hasSecondUnit(units)) {
        // Every price the line holds is its own figure, so a typed price per second unit
        // is one it holds (0 when none was typed).
        const Result<DueSecondUnit> due = dueSecondUnit(units, line.qty, line.conversion, line.beforeDiscount,
                                                        line.afterDiscount.rupees(), true, line.rate2nd);
        if (!due)
            return due.error();
        qty = due->qty;
        rate = due->rate;
        rateDiffers = !due->typedStands;
        after = due->after;
    } else if (!units.UNIT_2ND.trimmed().isEmpty()) {
        after = line.afterDiscount;
    }
    const bool qtyDiffers = money::paise(line.qty2nd) != qty;
    const bool afterDiffers = line.afterDiscount2nd != after;
    if (!qtyDiffers && !rateDiffers && !afterDiffers)
        return {};
    const QString unit = hasSecondUnit(units) ? units.UNIT_2ND.trimmed() : units.IST_UNIT.trimmed();
    if (qtyDiffers)
        return QStringLiteral("LINE %1: ITS QTY. IN %2 IS %3, NOT %4")
            .arg(line.row)
            .arg(unit, numtext::plainNumber(double(qty) / 100), numtext::plainNumber(line.qty2nd));
    const bool before = rateDiffers;
    return QStringLiteral("LINE %1: ITS PRICE PER %2 %3 IS %4, NOT %5")
        .arg(line.row)
        .arg(unit, before ? QStringLiteral("BEFORE DISCOUNT") : QStringLiteral("AFTER DISCOUNT"),
             before ? fourPlacesOf(rate) : grouped(after.rupees()),
             before ? fourPlaces(line.rate2nd) : grouped(line.afterDiscount2nd.rupees()));
}

money::Paise lineAmount(double qty, money::Paise rate) { return money::Paise::fromRupees(qty * rate.rupees()); }

money::Paise discountedAmount(double qty, double priceBefore, double percent)
{
    // The gross in paise first, exact for any price to the paisa, then the percent of
    // it: 1,382.20 less 7.5 % is 127,853.5 paise, a true half, never 127,853.4999.
    const double gross = double(money::paise(qty * priceBefore));
    const double cents = percent * 100.0;
    const double worked = gross * (10000.0 - std::round(cents)) / 10000.0;
    if (std::round(cents) == cents)
        return money::Paise(qint64(std::round(worked)));
    return money::Paise::fromRupees(qty * priceBefore * (100.0 - percent) / 100.0);
}

bool isDiscounted(const BillLine& l)
{
    return l.discountPercent > 0 && l.beforeDiscount > 0 && l.afterDiscount.isPositive() && l.rate == l.afterDiscount;
}

money::Paise workedAmount(const BillLine& l)
{
    return isDiscounted(l) ? discountedAmount(l.qty, l.beforeDiscount, l.discountPercent) : lineAmount(l.qty, l.rate);
}

money::Paise lineDiscount(double qty, double priceBefore, money::Paise amount)
{
    return money::Paise(money::paise(qty * priceBefore)) - amount;
}

Status amountFollows(ItemRow& r)
{
    if (r.cell[Qty].trimmed().isEmpty() && r.cell[Rate].trimmed().isEmpty())
        return Status::success();
    // The cells were read at Enter; a working figure that reads none is refused.
    const ColumnReader cells = textReaders(BillLayout::Gst).items;
    CellReading read(cells, nullptr);
    const Result<BillLine> line = lineOf(0, r, read);
    if (!line)
        return line.status();
    const BillLine& l = *line;
    const money::Paise amount = workedAmount(l);
    r.cell[Amount] = amount.isZero() ? QStringLiteral("0.00") : grouped(amount.rupees());
    WorkLine& w = r.line;
    w.PR_EX_TX_AMT = amount.isZero() ? QStringLiteral("0.00") : grouped(amount.rupees());
    // A line the price pop-up discounted keeps its discount in step with its quantity.
    if (l.discountPercent > 0 && l.beforeDiscount > 0 && l.afterDiscount.isPositive()) {
        const money::Paise off = isDiscounted(l) ? lineDiscount(l.qty, l.beforeDiscount, amount)
                                                 : lineDiscount(l.qty, l.beforeDiscount, lineAmount(l.qty, l.afterDiscount));
        w.DIS_AMT = off.isPositive() ? grouped(off.rupees()) : QStringLiteral("0");
    }
    return secondUnitFollows(w, l.qty);
}

cellreader::Typed itemColumnReads(int column)
{
    switch (column) {
    case Qty:
        return cellreader::Typed::Quantity;
    case Igst:
    case Cgst:
    case Sgst:
        return cellreader::Typed::Percent;
    default:
        return cellreader::Typed::Unsigned;
    }
}

cellreader::Typed sundryColumnReads(int column)
{
    return column == SundryAt ? cellreader::Typed::Percent : cellreader::Typed::Unsigned;
}

GridReaders textReaders(BillLayout layout)
{
    const auto itemTitle = [layout](int column) -> QString {
        switch (column) {
        case Qty:
            return QStringLiteral("QTY.");
        case Rate:
            return QStringLiteral("RATE");
        case Amount:
            return QStringLiteral("AMOUNT");
        case Igst:
            return layout == BillLayout::Vat ? QStringLiteral("TAX") : QStringLiteral("IGST");
        case Cgst:
            return QStringLiteral("CGST");
        case Sgst:
            return QStringLiteral("SGST");
        default:
            return QString();
        }
    };
    GridReaders out;
    out.items = [itemTitle](int column, const QString& text) {
        if (itemColumnReads(column) == cellreader::Typed::Percent)
            return cellreader::readFigure(text, itemTitle(column), true);
        return cellreader::read(text, itemTitle(column), itemColumnReads(column));
    };
    if (layout == BillLayout::Gst)
        out.sundries = [](int column, const QString& text) {
            return column == SundryAt ? cellreader::readFigure(text, QStringLiteral("@"), true)
                                      : cellreader::readFigure(text, QStringLiteral("AMOUNT"));
        };
    return out;
}

std::vector<BillLine> readItems(const std::vector<ItemRow>& rows, LineRule rule, CellRefusal* refusal,
                                const ColumnReader& cells)
{
    CellReading read(cells, refusal);
    std::vector<BillLine> out;
    for (int row : lineRows(rule, rows)) {
        const Result<BillLine> l = lineOf(row, rows[size_t(row - 1)], read);
        if (!l) {
            if (refusal && !refusal->refused())
                *refusal = CellRefusal{l.error(), row};
            BillLine refused;
            refused.row = row;
            out.push_back(refused);
            continue;
        }
        out.push_back(*l);
    }
    return out;
}

std::vector<BillSundry> readSundries(const std::vector<SundryRow>& rows, CellRefusal* refusal, const ColumnReader& cells)
{
    CellReading read(cells, refusal);
    std::vector<BillSundry> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        const SundryRow& r = rows[i];
        if (!r.named())
            continue;
        BillSundry s;
        s.row = int(i) + 1;
        const QString where = QStringLiteral("BILL SUNDRY %1").arg(s.row);
        s.at = read.figure(SundryAt, r.cell[SundryAt], where, 0);
        const QString& amount = r.cell[SundryAmount];
        s.amount = money::Paise::fromRupees(money::round(read.figure(SundryAmount, amount, where, 0)));
        s.typedNumber = !amount.trimmed().isEmpty() && cells(SundryAmount, amount).ok();
        s.additive = r.SUN_TYPE == QLatin1String("Additive");
        out.push_back(s);
    }
    return out;
}

std::vector<BillLine> readVatLines(const std::vector<ItemRow>& rows, LineRule rule, CellRefusal* refusal,
                                   const ColumnReader& cells)
{
    CellReading read(cells, refusal);
    std::vector<BillLine> out;
    for (int r : lineRows(rule, rows)) {
        const ItemRow& row = rows[size_t(r - 1)];
        const QString where = lineName(r);
        BillLine l;
        l.row = r;
        l.qty = read.figure(Qty, row.cell[Qty], where, r);
        l.rate = money::Paise::fromRupees(read.figure(Rate, row.cell[Rate], where, r));
        l.amount = money::Paise::fromRupees(read.figure(Amount, row.cell[Amount], where, r));
        l.igstRate = read.figure(Igst, row.cell[Igst], where, r);
        out.push_back(l);
    }
    return out;
}

BillLines readLines(const TradingBill& bill, const TradingKind& kind, const GridReaders& read)
{
    BillLines out;
    if (kind.layout == BillLayout::Vat) {
        out.items = readVatLines(bill.items, kind.lineRule, &out.refusal, read.items);
        return out;
    }
    out.items = readItems(bill.items, kind.lineRule, &out.refusal, read.items);
    out.sundries = readSundries(bill.sundries, &out.refusal, read.sundries);
    return out;
}

} // namespace trading
