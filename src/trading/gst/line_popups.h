#pragma once

#include "core/result.h"
#include "trading/bill/bill_lines.h"
#include "trading/bill/trading_bill.h"

#include <QString>
#include <optional>

// The arithmetic of the two line pop-ups of the trading bills, "ITEM PRICE & DISCOUNT"
// (FRMDIS) and "QTY. IN ALTERNATE UNIT" (FRMCNV), over the working line of the row that
// opened them. Each bill screen hands its own line; nothing here finds a form. A box
// text that reads no figure, or a figure of the working line that reads none (the
// program's own fault), is refused in words and changes nothing.
namespace trading {

// The line's quantity in its second unit at `factor`, as FRMCNV proposes it.
Result<QString> secondUnitQuantity(const WorkLine& line, double factor);

// A count typed in FRMCNV's second-unit box at the factor typed there: the line's
// quantity in its first unit that it gives (the line's own when the count is its
// quantity in that unit, or the box is empty), or the refusal of a count that gives no
// quantity the grid holds (none, or more than two decimals of the first unit).
struct SecondUnitCount
{
    double qty = 0;
    QString refusal;
};
SecondUnitCount quantityOfSecondUnit(const WorkLine& line, double lineQty, const QString& factorText,
                                     const QString& altQtyText);

// FRMCNV's caption of the line's quantity in its first unit ("Qty. in STRIP = 40.00"),
// which follows a count typed in either unit.
QString firstUnitCaption(const WorkLine& line, const QString& qty);

// What datart puts into the pop-up of a line: FRMCNV when it has a second unit, else
// FRMDIS.
struct PopupFill
{
    bool FLAGCNV = false;
    // FRMDIS
    QString priceCaption, TXTPRICE, TXTDIS;
    // FRMCNV
    QString TXTCNVF, LBL1, LBL2, LBL3, LBL4, TXTAQTY, TXTAPR;
};
Result<PopupFill> datart(const WorkLine& line);

// Enter in FRMDIS's discount box: the price and discount as typed go into the line, and
// the discount amount, the rates after discount and the rate and amount before tax are
// worked out to the paisa. Tax-inclusive classes ("SGST-TAXINCL.", "IGST-TAXINCL.")
// take the tax out of the price. Returns the RATE and AMOUNT cell texts; `zeroRate` is
// what the RATE cell shows when the rate is not above 0 ("0.00" on the purchase bill).
struct PricedCells
{
    QString rate, amount;
};
Result<PricedCells> priceDiscount(WorkLine& line, const QString& priceText, const QString& discountText,
                                  const QString& taxType, const QString& zeroRate);

// The price a rate before tax comes from, to the paisa: on a tax-inclusive class the
// rate with the line's tax put back (priceDiscount takes it out again to the same rate),
// on any other the rate itself. A rate typed into RATE keeps it as the line's price, so
// the pop-up proposes what gives that rate again.
Result<double> priceOfRate(const WorkLine& line, double rate, const QString& taxType);

// Enter in FRMCNV's price box: the factor, the second-unit quantity and price go into the line, and
// FRMDIS is prepared with the price per first unit (the converted price to the paisa, else the
// line's rate after discount when above 0, else its rate before discount). `caption`
// is set only when a converted price was worked out.
struct Converted
{
    QString TXTPRICE, TXTDIS;
    std::optional<QString> caption;
};
Result<Converted> convertUnits(WorkLine& line, const QString& factorText, const QString& altQtyText,
                               const QString& altPriceText);

} // namespace trading
