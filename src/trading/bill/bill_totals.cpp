#include "trading/bill/bill_totals.h"

#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"

#include <limits>

namespace trading {

namespace {

double percentOf(double amount, double rate) { return money::round(amount * rate / 100.0); }
money::Paise percentOf(money::Paise amount, double rate)
{
    return money::Paise::fromRupees(percentOf(amount.rupees(), rate));
}

} // namespace

TaxSlot& slotFor(ItemTotals& t, double rate, double sgstRate)
{
    for (TaxSlot& s : t.rates)
        if (s.used && s.rate == rate && s.sgstRate == sgstRate)
            return s;
    for (TaxSlot& s : t.rates)
        if (!s.used) {
            s = TaxSlot{rate, sgstRate, {}, {}, {}, true};
            return s;
        }
    for (TaxSlot& s : t.moreRates)
        if (s.rate == rate && s.sgstRate == sgstRate)
            return s;
    t.moreRates.push_back(TaxSlot{rate, sgstRate, {}, {}, {}, true});
    return t.moreRates.back();
}

namespace {

// A sum of paise that stays at the largest amount rather than wrapping round; such a
// bill is refused at save for its size.
qint64 plus(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return a < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return sum;
}

money::Paise taxOn(money::Paise amount, double rate) { return money::Paise::fromRupees(amount.rupees() * rate / 100.0); }

// The line is taxed at the rates its cells show, typed or filled from the item.
void lineTaxes(BillLine& l, bool igst)
{
    l.igstTax = igst ? taxOn(l.amount, l.igstRate) : money::Paise();
    l.cgstTax = igst ? money::Paise() : taxOn(l.amount, l.cgstRate);
    l.sgstTax = igst ? money::Paise() : taxOn(l.amount, l.sgstRate);
}

void showSummary(ItemTotals& t)
{
    qint64 taxable = 0, tax1 = 0, tax2 = 0;
    const auto add = [&](TaxSlot& s) {
        s.tax = percentOf(s.taxable, s.rate);
        s.sgstTax = t.igst ? money::Paise() : percentOf(s.taxable, s.sgstRate);
        taxable += s.taxable.count();
        tax1 += s.tax.count();
        tax2 += s.sgstTax.count();
    };
    for (TaxSlot& s : t.rates)
        add(s);
    for (TaxSlot& s : t.moreRates)
        add(s);
    t.taxableTotal = money::Paise(taxable);
    t.firstTax = money::Paise(tax1);
    t.secondTax = money::Paise(tax2);
    t.taxTotal = money::Paise(tax1 + tax2);
}

} // namespace

SummaryTexts summaryTexts(const ItemTotals& t)
{
    SummaryTexts x;
    // A slot no line uses shows nothing; a used one shows its rate and its figures with
    // their paise, as the footer does (a 0 % slab too: "0+0%", 888.00, 0.00). A total
    // keeps its paise at any size (11,79,99,99,988.20).
    const auto shown = [](money::Paise p) { return numtext::indianAmount(p.rupees()); };
    for (size_t i = 0; i < size_t(TaxSlots); ++i) {
        const TaxSlot& s = t.rates[i];
        if (!s.used)
            continue;
        x.slotRate[i] = numtext::plainNumber(s.rate);
        if (!t.igst)
            x.slotRate[i] += QLatin1Char('+') + numtext::plainNumber(s.sgstRate) + QLatin1Char('%');
        x.slotTaxable[i] = shown(s.taxable);
        x.slotFirstTax[i] = shown(s.tax);
        x.slotSecondTax[i] = t.igst ? QString() : shown(s.sgstTax);
    }
    x.itemsTotal = shown(t.itemsTotal);
    x.firstTaxCaption = t.igst ? QStringLiteral("IGST") : QStringLiteral("CGST");
    x.secondTaxCaption = t.igst ? QString() : QStringLiteral("SGST");
    x.totalCaption = QStringLiteral("TOTAL");
    x.taxableTotal = shown(t.taxableTotal);
    x.firstTaxTotal = shown(t.firstTax);
    x.secondTaxTotal = t.igst ? QString() : shown(t.secondTax);
    x.taxedTotal = shown(t.taxableTotal + t.taxTotal);
    x.rateWarning = t.tooManyRates() ? FifthRateText : QString();
    return x;
}

QString addedRateRefusal(const ItemTotals& now, const ItemTotals& changed, const QString& where)
{
    if (changed.moreRates.size() <= now.moreRates.size())
        return QString();
    return where + QStringLiteral(": ") + FifthRateText;
}

QString netTotalText(const SundryTotals& s) { return numtext::indianAmount(s.net.rupees()); }

// Every amount a bill can hold is grouped the one way, whichever path wrote it.
QString grouped(double amount)
{
    if (amount >= 100000000.0 && amount < 1e15)
        return numtext::gridCellText(money::round(amount), true);
    return numtext::RT1C(amount);
}

void lastTakesTheRest(std::vector<qint64>& shares, qint64 whole)
{
    if (shares.empty())
        return;
    qint64 left = whole;
    for (size_t k = 0; k + 1 < shares.size(); ++k)
        left -= shares[k];
    shares.back() = left;
}

ItemTotals itemTotals(std::vector<BillLine>& lines, bool igst)
{
    ItemTotals t;
    t.igst = igst;
    qint64 tot = 0;
    for (BillLine& l : lines) {
        lineTaxes(l, igst);
        tot = plus(tot, l.amount.count());
        const double key = igst ? l.igstRate : l.cgstRate;
        const double sgstKey = igst ? 0 : l.sgstRate;
        if (key < 0 || sgstKey < 0)
            continue;
        TaxSlot& s = slotFor(t, key, sgstKey);
        s.taxable = money::Paise(plus(s.taxable.count(), l.amount.count()));
    }
    t.itemsTotal = money::Paise(tot);
    showSummary(t);
    // The lines of a rate share its tax: the last of them takes what the others leave of
    // the rate's tax, so the line taxes add up to the bill's.
    const auto share = [&](const TaxSlot& s) {
        std::vector<BillLine*> at;
        for (BillLine& l : lines)
            if ((igst ? l.igstRate : l.cgstRate) == s.rate && (igst ? 0 : l.sgstRate) == s.sgstRate)
                at.push_back(&l);
        const auto spread = [&](money::Paise BillLine::*tax, money::Paise whole) {
            std::vector<qint64> shares;
            for (const BillLine* l : at)
                shares.push_back((l->*tax).count());
            lastTakesTheRest(shares, whole.count());
            for (size_t k = 0; k < at.size(); ++k)
                at[k]->*tax = money::Paise(shares[k]);
        };
        spread(igst ? &BillLine::igstTax : &BillLine::cgstTax, s.tax);
        if (!igst)
            spread(&BillLine::sgstTax, s.sgstTax);
    };
    for (const TaxSlot& s : t.rates)
        if (s.used)
            share(s);
    for (const TaxSlot& s : t.moreRates)
        share(s);
    return t;
}

SundryTotals sundryTotals(std::vector<BillSundry>& sundries, const ItemTotals& items)
{
    SundryTotals s;
    qint64 sum = 0;
    for (BillSundry& r : sundries) {
        if (r.at > 0)
            r.amount = percentOf(items.itemsTotal, r.at);
        sum = plus(sum, r.additive ? r.amount.count() : -r.amount.count());
    }
    s.sundriesTotal = money::Paise(sum);
    s.net = money::Paise(plus(plus(plus(items.itemsTotal.count(), sum), items.firstTax.count()), items.secondTax.count()));
    return s;
}

void showWorkedLines(std::vector<ItemRow>& rows, const std::vector<BillLine>& lines, bool igst)
{
    const QString zero = QStringLiteral("0");
    for (const BillLine& l : lines) {
        ItemRow& row = rows[size_t(l.row - 1)];
        WorkLine& w = row.line;
        w.P_SL_NO = row.cell[Serial];
        // The line's amount is its taxable value, whether the price pop-up made it or it
        // was typed into the cell; it carries the rates it was taxed at, so the print
        // shows what the totals used.
        w.PR_EX_TX_AMT = grouped(l.amount.rupees());
        w.IGST_RATE = row.cell[Igst];
        w.CGST_RATE = row.cell[Cgst];
        w.SGST_RATE = row.cell[Sgst];
        w.IGST_AMOUNT = igst ? grouped(l.igstTax.rupees()) : zero;
        w.CGST_AMOUNT = igst ? zero : grouped(l.cgstTax.rupees());
        w.SGST_AMOUNT = igst ? zero : grouped(l.sgstTax.rupees());
    }
}

void showWorkedSundries(std::vector<SundryRow>& rows, const std::vector<BillSundry>& sundries)
{
    for (const BillSundry& r : sundries)
        if (r.shownGrouped())
            rows[size_t(r.row - 1)].cell[SundryAmount] = grouped(r.amount.rupees());
}

ItemTotals TOTCAL(std::vector<ItemRow>& rows, const QString& taxType, LineRule rule)
{
    std::vector<BillLine> lines = readItems(rows, rule);
    const ItemTotals t = itemTotals(lines, isIgst(taxType));
    showWorkedLines(rows, lines, t.igst);
    return t;
}

SundryTotals SUNCAL(std::vector<SundryRow>& rows, const ItemTotals& items)
{
    std::vector<BillSundry> sundries = readSundries(rows);
    const SundryTotals s = sundryTotals(sundries, items);
    showWorkedSundries(rows, sundries);
    return s;
}

void PRESUNCAL(SundryRow& row, money::Paise itemsTotal)
{
    // A sundry's "@" read as its cell reads it; one that is no number works nothing out
    // here, and the save refuses it.
    const double p = *cellreader::read(row.cell[SundryAt], QStringLiteral("@"), cellreader::Typed::Percent).figure();
    if (p > 0)
        row.cell[SundryAmount] = grouped(percentOf(itemsTotal, p).rupees());
}

} // namespace trading
