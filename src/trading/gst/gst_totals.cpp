/*
 * Works out a GST bill's figures from the text in its rows. TOTCAL comes first: it taxes each
 * line, gathers the lines into slabs by rate pair and fills the summary labels. SUNCAL then needs
 * TOTCAL's result, since percentage sundries and the net are built on the item total and the slab
 * taxes. Both write back into the rows they are given, so the rows and the totals have to be kept
 * together. Amounts are doubles in rupees, but sums over rows and slabs are mostly run in whole
 * paise.
 */
#include "trading/gst/gst_totals.h"

#include "core/money.h"
#include "core/numtext.h"

namespace trading {

namespace {

double percentOf(double amount, double rate) { return money::round(amount * rate / 100.0); }

} // namespace

// Finds the slab of a rate pair or opens one: first a match among the fixed slots, then the first
// unused slot, then the overflow list. Slabs therefore stand in the order their rates first
// appear. Rates are compared exactly. A reference into moreRates lasts only until the next
// push_back, so use it before calling again.
TaxSlot& slotFor(ItemTotals& t, double rate, double sgstRate)
{
    for (TaxSlot& s : t.rates)
        if (s.used && s.rate == rate && s.sgstRate == sgstRate)
            return s;
    for (TaxSlot& s : t.rates)
        if (!s.used) {
            s = TaxSlot{rate, sgstRate, 0, 0, 0, true};
            return s;
        }
    for (TaxSlot& s : t.moreRates)
        if (s.rate == rate && s.sgstRate == sgstRate)
            return s;
    t.moreRates.push_back(TaxSlot{rate, sgstRate, 0, 0, 0, true});
    return t.moreRates.back();
}

namespace {

void lineTaxes(ItemRow& row, double amount, bool igst)
{
    WorkLine& l = row.line;
    // The line is taxed at the rates its cells show, typed or filled from the item, and
    // carries them, so the save stores what the totals used.
    l.IGST_RATE = row.cell[Igst];
    l.CGST_RATE = row.cell[Cgst];
    l.SGST_RATE = row.cell[Sgst];
    const auto tax = [amount](const QString& rate) { return grouped(percentOf(amount, numtext::val(rate))); };
    const QString zero = QStringLiteral("0");
    // The side that does not apply gets a "0" amount, though its rate stays on the line.
    l.IGST_AMOUNT = igst ? tax(l.IGST_RATE) : zero;
    l.CGST_AMOUNT = igst ? zero : tax(l.CGST_RATE);
    l.SGST_AMOUNT = igst ? zero : tax(l.SGST_RATE);
}

// Each slab is taxed on its summed taxable value, not by adding up the line taxes, so the two can
// differ by rounding.
void showSummary(ItemTotals& t)
{
    qint64 taxable = 0, tax1 = 0, tax2 = 0;
    const auto add = [&](TaxSlot& s) {
        s.tax = percentOf(s.taxable, s.rate);
        s.sgstTax = t.igst ? 0 : percentOf(s.taxable, s.sgstRate);
        taxable += money::paise(s.taxable);
        tax1 += money::paise(s.tax);
        tax2 += money::paise(s.sgstTax);
    };
    for (int i = 0; i < TaxSlots; ++i) {
        TaxSlot& s = t.rates[size_t(i)];
        add(s);
        t.LBLTXP[size_t(i)] = numtext::plainNumber(s.rate);
        if (!t.igst)
            t.LBLTXP[size_t(i)] += QLatin1Char('+') + numtext::plainNumber(s.sgstRate) + QLatin1Char('%');
        t.LBLTX_ON[size_t(i)] = numtext::pointPattern(s.taxable);
        t.LBLTX_AMT[size_t(i)] = numtext::pointPattern(s.tax);
        t.LBLTXX_AMT[size_t(i)] = t.igst ? QString() : numtext::pointPattern(s.sgstTax);
    }
    // Slabs past the fixed slots have no labels but still count in the totals.
    for (TaxSlot& s : t.moreRates)
        add(s);
    t.taxableTotal = double(taxable) / 100.0;
    t.TOT1_TX = double(tax1) / 100.0;
    t.TOT2_TX = double(tax2) / 100.0;
    t.TOT_TX = double(tax1 + tax2) / 100.0;
    t.Label6 = t.igst ? QStringLiteral("IGST") : QStringLiteral("CGST");
    t.Label4_1 = t.igst ? QString() : QStringLiteral("SGST");
    t.LBL_TOT_TX_CP = QStringLiteral("TOTAL");
    t.LBL_TOT_ON_CP = numtext::pointPattern(t.taxableTotal);
    t.LBL_TOT_TX_AMT1_CP = numtext::pointPattern(t.TOT1_TX);
    t.LBL_TOT_TX_AMT2_CP = t.igst ? QString() : numtext::pointPattern(t.TOT2_TX);
    t.LBLTOT = numtext::pointPattern(double(taxable + tax1 + tax2) / 100.0);
    t.rateWarning = t.tooManyRates() ? FifthRateText : QString();
}

} // namespace

QString grouped(double amount) { return numtext::RT1C(amount); }

// A cell that does not read as one number falls back to cellValue.
double cellAmount(const QString& cell)
{
    if (const auto whole = numtext::number(cell))
        return money::round(*whole);
    return money::round(numtext::cellValue(cell));
}

ItemTotals TOTCAL(std::vector<ItemRow>& rows, const QString& taxType, LineRule rule)
{
    ItemTotals t;
    t.igst = isIgst(taxType);
    qint64 tot = 0;
    for (ItemRow& row : rows) {
        if (!isLine(rule, row))
            continue;
        row.line.P_SL_NO = row.cell[Serial];
        // The line's amount is its taxable value, whether the price pop-up made it or it
        // was typed into the cell.
        const double amount = cellAmount(row.cell[Amount]);
        const double taxable = amount;
        row.line.PR_EX_TX_AMT = grouped(amount);
        lineTaxes(row, amount, t.igst);
        tot += money::paise(amount);
        const double key = numtext::val(row.cell[t.igst ? Igst : Cgst]);
        const double sgstKey = t.igst ? 0 : numtext::val(row.cell[Sgst]);
        // A negative rate opens no slab, but the line's amount is already in tot.
        if (key < 0 || sgstKey < 0)
            continue;
        TaxSlot& s = slotFor(t, key, sgstKey);
        s.taxable = money::round(s.taxable + taxable);
    }
    t.TOT = double(tot) / 100.0;
    t.LBLSBTOT = grouped(t.TOT);
    showSummary(t);
    return t;
}

SundryTotals SUNCAL(std::vector<SundryRow>& rows, const ItemTotals& items)
{
    SundryTotals s;
    qint64 sum = 0;
    for (SundryRow& row : rows) {
        if (!row.named())
            continue;
        // This must run before the cell is read, because it may replace the amount. A typed amount
        // is then regrouped, and text that is no number is left alone.
        PRESUNCAL(row, items.TOT);
        if (const auto typed = numtext::number(row.cell[SundryAmount]))
            row.cell[SundryAmount] = grouped(*typed);
        const qint64 a = money::paise(cellAmount(row.cell[SundryAmount]));
        // Any type other than "Additive" is subtracted.
        sum += row.SUN_TYPE == QLatin1String("Additive") ? a : -a;
    }
    s.SNDNETTOT = double(sum) / 100.0;
    // With items of 1000, sundries of +50 and -20 and taxes of 90 and 90, the net is 1210.
    s.NETTOT = double(money::paise(items.TOT) + sum + money::paise(items.TOT1_TX) + money::paise(items.TOT2_TX)) / 100.0;
    s.PTNETTOT = grouped(s.NETTOT);
    return s;
}

// A positive SundryAt is a percentage of the item total before tax and overwrites the amount: 5 on
// 1000 gives 50. Zero or less keeps what was typed.
void PRESUNCAL(SundryRow& row, double TOT)
{
    const double p = numtext::val(row.cell[SundryAt]);
    if (p > 0)
        row.cell[SundryAmount] = grouped(percentOf(TOT, p));
}

} // namespace trading
