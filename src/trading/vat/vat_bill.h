#pragma once

#include "core/result.h"

#include "common/grid/cellread.h"

#include "common/form/keys/callertag.h"
#include "core/paise.h"
#include "trading/bill/bill_figures.h"
#include "trading/bill/bill_lines.h"
#include "trading/bill/bill_totals.h"
#include "trading/bill/screen_kind.h"
#include "trading/bill/trading_bill.h"
#include "trading/bill/trading_kind.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <vector>

// The VAT bills (purchase, sale return, purchase return) over the trading bill value:
// which tables, accounts and texts a kind of VAT bill uses (its store kind, in the VAT
// layout), the VAT grid's columns on the trading bill's rows, the footer's boxes read
// into the bill's charges and the footer's texts. One VAT bill screen is configured by a
// VatKind; nothing here knows a widget.
namespace trading {

// How F7 moves the lines below up (vatROWDEL).
enum class VatRowDelete { Texts, AllCellsPlain };

// REPRINT on a VAT screen with no bill saved or loaded.
inline const QString NoBillToPrint = QStringLiteral("NO BILL HAS BEEN SAVED OR LOADED TO PRINT");

// A kind of VAT bill: what every trading bill screen is told (its name, caption, store
// in the VAT layout, words and invoice title), and what the VAT screen's own parts use.
struct VatKind : ScreenKind
{
    // The caption of the footer's reference box: the party's bill, or the cheque.
    QString referenceCaption = QStringLiteral("PARTY BILL NO");
    // The quantity an item picked by its code starts with (by its name: 0).
    double codeQuantity = 0;
    VatRowDelete rowDelete = VatRowDelete::AllCellsPlain;
    // Whether the footer shows "PRESS F7 TO DELETE ITEMS" (the sale return hides it).
    bool showsDeleteHint = true;
    // An item not found: on the first Enter of a bill in an empty item cell, and on
    // Enter in the item list.
    QString firstNotFound = QStringLiteral("OTHER CHARGES NOT FOUND HEAR");
    QString listNotFound = QStringLiteral("ITEM NOT FOUND");
};

const VatKind& vatPurchase();
const VatKind& vatSaleReturn();
const VatKind& vatPurchaseReturn();

// The VAT grid's columns (the row number is the grid's own). Every VAT kind shows the
// same six; each stands on a cell of the trading bill's item row (VatLayout): the VAT
// rate on the IGST cell, the one rate a VAT line has, and the unit and the CGST and
// SGST cells stay empty.
enum VatColumn { VDesc = 0, VQty = 1, VRate = 2, VAmount = 3, VTax = 4, VSerial = 5 };
constexpr int VatColumns = 6;
constexpr int VatRows = ItemRows;
inline constexpr std::array<ItemColumn, VatColumns> VatLayout{Description, Qty, Rate, Amount, Igst, Serial};
// The cell of an item row a VAT grid column shows.
inline QString& vatCell(ItemRow& row, int column) { return row.cell[size_t(VatLayout[size_t(column)])]; }
inline const QString& vatCell(const ItemRow& row, int column) { return row.cell[size_t(VatLayout[size_t(column)])]; }

// The grid's rows (VatColumns texts each, a short row empty past its end) as the bill's
// item rows, always VatRows of them; and one row back as the grid shows it.
ItemRow vatItemRow(const QStringList& gridRow);
std::vector<ItemRow> vatItems(const QList<QStringList>& gridRows);
QStringList vatGridRow(const ItemRow& row);

// The rows a VAT bill stores, totals and prints: every row whose amount or rate reads
// above 0, wherever it stands in the grid (an emptied description is stored as " ").
constexpr LineRule VatLineRule = LineRule::PricedOrTaxed;

// What the footer's boxes hold: each number box as its reader read it, as the screen
// hands it down (its figure, or its refusal naming the text as typed).
struct VatEntry
{
    cellreader::Reading disc;    // TXTDISP, percent ("DISC %")
    cellreader::Reading cst;     // TXTTXP, the CST percent ("VAT %")
    QString freightSign;         // TXTFRPM
    cellreader::Reading freight; // TXTFREIGHT ("FREIGHT")
    qint64 payment = 0;  // PAYAMT, kept by paycal or the account pick
    double lastDisc = 0; // the percent of the last SUNCAL, kept when the box does not convert
    QString lastSign = QStringLiteral("-"); // the sign of the last SUNCAL, kept for a sign refused

    bool operator==(const VatEntry&) const = default;
};

// The footer's boxes read once into the bill's charges: what the footer, the save and
// the print work from; no text of them is kept. Each box as its reader read it (an
// empty box 0); a box it refused ("5x") is named in the charges' refusal, which the
// save refuses, while the footer keeps the discount last worked out and counts a
// refused CST or freight 0; an empty sign is "-", a sign other than "+" or "-" is
// refused and the sign last worked out kept; a payment not above 0 is 0.
BillCharges readVatCharges(const VatEntry& entry);

// The refusal of a freight sign that is neither "+" nor "-" (an empty box is "-"), in
// words naming the text; empty when the sign is taken.
QString freightSignRefusal(const QString& sign);

// The footer's figures as its labels and the invoice show them, made from the figures
// alone: the VAT and CST lines, the total, discount, CST, net, round-off and dues, each
// with its paise; nothing beside a CST box left empty.
struct VatFooterTexts
{
    QString VatText, CstText;
    QString lbltot, LBLDISAMT, LBLSVAMT, LBLNETAMT, TXTDUES, LBLROUND;
};
VatFooterTexts vatFooterTexts(const BillFigures& figures);

// The VAT line of the invoice: "Vat on Rs." with the first slab always, then each other
// slab in use (a 0 % slab too), amounts with their paise (Vat on Rs.234.50 @5 % Rs.11.73
// on Rs. 1382.68 @18 % Rs.248.88), and a slab past the fourth after them.
QString vatText(const ItemTotals& slabs);

// A round-off as the footer and the invoice show it: its sign and paise ("+0.07",
// "-0.32", "0.00").
QString roundOffText(money::Paise roundOff);

// The texts the grid's editor writes back into a cell, each reading back to the value
// it shows: a quantity keeps its fraction (2.5), a rate and an amount keep their paise
// (1,234.56), grouped in the Indian way.
QString vatQtyText(double qty);
QString vatMoneyText(double amount);
// Enter on a quantity or a rate: the row's quantity, rate and amount cells rewritten,
// the amount the line's quantity at its rate (lineAmount); a cell the program wrote that
// reads no figure is refused, the program's own fault.
[[nodiscard]] Status vatPriceRow(ItemRow& row);
// The row an item pick fills: name, quantity, rate (its price, paise kept), the amount
// quantity x rate, its tax; the serial cell is left as it was.
[[nodiscard]] Status vatFillItem(ItemRow& row, const QString& name, double qty, double price, double tax);

// F7 on the grid row `row` (from 0): the line removed, the lines below it up to the
// first without a description moving up. The purchase moves the texts of description
// to tax (serial cells stay where they are); the returns move all six cells, quantity,
// rate and amount as plain numbers; a moved cell that reads no figure moves nothing and
// is refused, the program's own fault.
[[nodiscard]] Status vatROWDEL(std::vector<ItemRow>& rows, int row, VatRowDelete how = VatRowDelete::Texts);

} // namespace trading
