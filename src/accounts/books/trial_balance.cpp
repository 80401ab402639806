#include "accounts/books/trial_balance.h"

#include "accounts/master/account.h"
#include "accounts/posting/ledger_sums_query.h"
#include "core/money.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"

#include <QMap>
#include <QSqlRecord>

namespace accounts {

namespace {

struct NetPaise
{
    qint64 amount = 0;
    TrialSide side = TrialSide::Debit;
};

NetPaise netOf(qint64 od, qint64 oc, qint64 d, qint64 c)
{
    const qint64 balance = (od + d) - (oc + c);
    if (balance > 0)
        return {balance, TrialSide::Debit};
    if (balance < 0)
        return {-balance, TrialSide::Credit};
    // A zero balance stays in DEBIT only when neither the opening nor the movement
    // leans to the credit side.
    return {0, od >= oc && d >= c ? TrialSide::Debit : TrialSide::Credit};
}

TrialNet toNet(const NetPaise& n) { return {rupees(n.amount), n.side}; }

QString quotedTable(int yearCode, const QString& base) { return schema::quoted(schema::yearName(yearCode, base)); }

// Adds a line and its amount to its column's total.
struct Columns
{
    TrialBalance tb;
    qint64 debit = 0;
    qint64 credit = 0;

    void add(const QString& name, const NetPaise& n)
    {
        tb.lines.append({name, toNet(n)});
        (n.side == TrialSide::Debit ? debit : credit) += n.amount;
    }
    TrialBalance done()
    {
        tb.debitTotal = rupees(debit);
        tb.creditTotal = rupees(credit);
        return std::move(tb);
    }
};

bool isSide(const QVariant& adc, const char* side, Qt::CaseSensitivity cs)
{
    return adc.toString().compare(QLatin1String(side), cs) == 0;
}

// Openings summed by key from rows of key, ADC and OP_BAL: each key's debit and credit,
// the side read without regard to letter case (a row of another side counts nowhere).
QHash<QString, LedgerTotals> openingsByKey(const QList<QSqlRecord>& rows)
{
    QHash<QString, LedgerTotals> openings;
    for (const QSqlRecord& r : rows) {
        LedgerTotals& o = openings[nocaseKey(r.value(0).toString())];
        const qint64 amount = money::paise(r.value(2).toDouble());
        if (isSide(r.value(1), "D", Qt::CaseInsensitive))
            o.debit += amount;
        else if (isSide(r.value(1), "C", Qt::CaseInsensitive))
            o.credit += amount;
    }
    return openings;
}

// True when the key holds a posting up to the period's end. The sums of a period that
// ends after the middle of a month are the month's less its rows after the end: a key
// whose only postings come later is there with nothing on either side.
bool movedIn(const QHash<QString, LedgerTotals>& ledger, const QString& key)
{
    const auto it = ledger.constFind(key);
    return it != ledger.constEnd() && (it->debit != 0 || it->credit != 0);
}

} // namespace

bool TrialBalance::hasDifference() const { return money::paise(debitTotal) != money::paise(creditTotal); }

double TrialBalance::difference() const
{
    const qint64 d = money::paise(debitTotal) - money::paise(creditTotal);
    return rupees(d < 0 ? -d : d);
}

TrialSide TrialBalance::differenceSide() const
{
    return money::paise(debitTotal) > money::paise(creditTotal) ? TrialSide::Credit : TrialSide::Debit;
}

double TrialBalance::debitLabel() const { return std::max(debitTotal, creditTotal); }

double TrialBalance::creditLabel() const { return std::max(debitTotal, creditTotal); }

Result<TrialBalance> groupWiseTrialBalance(QSqlDatabase db, int yearCode, const LedgerPeriod& period)
{
    // Openings by group and side; a group with no account is left out.
    const auto accounts =
        db::query(db, QStringLiteral("SELECT AC_GROUP, ADC, OP_BAL FROM %1").arg(quotedTable(yearCode, QStringLiteral("ACCOUNT"))));
    if (!accounts.ok())
        return accounts.status();
    const QHash<QString, LedgerTotals> openings = openingsByKey(*accounts);
    const auto ledger = ledgerTotalsBy(db, yearCode, LedgerKey::Group, period.to, true);
    if (!ledger.ok())
        return ledger.status();
    const auto groups = db::query(db, QStringLiteral("SELECT NAME FROM GP ORDER BY NAME"));
    if (!groups.ok())
        return groups.status();
    // Each line's name by its key: the groups of GP, then the groups accounts name that
    // GP lacks (a mistyped or removed group), each a line of its own, so that what those
    // accounts hold stays in the rows rather than turning up as a difference. The keys
    // compare as the table's names do (letter case ignored): the lines come in GP's order.
    QMap<QString, QString> lineNames;
    for (const QSqlRecord& g : *groups)
        lineNames.insert(nocaseKey(g.value(0).toString()), g.value(0).toString());
    for (const QSqlRecord& a : *accounts) {
        const QString group = a.value(0).toString();
        const QString key = nocaseKey(group);
        if (!lineNames.contains(key))
            lineNames.insert(key, group.trimmed().isEmpty() ? NoGroup : group);
    }
    Columns out;
    for (auto it = lineNames.cbegin(); it != lineNames.cend(); ++it) {
        const QString& key = it.key();
        const auto opening = openings.constFind(key);
        if (opening == openings.constEnd())
            continue;
        // A group whose accounts hold no opening and no posting is no line of the balance.
        if (opening->debit == 0 && opening->credit == 0 && !movedIn(*ledger, key))
            continue;
        const LedgerTotals moved = ledger->value(key);
        out.add(it.value(), netOf(opening->debit, opening->credit, moved.debit, moved.credit));
    }
    return out.done();
}

Result<TrialBalance> stampAndGroupWiseTrialBalance(QSqlDatabase db, int yearCode, const LedgerPeriod& period)
{
    return afterLedgerStamp(db, yearCode, [&] { return groupWiseTrialBalance(db, yearCode, period); });
}

Result<TrialBalance> allAccountsTrialBalance(QSqlDatabase db, int yearCode, const LedgerPeriod& period)
{
    const auto accounts = db::query(db, QStringLiteral("SELECT NAME, ADC, OP_BAL, ENTRY_TY FROM %1 ORDER BY NAME")
                                            .arg(quotedTable(yearCode, QStringLiteral("ACCOUNT"))));
    if (!accounts.ok())
        return accounts.status();
    const auto ledger = ledgerTotalsBy(db, yearCode, LedgerKey::Name, period.to, true);
    if (!ledger.ok())
        return ledger.status();
    Columns out;
    for (const QSqlRecord& r : *accounts) {
        const QString name = r.value(0).toString();
        // This view takes the side exactly as stored: a small letter is neither side.
        const qint64 amount = money::paise(r.value(2).toDouble());
        const qint64 od = isSide(r.value(1), "D", Qt::CaseSensitive) ? amount : 0;
        const qint64 oc = isSide(r.value(1), "C", Qt::CaseSensitive) ? amount : 0;
        // An account is a line of the balance once it holds an opening or a posting:
        // one only made in the master (a party typed once, the account the item master
        // made for an item) has nothing to show.
        const bool moves = movedIn(*ledger, nocaseKey(name));
        if (amount == 0 && !moves)
            continue;
        const LedgerTotals moved = ledger->value(nocaseKey(name));
        out.add(name, netOf(od, oc, moved.debit, moved.credit));
    }
    return out.done();
}

Result<TrialBalance> groupAccountsTrialBalance(QSqlDatabase db, int yearCode, const QString& group,
                                               const LedgerPeriod& period)
{
    const QString account = quotedTable(yearCode, QStringLiteral("ACCOUNT"));
    const auto listed =
        db::query(db, QStringLiteral("SELECT NAME FROM %1 WHERE AC_GROUP = ? ORDER BY NAME").arg(account), {group});
    if (!listed.ok())
        return listed.status();
    // An account's opening sums every account row of its name, whatever that row's
    // group, by side.
    const auto openingRows = db::query(
        db, QStringLiteral("SELECT NAME, ADC, OP_BAL FROM %1 WHERE NAME IN (SELECT NAME FROM %1 WHERE AC_GROUP = ?)")
                .arg(account),
        {group});
    if (!openingRows.ok())
        return openingRows.status();
    const QHash<QString, LedgerTotals> openings = openingsByKey(*openingRows);
    const auto ledger = ledgerTotalsBy(db, yearCode, LedgerKey::Name, period.to, true,
                                       QStringLiteral("{key} IN (SELECT NAME FROM %1 WHERE AC_GROUP = ?)").arg(account),
                                       {group});
    if (!ledger.ok())
        return ledger.status();
    Columns out;
    for (const QSqlRecord& r : *listed) {
        const QString name = r.value(0).toString();
        const QString key = nocaseKey(name);
        LedgerTotals total = openings.value(key);
        total += ledger->value(key);
        const qint64 dr = total.debit;
        const qint64 cr = total.credit;
        out.add(name, dr >= cr ? NetPaise{dr - cr, TrialSide::Debit} : NetPaise{cr - dr, TrialSide::Credit});
    }
    return out.done();
}

} // namespace accounts
