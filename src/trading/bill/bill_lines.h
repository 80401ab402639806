#pragma once

#include "common/grid/cellread.h"
#include "core/paise.h"
#include "core/result.h"
#include "trading/bill/line_rule.h"
#include "trading/bill/trading_bill.h"
#include "trading/bill/trading_kind.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

// A trading bill's lines and sundries as numbers, read once from the screen's cells by
// their columns' own readers (a load builds them from the stored numbers): money in
// paise, quantities, typed prices, percents and factors as the numbers typed. A cell
// that is no number ("12x") is refused in words that name its line, its column and its
// text, never read by the digits it begins with. The totals, the footer and the save
// work from these, handed on as they are; the texts stay in the bill for the rows'
// descriptions and the print.
namespace trading {

struct BillLine
{
    int row = 0;       // the item grid's row, from 1
    double qty = 0;      // QTY when it reads above 0, else 0
    money::Paise rate;   // RATE as its cell reads it: to the paisa, never below 0
    money::Paise amount; // AMOUNT likewise: the line's taxable value
    // The rate cells as read, a "%" after the figure allowed ("5%" is 5). The summary key is the
    // IGST rate on IGST bills, the CGST and SGST rates otherwise; a key below 0 keeps the
    // line out of the summary; the store refuses a rate below 0 or above 100.
    double igstRate = 0, cgstRate = 0, sgstRate = 0;
    // What the price and unit pop-ups left in the working line (0 for an empty text). The
    // prices the clerk typed, before discount and per second unit, keep every digit they
    // were stored with (a price per gram may run past the paisa); what the pop-ups worked
    // out from them, the rates after discount and before tax, the discount and the tax,
    // is money to the paisa.
    double beforeDiscount = 0, discountPercent = 0, conversion = 0, qty2nd = 0, rate2nd = 0;
    money::Paise afterDiscount, discountAmount, taxAmount, priceExTax, afterDiscount2nd;
    // The line's taxes, worked out by the totals (itemTotals).
    money::Paise igstTax, cgstTax, sgstTax;
    bool operator==(const BillLine&) const = default;
};

struct BillSundry
{
    int row = 0;      // the sundry grid's row, from 1
    double at = 0;    // the "@" cell: above 0, the sundry is that percent of the item subtotal
    // The amount cell to the paisa, with its sign; the totals replace it when `at` is
    // above 0.
    money::Paise amount;
    bool typedNumber = false; // the amount cell holds a number
    bool additive = false;    // its type is exactly "Additive"; any other deducts
    // The amount cell is rewritten, grouped with two decimals, when it was worked out or
    // typed as a number; any other text stands as typed.
    bool shownGrouped() const { return at > 0 || typedNumber; }
    bool operator==(const BillSundry&) const = default;
};

// The first cell the reader refused: its words, and its item line (from 1; 0 for a
// sundry). The refused cell counts 0 in the figures; the store saves nothing of a bill
// that holds one.
// The reason (Status::reason) of a save refused for a footer box, not a line: the screen
// puts the keyboard in that box. A net below 0 names the box whose figure took it there.
enum RefusedBox {
    RefusedPartyBillDate = 2001,
    RefusedDiscount = 2002,
    RefusedCst = 2003,
    RefusedFreight = 2004,
    RefusedNetBelowZero = 2005,
};

struct CellRefusal
{
    QString text;
    int row = 0;
    int box = 0; // a RefusedBox, for a refusal of no line
    bool refused() const { return !text.isEmpty(); }
    bool operator==(const CellRefusal&) const = default;
};

struct BillLines
{
    std::vector<BillLine> items;      // the rows the bill's rule counts, in grid order
    std::vector<BillSundry> sundries; // the named sundries, in grid order
    CellRefusal refusal;              // the first cell of them that is no number
    bool operator==(const BillLines&) const = default;
};

// A line's amount: its quantity at its rate, to the paisa (a half paisa away from 0).
// The rate is the line's own, after its discount and before tax, so the quantity, the
// rate and the amount a grid shows always multiply out; the stores refuse a line whose
// amount is not this.
money::Paise lineAmount(double qty, money::Paise rate);
// A discounted line's amount: its quantity at the price before the discount, less the
// discount percent, worked on the amount and taken to the paisa once (a half paisa away
// from 0). The price after the discount is never rounded before it is multiplied:
// 10,000 at 2.35 less 3.33 % is 22,717.45, where 10,000 x 2.27 would give 22,700.00.
money::Paise discountedAmount(double qty, double priceBefore, double percent);
// True when the line's amount is worked from its price before discount and its discount
// (discountedAmount): the price pop-up discounted it and its rate is the price after the
// discount. A tax-inclusive line, whose rate is the price after discount with the tax
// taken out, and a line with no discount are worked at quantity x rate (lineAmount).
bool isDiscounted(const BillLine& line);
// The amount the line must hold, by whichever of the two rules it falls under: the
// screen, a QTY edit and the store's check all work it here.
money::Paise workedAmount(const BillLine& line);
// A line's discount: its quantity at the price before the discount, to the paisa, less
// the line's amount, so the discount and the line after it add up to the line's gross
// to the paisa (4 x 345.55 less 7.5 % is 1,382.20 - 1,278.54 = 103.66).
money::Paise lineDiscount(double qty, double priceBefore, money::Paise amount);
// The row's AMOUNT cell (and its working line's amount and discount) worked out again
// from its QTY and RATE cells, after either changed, and its second-unit figures with
// them (secondUnitFollows); a row with neither is left alone. A working figure that
// reads none is refused, the program's own fault.
[[nodiscard]] Status amountFollows(ItemRow& row);

// A line's second unit. The item has one when it names one that differs from the first
// (compared as stored); the factor then counts second units per first unit when CNVF_TY
// is the trimmed second unit, "/" and the trimmed first unit, else first units per
// second unit.
bool hasSecondUnit(const WorkLine& line);
bool countsSecondPerFirst(const WorkLine& line);
// A quotient as "#.##", with a 0 before the point below 1 ("0.5", "12.").
QString quotientText(double value);
// `qty` of the first unit in the second, at `factor`: "#.##" for a quotient.
QString secondUnitQuantity(const WorkLine& line, double qty, double factor);
// The first-unit quantity that `secondQty` of the second unit is at `factor`; none when
// the factor is not above 0.
std::optional<double> firstUnitQuantity(const WorkLine& line, double factor, double secondQty);
// A price per second unit as the price per first unit, to the paisa, and back (every
// digit the conversion gives up to four places, a price per gram running past the paisa).
double firstUnitPrice(const WorkLine& line, double factor, double secondPrice);
double secondUnitPrice(const WorkLine& line, double factor, double firstPrice);

// The second-unit figures worked out again from the line at quantity `qty`: its
// quantity, its price before discount (a price typed per second unit that gives the
// line's price stays as typed) and its price after discount, to the paisa. A line of one
// unit keeps no second quantity or price; where both units are the same its price after
// discount is the line's own. Every edit of a line's quantity or price runs this. A
// figure of the working line that reads none is refused, the program's own fault.
[[nodiscard]] Status secondUnitFollows(WorkLine& line, double qty);
// The refusal of a line whose second-unit figures are not what secondUnitFollows gives
// from its quantity, prices and factor, or empty; `units` names the line's units and the
// way its factor counts (the working line's unit texts), and no figure is read from it.
QString secondUnitRefusal(const BillLine& line, const WorkLine& units);

// How a bill's grids read a figure cell: `column` is an ItemColumn or a SundryColumn,
// `text` what the cell holds (or, for an edit weighed before it is written, would
// hold). The reading is the column's own reader's: its figure, or its refusal naming the
// column as the grid heads it.
using ColumnReader = std::function<cellreader::Reading(int column, const QString& text)>;
struct GridReaders
{
    ColumnReader items;
    ColumnReader sundries; // none on a layout that keeps no sundries
};

// What each figure column of the bill's grids holds: the quantity (never 0), the rate
// and the amounts (no sign, to the paisa), the tax rates and a sundry's "@" (percents).
// The GST and VAT grids declare their columns by these.
cellreader::Typed itemColumnReads(int column);
cellreader::Typed sundryColumnReads(int column);
// The rows' texts read as the layouts keep them, for a bill no grid holds (the sundries a
// stored bill keeps as texts, a bill a program or a bench builds): the quantity, rate
// and amount as their grid columns read them, the tax rates and the sundries' cells
// with their sign and every digit, a "%" after a percent allowed.
GridReaders textReaders(BillLayout layout);

// The numbers of the bill's lines (the rows of `rule`) and named sundries, each cell
// read once by `read`; `refusal`, when given, receives the first cell refused.
std::vector<BillLine> readItems(const std::vector<ItemRow>& rows, LineRule rule, CellRefusal* refusal = nullptr,
                                const ColumnReader& read = textReaders(BillLayout::Gst).items);
std::vector<BillSundry> readSundries(const std::vector<SundryRow>& rows, CellRefusal* refusal = nullptr,
                                     const ColumnReader& read = textReaders(BillLayout::Gst).sundries);

// The rows of `rule` read by the VAT layout's rule: a line's quantity, rate and amount
// as their cells read them (a figure a cell would refuse is refused); its VAT rate
// (igstRate) is the rate cell as read ("5%" is 5): the slab it joins (vatSlabs) and the
// TAX it is stored with.
std::vector<BillLine> readVatLines(const std::vector<ItemRow>& rows, LineRule rule = LineRule::PricedOrTaxed,
                                   CellRefusal* refusal = nullptr,
                                   const ColumnReader& read = textReaders(BillLayout::Vat).items);

// The bill's lines by its kind, each cell read once by its grid's reader: its rule's
// rows read by its layout's rule, and the named sundries where the layout keeps them.
// This is how a screen hands its grids to the bill value; the store takes the lines as
// they are handed.
BillLines readLines(const TradingBill& bill, const TradingKind& kind, const GridReaders& read);

} // namespace trading
