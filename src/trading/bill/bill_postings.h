#pragma once

#include "accounts/posting/posting.h"
#include "core/paise.h"
#include "trading/bill/bill_figures.h"
#include "trading/bill/trading_kind.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The ledger rows of a trading bill, worked out from plain values. On a purchase
// bill the purchase account is debited with the net, the payment account credited with
// the payment, the party credited with the dues (debited with what was paid above the
// net); a kind whose account is credited (a purchase return) takes every row on the
// other side. The paise between the net and those whole rupees go to ROUND OFF, so
// every bill balances.
namespace trading {

// The money of a bill as its footer leaves it.
struct BillMoney
{
    QDate date;
    qint64 billNo = 0;
    QString party;          // one blank when the bill has none
    QString partyGroup;     // the party's group in ACCOUNT
    money::Paise net;       // items, taxes and sundries
    money::Paise payment;   // PAYAMT
    QString payAccount;     // TXTPAYMOD
    QString payGroup;       // the payment account's group in ACCOUNT
    // The dues as the save worked them out (billDues); unset: worked out from the net and
    // the payment when the rows are.
    std::optional<money::Paise> dues = std::nullopt;
};

// The dues: the net in whole rupees (the one bill rounding, a half going to the even
// neighbour) less the payment; below 0 when more was paid than the net.
money::Paise billDues(money::Paise net, money::Paise payment);
// Dues as the footers and the invoices show them: Indian grouping with their paise
// (3,890.00, 149.50), as every other figure of the footer.
QString duesText(money::Paise dues);
// The payment box's text of a whole-rupee payment; empty when it has none.
QString paymentText(qint64 payment);

// What refuses a trading bill before anything of it is written (every trading bill and
// return, GST, VAT, older, and the counter sale), checked on the figures its save
// stores and posts.
inline const QString NetBelowZero = QStringLiteral("NET AMOUNT CANNOT BE LESS THAN ZERO");
inline const QString PartyNotSelected = QStringLiteral("PARTY IS NOT SELECTED");
inline const QString AmountTooLarge = QStringLiteral("THE AMOUNT IS TOO LARGE FOR ONE BILL");
inline const QString NetIsZero = QStringLiteral("NET AMOUNT CANNOT BE ZERO");
inline const QString PaymentAboveNet = QStringLiteral("PAYMENT CANNOT BE MORE THAN THE NET AMOUNT");
// The message refusing the bill, empty when it may be saved: a figure past the largest
// amount (money::MaxAmount), a net below zero, a net of zero (its account would be
// posted a row of nothing), a payment above the net (the ledger would owe the party
// what no document says), dues with no party to carry them.
QString billRefusal(const BillFigures& f);
// The refusal of a payment above 0 that is more than the bill's whole-rupee net, its
// `dues` (that net less the payment) below 0; empty for a payment the bill takes (a bill
// whose net is below 0 is refused for its net). The payment box refuses by it
// whichever key leaves the box, the dues show no figure while it refuses, and billRefusal
// refuses the bill by it.
QString paymentRefusal(money::Paise payment, money::Paise dues);
// Whether dues may stand on a bill's party, by the party's group: a party that is itself
// a cash or bank account ("Cash in Hands", "Bank Accounts") holds the money, so the bill
// or return is paid (refunded) in full from it and no dues are posted to it; any other
// party, or a name the year has no account of, may owe or be owed them.
enum class PartyDues { MayStand, PaidInFull };
PartyDues partyDues(const QString& partyGroup);
// The refusal of a payment that leaves dues on a party paid in full, naming the party and
// the whole-rupee net the payment must be; empty for any payment the rule takes. The
// payment box refuses by it at Enter, and the store for every trading bill and return.
QString paidInFullRefusal(PartyDues rule, const QString& party, money::Paise payment, money::Paise dues);
// The message refusing a bill line whose quantity, rate or amount is below 0, that has an
// amount but no quantity (its stock would not move), no quantity at all, one past two
// decimals or past the largest amount, or an amount that is not the quantity at the rate
// at any rate, 0 included (lineAmount: a rate with no amount would take stock nobody
// paid for, an amount with no rate money nobody priced), or for a discounted line not its
// price before discount less the discount (workedAmount), empty for any other: the one
// line check of every store (docguard::lineRefusal). The store judges every line it is
// handed by this, whoever read its cells.
struct BillLine;
QString lineRefusal(const BillLine& line);
// The message refusing a line whose tax rate (IGST, CGST, SGST) or price discount is no
// percent from 0 to 100, by the bound every percent box reads with; empty for one that is.
QString taxRateRefusal(const BillLine& l);
// The message refusing a quantity and rate whose line (`row`, from 1) would come to
// more than a bill may hold, empty when it fits; checked where either is typed.
QString lineAmountRefusal(int row, double qty, double rate);

// The bill's rows in posting order: the kind's account, payment (when above 0), party
// (when the dues are not 0), ROUND OFF (when the whole rupees differ from the net).
QList<accounts::Posting> tradingPostings(const TradingKind& kind, const BillMoney& m);

} // namespace trading
