#include "trading/bill/bill_postings.h"

#include "core/money.h"
#include "core/numtext.h"

#include <utility>

namespace trading {

qint64 billDues(double net, qint64 payment)
{
    // The bill's one whole-rupee rounding of its net, less the whole-rupee payment.
    return qint64(money::billNet(net, 0, 0).net) - payment;
}

QString billRefusal(const BillFigures& f)
{
    for (double figure : {f.gross, f.net, double(f.payment), double(f.dues)})
        if (!money::fits(figure))
            return AmountTooLarge;
    if (money::paise(f.net) < 0)
        return NetBelowZero;
    if (money::paise(f.net) == 0)
        return NetIsZero;
    if (f.dues < 0)
        return PaymentAboveNet;
    if (f.postsParty && f.dues != 0 && f.party.trimmed().isEmpty())
        return PartyNotSelected;
    return QString();
}

QString lineRefusal(int row, double qty, qint64 amountPaise)
{
    if (amountPaise == 0 || qty > 0)
        return QString();
    return QStringLiteral("LINE %1 HAS AN AMOUNT BUT NO QUANTITY").arg(row);
}

QString lineAmountRefusal(int row, double qty, double rate)
{
    if (money::fits(qty * rate))
        return QString();
    return QStringLiteral("LINE %1: %2 x %3 IS TOO LARGE FOR ONE BILL")
        .arg(row)
        .arg(numtext::plainNumber(qty), numtext::plainNumber(rate));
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

    if (m.payment > 0) {
        accounts::Posting paid = like;
        paid.account = m.payAccount;
        paid.group = m.payGroup;
        paid.credit = money::Paise::wholeRupees(m.payment);
        rows << paid;
    }
    const qint64 dues = m.dues ? *m.dues : billDues(m.net.rupees(), qMax<qint64>(m.payment, 0));
    if (dues != 0) {
        accounts::Posting party = like;
        party.account = m.party;
        party.group = m.partyGroup;
        party.party = kind.account;
        (dues > 0 ? party.credit : party.debit) = money::Paise::wholeRupees(qAbs(dues));
        rows << party;
    }
    // What the whole rupees of the payment and the dues took off the net (below 0: added);
    // ROUND OFF takes the difference on the side that balances the bill.
    const money::Paise wholeRupees = money::Paise::wholeRupees(qMax<qint64>(m.payment, 0) + dues);
    rows << accounts::adjustmentPostings(like, {}, {}, m.net - wholeRupees);
    if (kind.accountSide == Side::Credit)
        for (accounts::Posting& row : rows)
            std::swap(row.debit, row.credit);
    return rows;
}

} // namespace trading
