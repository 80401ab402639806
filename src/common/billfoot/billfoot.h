#pragma once

#include "common/grid/cellread.h"
#include "core/paise.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The arithmetic of a bill's footer and of its entry grid's total, over plain values:
// the grid's cell texts, the footer boxes' texts. The screens show what these return.
namespace billfoot {

// The discount-percent box as a footer names it unless its screen calls it otherwise.
inline const QString DiscountPercentBox = QStringLiteral("DISCOUNT %");

// The grid total and the total of the taxable lines. Every line whose amount cell
// reads above 0 counts, wherever it stands: the total covers every line a bill
// stores, also lines below a line without an amount. A line is taxable when its tax
// cell reads above 0; its amount is added to `taxable` rounded to whole rupees.
struct GridTotal
{
    money::Paise gridtot; // each line's amount to the paisa
    int64_t taxable = 0;
};
// Cells are read as the grid's number texts (grouping commas passed over).
GridTotal TOTCAL(const QList<QStringList>& rows, int amountColumn, int taxColumn);

// A footer's figures, from the bill's total and what the footer holds: the discount,
// the percent of the total to the paisa (half a paisa away from 0); the amount after it
// and the net amount in whole rupees as money::billNet works them out (the extra amount
// added with 0.1, so that a fraction above 0.4 rounds up), with what the roundings
// added for ROUND OFF; the payment as the footer holds it (nothing below 0): whole
// rupees as typed, or a loaded bill's stored payment to the paisa; the dues, net less
// the payment. The screen's footer, the store and the print of a bill take its figures
// from here.
struct Figures
{
    money::Paise total;
    money::Paise discount;
    money::Paise extra;
    money::Paise afterDiscount; // whole rupees
    money::Paise net;           // whole rupees
    money::Paise rounding;      // net less (total - discount + extra)
    money::Paise paid;          // as held: typed whole rupees, a stored payment's paise
    money::Paise dues;
    bool operator==(const Figures&) const = default;
};
Figures figures(money::Paise total, double discountPercent, money::Paise extra, money::Paise paid);

// What SUNCAL reads from the footer.
struct Entry
{
    money::Paise gridtot;
    cellreader::Reading discount; // the discount-percent box, as its reader read it
    cellreader::Reading extra;    // the extra-amount box, in rupees, as its reader read it
    money::Paise payment;    // the payment kept by paycal or the account pick
    double discountPercent = 0; // the percent of the last SUNCAL, kept when the box does not convert
};

// What SUNCAL works out and what the footer shows.
struct Sums
{
    double discountPercent = 0;   // as typed, every digit
    bool discountBoxZero = false; // the discount box is to show "0"
    bool paymentBoxZero = false;  // the payment box is to show "0"
    Figures figures;              // paid: the payment taken
    // The refusal of the extra amount's box where its reader refused it: the sums hold
    // no extra then, and a save of them is refused in these words.
    QString extraRefused;
    // The figures as the footer shows them.
    QString totalText, discountText, extraText, netText, duesText;
};

// The footer's figures over its boxes: the discount percent as the box's reader reads
// it ("10%" is 10; a box empty or not above 0 is 0 and shows "0"; a text that is no
// percent keeps the percent of the last SUNCAL), the extra amount read whole, to the
// paisa (a text that is no amount adds nothing), and the payment kept.
Sums SUNCAL(const Entry& entry);

// How a footer's payment box reads. A bill's own payment is taken in whole rupees,
// against its whole-rupee net: a payment with paise is refused. A
// receipt's is read to the paisa: it posts the money it receives.
enum class PaymentIn { WholeRupees, Paise };

// A typed payment read whole (grouped digits, "1,00,000" is 100000), as the payment box's
// cell reader reads it; `text` is its PAYGROUP text (to the paisa, a payment with paise
// its grouped text with two decimals), none when it has none (the box then keeps its
// text). An empty box pays 0. A text that is no amount, a sign, a payment past what a
// bill holds, and in whole rupees a payment with paise, is refused: `refused` is set,
// the payment is 0, and the caller shows `refusal` and saves nothing; a payment is never
// clamped, rounded or its sign dropped. `payment` is whole rupees: to the paisa, the
// footer's dues take the payment to the rupee (an exact half to the even one), while
// the receipt keeps the amount typed.
struct Paid
{
    int64_t payment = 0;
    money::Paise amount; // the payment as read, to the paisa
    std::optional<QString> text;
    bool refused = false;
    QString refusal;
};
Paid paycal(const QString& typed, PaymentIn in = PaymentIn::WholeRupees);

// A whole-number payment with Indian digit groups: ".00" after amounts below one lakh
// (450.00, 45,000.00), none from one lakh to 9,99,99,999 (4,50,000); none below 0 or
// from ten crore up.
std::optional<QString> PAYGROUP(int64_t payment);

// "######.00": no grouping, two decimals, no digit before the point for a whole part of
// 0 (.50, .00), a leading minus.
QString hashesPlain(double value);

} // namespace billfoot
