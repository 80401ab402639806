/*
 * Builds the three day book lists as TrialBalance values. The group list subtracts two running
 * ledger sums in whole paise and turns them into rupees only for the result; the two account lists
 * reuse the trial balance queries and drop their zero lines. A failed query ends the build with
 * its status. dayBookByGroup relies on the groups stamped in the ledger, so stampAndDayBookByGroup
 * runs the stamp before it.
 */
#include "accounts/books/day_book.h"

#include "accounts/posting/ledger_sums_query.h"
#include "db/database.h"
#include "db/schema.h"

#include <QSet>
#include <QSqlRecord>

namespace accounts {

namespace {

// The view without its lines of a zero balance: they add nothing to the totals.
Result<TrialBalance> withoutZeroLines(Result<TrialBalance> tb)
{
    // A failed result has no lines to filter and passes through with its status.
    if (tb.ok())
        tb->lines.removeIf([](const TrialLine& l) { return l.net.amount == 0; });
    return tb;
}

} // namespace

Result<TrialBalance> dayBookByGroup(QSqlDatabase db, int yearCode, const LedgerPeriod& period)
{
    const auto withAccounts = db::query(db, QStringLiteral("SELECT DISTINCT AC_GROUP FROM %1")
                                                .arg(schema::quoted(schema::yearName(yearCode, QStringLiteral("ACCOUNT")))));
    if (!withAccounts.ok())
        return withAccounts.status();
    QSet<QString> listed;
    for (const QSqlRecord& r : *withAccounts)
        listed.insert(nocaseKey(r.value(0).toString()));

    // The period's sums: the rows up to the end date less those before the start date.
    const bool anyPosting = period.from.isValid() && period.to.isValid() && period.from <= period.to;
    // For a period without postings both hashes stay empty, so each group nets to zero and the
    // result is an empty list, not a failure.
    QHash<QString, LedgerTotals> upToEnd, beforeStart;
    if (anyPosting) {
        const auto end = ledgerTotalsBy(db, yearCode, LedgerKey::Group, period.to, true);
        if (!end.ok())
            return end.status();
        // The false leaves the start day out of this sum, which keeps it in the period: for 5 to 9
        // April, the sums up to the 9th less those before the 5th leave five days.
        const auto start = ledgerTotalsBy(db, yearCode, LedgerKey::Group, period.from, false);
        if (!start.ok())
            return start.status();
        upToEnd = *end;
        beforeStart = *start;
    }

    const auto groups = db::query(db, QStringLiteral("SELECT NAME FROM GP ORDER BY NAME"));
    if (!groups.ok())
        return groups.status();
    TrialBalance out;
    qint64 debit = 0;
    qint64 credit = 0;
    for (const QSqlRecord& g : *groups) {
        const QString name = g.value(0).toString();
        const QString key = nocaseKey(name);
        if (!listed.contains(key))
            continue;
        const LedgerTotals all = upToEnd.value(key);
        const LedgerTotals before = beforeStart.value(key);
        const qint64 d = all.debit - before.debit;
        const qint64 c = all.credit - before.credit;
        if (d == c)
            continue;
        if (d > c) {
            // Debits of 50000 paise against credits of 20000 give one DEBIT line of 300.00; the
            // totals add these nets, not the gross postings.
            out.lines.append({name, {rupees(d - c), TrialSide::Debit}});
            debit += d - c;
        } else {
            out.lines.append({name, {rupees(c - d), TrialSide::Credit}});
            credit += c - d;
        }
    }
    out.debitTotal = rupees(debit);
    out.creditTotal = rupees(credit);
    return out;
}

Result<TrialBalance> stampAndDayBookByGroup(QSqlDatabase db, int yearCode, const LedgerPeriod& period)
{
    return afterLedgerStamp(db, yearCode, [&] { return dayBookByGroup(db, yearCode, period); });
}

Result<TrialBalance> dayBookAccountBalances(QSqlDatabase db, int yearCode, const LedgerPeriod& period)
{
    // The all-accounts trial balance nets each account the same way; a zero balance is
    // left out here.
    return withoutZeroLines(allAccountsTrialBalance(db, yearCode, period));
}

Result<TrialBalance> dayBookGroupAccounts(QSqlDatabase db, int yearCode, const QString& group,
                                          const LedgerPeriod& period)
{
    return withoutZeroLines(groupAccountsTrialBalance(db, yearCode, group, period));
}

} // namespace accounts
