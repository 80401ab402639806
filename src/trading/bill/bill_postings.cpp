#include "trading/bill/bill_postings.h"

#include "common/billfoot/billfoot.h"
#include "common/document/docguard.h"
#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"
#include "trading/bill/bill_lines.h"
#include "trading/bill/bill_totals.h"

#include <algorithm>
#include <utility>

namespace trading {

money::Paise billDues(money::Paise net, money::Paise payment)
{
    // The bill's one whole-rupee rounding of its net, less the payment.
    return money::billNet(net, money::Paise(), money::Paise()).net - payment;
}

QString duesText(money::Paise dues) { return numtext::moneyText(dues); }

QString paymentText(qint64 payment) { return billfoot::PAYGROUP(payment).value_or(QString()); }

QString billRefusal(const BillFigures& f)
{
    for (money::Paise figure : {f.gross, f.net, f.payment, f.dues})
        if (!figure.fits())
            return AmountTooLarge;
    // A bill takes its own payment in whole rupees, never below 0: the payment box's
    // reader refuses either, and so does the store, whoever handed the figure in.
    // So are the footer's charges: no box takes a freight or a percent below 0.
    if (f.freight.isNegative())
        return money::belowZeroRefusal(QStringLiteral("FREIGHT"), money::plainText(f.freight));
    if (const QString outside = cellreader::percentRefusal(f.discPercent, QStringLiteral("DISC %"),
                                                           numtext::plainNumber(f.discPercent), cellreader::Share::Discount);
        !outside.isEmpty())
        return outside;
    if (const QString outside = cellreader::percentRefusal(f.cstPercent, QStringLiteral("VAT %"),
                                                           numtext::plainNumber(f.cstPercent));
        !outside.isEmpty())
        return outside;
    if (f.payment.isNegative())
        return money::belowZeroRefusal(QStringLiteral("PAYMENT"), money::plainText(f.payment));
    if (money::hasPaise(f.payment.rupees()))
        return money::wholeRupeesRefusal(QStringLiteral("PAYMENT"), money::plainText(f.payment));
    if (f.net.isNegative())
        return NetBelowZero;
    if (f.net.isZero())
        return NetIsZero;
    if (const QString above = paymentRefusal(f.payment, f.dues); !above.isEmpty())
        return above;
    if (f.postsParty && !f.dues.isZero() && f.party.trimmed().isEmpty())
        return PartyNotSelected;
    return QString();
}

QString paymentRefusal(money::Paise payment, money::Paise dues)
{
    return payment.isPositive() && dues.isNegative() ? PaymentAboveNet : QString();
}

PartyDues partyDues(const QString& partyGroup)
{
    const QString g = partyGroup.trimmed();
    const bool money = g.compare(QLatin1String("Cash in Hands"), Qt::CaseInsensitive) == 0
                       || g.compare(QLatin1String("Bank Accounts"), Qt::CaseInsensitive) == 0;
    return money ? PartyDues::PaidInFull : PartyDues::MayStand;
}

QString paidInFullRefusal(PartyDues rule, const QString& party, money::Paise payment, money::Paise dues)
{
    if (rule != PartyDues::PaidInFull || dues.isZero())
        return QString();
    return QStringLiteral("\"%1\" IS A CASH OR BANK ACCOUNT: THE BILL IS PAID IN FULL, SO THE PAYMENT MUST BE "
                          "THE NET AMOUNT %2, WITH NO DUES")
        .arg(party.trimmed(), numtext::moneyText(payment + dues));
}

QString lineRefusal(const BillLine& l)
{
    // A store is handed the figures, not the cells: a figure below 0, a quantity past two
    // decimals and an amount that is not the worked one (quantity x rate, at a rate of 0
    // too, or for a discounted line its price before discount less the discount) are
    // refused here as the cells' readers refuse them, by the one line check of every store.
    const int row = l.row;
    const double qty = l.qty;
    const money::Paise rate = l.rate, amount = l.amount;
    const QString where = QStringLiteral("LINE %1").arg(row);
    if (!(qty < 0) && !amount.isZero() && !(qty > 0) && !rate.isNegative() && !amount.isNegative())
        return QStringLiteral("LINE %1 HAS AN AMOUNT BUT NO QUANTITY").arg(row);
    const bool discounted = isDiscounted(l);
    const auto how = discounted ? docguard::LineAmount::AsTyped : docguard::LineAmount::QtyTimesRate;
    if (const QString refused = docguard::lineRefusal(where, qty, rate, amount, how); !refused.isEmpty())
        return refused;
    if (const money::Paise due = workedAmount(l); discounted && due != amount)
        return QStringLiteral("LINE %1: THE AMOUNT %2 IS NOT %3 x %4 LESS %5 % = %6")
            .arg(row)
            .arg(numtext::moneyText(amount), numtext::plainNumber(qty), numtext::plainNumber(l.beforeDiscount),
                 numtext::plainNumber(l.discountPercent), numtext::moneyText(due));
    // A line the bill counts holds a quantity: an empty QTY is no quantity of 0.
    if (!(qty > 0))
        return QStringLiteral("LINE %1 HAS NO QUANTITY").arg(row);
    return QString();
}

QString taxRateRefusal(const BillLine& l)
{
    // A tax rate is a percent, from 0 to 100, as its cell reads it: never stored as 0 with
    // its tax kept below 0.
    const QString where = QStringLiteral("LINE %1: ").arg(l.row);
    const std::pair<const char*, double> rates[] = {
        {"IGST", l.igstRate}, {"CGST", l.cgstRate}, {"SGST", l.sgstRate}, {"DISC %", l.discountPercent}};
    for (const auto& [name, rate] : rates)
        if (const QString refused = cellreader::percentRefusal(rate, QLatin1String(name)); !refused.isEmpty())
            return where + refused;
    return QString();
}

QString lineAmountRefusal(int row, double qty, double rate)
{
    if (money::fits(qty * rate))
        return QString();
    return QStringLiteral("LINE %1: %2 x %3 IS TOO LARGE FOR ONE BILL")
        .arg(row)
        .arg(numtext::plainNumber(qty), numtext::moneyText(rate));
}

QList<accounts::Posting> tradingPostings(const TradingKind& kind, const BillMoney& m)
{
    accounts::Posting like;
    like.date = m.date;
    like.docNo = m.billNo;
    like.numberColumn = kind.numberColumn;
    like.typeWord = kind.typeWord;
    like.party = m.party;

    // The rows are worked out as a purchase's (the account debited), then turned over
    // for a kind whose account is credited.
    QList<accounts::Posting> rows;
    accounts::Posting trading = like;
    trading.account = kind.account;
    trading.group = kind.accountGroup;
    trading.debit = m.net;
    rows << trading;

    const money::Paise payment = std::max(m.payment, money::Paise());
    if (payment > money::Paise()) {
        accounts::Posting paid = like;
        paid.account = m.payAccount;
        paid.group = m.payGroup;
        paid.credit = payment;
        rows << paid;
    }
    const money::Paise dues = m.dues ? *m.dues : billDues(m.net, payment);
    if (!dues.isZero()) {
        accounts::Posting party = like;
        party.account = m.party;
        party.group = m.partyGroup;
        party.party = kind.account;
        (dues > money::Paise() ? party.credit : party.debit) = std::max(dues, -dues);
        rows << party;
    }
    // What the payment and the dues took off the net (below 0: added); ROUND OFF takes
    // the difference on the side that balances the bill.
    rows << accounts::adjustmentPostings(like, {}, {}, m.net - (payment + dues));
    if (kind.accountSide == Side::Credit)
        for (accounts::Posting& row : rows)
            std::swap(row.debit, row.credit);
    return rows;
}

} // namespace trading
