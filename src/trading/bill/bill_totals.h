#pragma once

#include "trading/bill/bill_lines.h"
#include "trading/bill/line_rule.h"
#include "trading/bill/trading_bill.h"

#include <QString>
#include <array>
#include <vector>

// The totals of a trading bill, recomputed from nothing over the bill value each
// time a line or a sundry changes: the line taxes, the item subtotal, the tax summary by
// rate, the tax totals and the net total.
namespace trading {

// A bill holds up to four distinct tax rates; a 0 % rate keeps a slot of its own.
constexpr int TaxSlots = 4;
// Shown, and the save refuses the bill, when a fifth distinct rate is met.
inline const QString FifthRateText = QStringLiteral("ONLY FOUR TAX RATES IN ONE BILL");

struct TaxSlot
{
    double rate = 0;       // IGST rate on IGST bills, else the CGST rate
    double sgstRate = 0;   // CGST/SGST bills
    money::Paise taxable;  // sum of the lines' amounts before tax
    money::Paise tax;      // taxable x rate / 100, to the paisa
    money::Paise sgstTax;  // taxable x SGST rate / 100, to the paisa
    bool used = false;
};

struct ItemTotals
{
    bool igst = false;
    money::Paise itemsTotal; // the item subtotal: the AMOUNT cells of every described row
    std::array<TaxSlot, TaxSlots> rates{};
    // Distinct rates past the fourth. They count in every total, so no rate is dropped;
    // the bill shows FifthRateText and cannot be saved.
    std::vector<TaxSlot> moreRates;
    money::Paise taxableTotal;
    money::Paise firstTax; // IGST, or CGST
    money::Paise secondTax; // SGST; 0 on IGST bills
    money::Paise taxTotal;
    bool tooManyRates() const { return !moreRates.empty(); }
};

// The totals as the screen's labels show them, made from the totals alone: the item
// subtotal; the summary frame, each used slot's rate ("9+9%" on a CGST and SGST bill)
// and figures with their paise, nothing for a slot no line uses; its total row; the
// warning of a fifth rate.
struct SummaryTexts
{
    QString itemsTotal;
    // The tax columns' heads: "CGST" and "SGST", or "IGST" and none.
    QString firstTaxCaption, secondTaxCaption;
    // Per slot: the rate, the taxable amount and the two taxes.
    std::array<QString, TaxSlots> slotRate, slotTaxable, slotFirstTax, slotSecondTax;
    // The summary's total row: its caption, taxable amount, the two taxes, and taxable
    // plus tax.
    QString totalCaption, taxableTotal, firstTaxTotal, secondTaxTotal, taxedTotal;
    QString rateWarning;
};
SummaryTexts summaryTexts(const ItemTotals& totals);

// A change of a bill's lines that brings in a rate past the fourth (`changed` holds more
// of them than `now`), refused where it is typed: "<WHERE>: ONLY FOUR TAX RATES IN ONE
// BILL" ("LINE 5: ..."); empty when the change keeps the bill's rates within four.
QString addedRateRefusal(const ItemTotals& now, const ItemTotals& changed, const QString& where);

// The slot of a rate pair: the one holding it, else the first free one, else a slot
// past the fourth (marked by tooManyRates). The GST and the VAT totals share this rule.
TaxSlot& slotFor(ItemTotals& t, double rate, double sgstRate = 0);

// The shares of one tax worked out on the sum of the lines that carry it: each line's
// own figure but the last's, which takes what the others leave of `whole`, so the shares
// add up to the tax the bill holds (the bill's lines in PUR, the HSN register's column).
void lastTakesTheRest(std::vector<qint64>& shares, qint64 whole);

// The totals of the bill's lines: each line's taxes (written into it) at the rates it
// was read with, the last line of a rate taking what is left of the rate's tax, the item subtotal, the summary by rate and the tax totals. The summary
// key is the IGST rate on IGST bills, the CGST and SGST rates otherwise; a key below 0
// leaves the line out of the summary.
ItemTotals itemTotals(std::vector<BillLine>& lines, bool igst);

// What the totals worked out, written back into the screen's rows: each line's taxes
// into its working line as grouped text to the paisa (IGST_AMOUNT, or CGST_AMOUNT and
// SGST_AMOUNT), with its amount (PR_EX_TX_AMT), its cells' rates and its SERIAL cell
// (P_SL_NO), so the print shows what the totals used; each sundry amount worked out or
// holding a number grouped with two decimals into its cell.
void showWorkedLines(std::vector<ItemRow>& rows, const std::vector<BillLine>& lines, bool igst);
void showWorkedSundries(std::vector<SundryRow>& rows, const std::vector<BillSundry>& sundries);

// The totals over the rows alone: the rows of the bill's rule (by default the
// described ones) are read into lines, totalled and shown back (showWorkedLines). A
// screen works its footer out from the bill value (BillDocument::figures) instead.
ItemTotals TOTCAL(std::vector<ItemRow>& rows, const QString& taxType, LineRule rule = LineRule::Described);

struct SundryTotals
{
    money::Paise sundriesTotal; // the signed sum of the sundries
    money::Paise net;    // items + taxes + sundries
};
// The net total as the footer shows it (LBLSBNETTOT).
QString netTotalText(const SundryTotals& sums);

// The net total over the bill's sundries: a sundry whose "@" reads above 0 becomes that
// percentage of the item subtotal (written into it); an additive one adds, any other
// deducts.
SundryTotals sundryTotals(std::vector<BillSundry>& sundries, const ItemTotals& items);

// The net total over the sundry rows: every named sundry counts (one whose amount is 0
// counts 0), and every amount cell worked out or holding a number is rewritten grouped
// with two decimals (showWorkedSundries).
SundryTotals SUNCAL(std::vector<SundryRow>& rows, const ItemTotals& items);

// A sundry just picked: when its "@" cell reads above 0, its amount cell becomes that
// percentage of the item subtotal; otherwise the row is left as it was.
void PRESUNCAL(SundryRow& row, money::Paise itemsTotal);

// The grouped text of an amount (1,23,456.50); its plain number outside the grid's range.
QString grouped(double amount);

} // namespace trading
