#pragma once

#include "common/grid/cellread.h"
#include "core/paise.h"
#include "trading/bill/bill_lines.h"
#include "trading/bill/bill_totals.h"

#include <QString>
#include <vector>

// The figures of a trading bill, worked out by one function from its lines, its
// sundries and its charges: what the footer shows, the store writes and posts, the
// invoice prints and a reload shows again. No text stands in them; the screens and the
// prints make their labels from the figures.
namespace trading {

// How the lines are taxed: the GST pair (CGST and SGST, each line at its own rates), IGST
// alone, or the VAT slabs (each distinct rate a slab, taxed on the sum of its lines).
enum class TaxRule { Gst, Igst, VatSlabs };

// What the footer adds to the lines beside the sundries: a VAT bill's discount percent
// and CST percent, both on the item total, and its freight with its sign ("-" lowers the
// net, "+" raises it, any other sign leaves it out). A GST bill leaves them empty. The
// payment is the bill's own, whole rupees, 0 when not above 0.
struct BillCharges
{
    double discPercent = 0;
    double cstPercent = 0;
    QString freightSign = QStringLiteral("-");
    money::Paise freight{};
    money::Paise payment{};
    // The first footer box that is no number, in words naming the box and its text:
    // the store saves nothing of a bill that holds one. `refusalBox` names that box (a
    // RefusedBox), 0 for none the screen shows.
    QString refusal{};
    int refusalBox = 0;

    bool operator==(const BillCharges&) const = default;
};

// The payment box's reading, as its screen hands it down, taken into the charges: whole
// rupees, 0 for an empty box; a text its reader refused counts 0 and is the charges'
// refusal (the first kept), which the save refuses.
void readPayment(BillCharges& charges, const cellreader::Reading& payment);

// Every figure is to the paisa: the line taxes, the slots' tax, the sundries, the
// discount, the CST, the freight. Only the whole-rupee net is rounded, once, from the sum
// of those figures (a half to the even neighbour); the round-off is what that added or
// took off, which the save posts to ROUND OFF and the invoice prints, so the parts always
// add to the net. The first six members are what billRefusal checks.
struct BillFigures
{
    money::Paise gross{};   // the item subtotal
    money::Paise net{};     // to the paisa: what the bill's account is posted
    money::Paise payment{}; // the bill's own payment, whole rupees
    money::Paise dues{};    // the whole-rupee net less the payment; below 0 when paid above it
    QString party{};        // the party the dues are posted to
    bool postsParty = true; // false: the bill posts no party (the counter sale)

    ItemTotals items{};          // the tax by slot and its totals (items.itemsTotal is the gross)
    money::Paise sundryTotal{};  // the signed sum of the sundries
    double discPercent = 0;
    money::Paise discount{};     // discPercent of the gross
    double cstPercent = 0;
    money::Paise cst{};          // cstPercent of the gross
    QString freightSign = QStringLiteral("-");
    money::Paise freight{};      // as typed, 0 when not above 0
    money::Paise freightAdded{}; // + or - freight as it entered the net, 0 when left out
    money::Paise roundedNet{};   // net in whole rupees
    money::Paise roundOff{};     // roundedNet - net

    // The whole-rupee net as a count of rupees (the words, a payment proposed).
    qint64 netRupees() const { return roundedNet.count() / 100; }
};

// The slabs of lines taxed by the VAT rule: every line's amount counts in the gross; a
// line whose amount is above 0 joins the slab of its rate (0 for a rate below 0), the
// distinct rates taking the slabs in the order they first appear; each slab's tax is its
// rate on its taxable sum. A fifth distinct rate is counted and marked (tooManyRates),
// never dropped.
ItemTotals vatSlabs(const std::vector<BillLine>& lines);

// The bill's figures. The GST rules tax each line at its rates (written into the lines)
// and work the sundries out on the item subtotal (written into them); the VAT slabs tax
// the slabs. `lines.sundries` is empty on a VAT bill, the charges are empty on a GST
// bill.
BillFigures billFigures(BillLines& lines, TaxRule rule, const BillCharges& charges, const QString& party);

} // namespace trading
