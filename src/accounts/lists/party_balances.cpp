/*
 * Works out the closing balance of each account in a party group and lays the results out as a
 * finished table. The accounts and the ledger totals are read by two queries and joined by name in
 * memory; the opening balance is then added and accounts that come to nothing are dropped. Sums
 * and comparisons run in whole paise, and text is made only when a row is built. Either query
 * failing ends the call with its status, so no partial list is returned.
 */
#include "accounts/lists/party_balances.h"

#include "accounts/posting/ledger_sums_query.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/schema.h"
#include "db/sql.h"

namespace partybalances {

namespace {

using accounts::LedgerTotals;

// To the paisa, in the report cells' grouping: 200.50, not 200.5.
QString amountOf(qint64 paise) { return reporttable::amountText(accounts::rupees(paise)); }

reporttable::Row row(const QString& name, const QString& mobile = {}, const QString& amount = {},
                     const QString& side = {}, reporttable::RowKind kind = reporttable::RowKind::Line)
{
    // The fifth cell is always empty, which keeps each row as wide as the five headings.
    return {{name, mobile, amount, side, QString()}, kind};
}

// The year's totals of an account: its ledger rows and its opening on the side ADC
// names, compared exactly ("d" is no side).
LedgerTotals withOpening(LedgerTotals totals, const QVariant& opening, const QString& side)
{
    // Converting to integer paise first is what lets the equality test in partyList be exact; with
    // fractional rupees a settled account could keep a tiny remainder.
    const qint64 amount = money::paise(opening.toDouble());
    if (side == QLatin1String("D"))
        totals.debit += amount;
    else if (side == QLatin1String("C"))
        totals.credit += amount;
    return totals;
}

} // namespace

Result<PartyList> partyList(QSqlDatabase db, int16_t year, Party party)
{
    const QString group = party == Party::Debtors ? QStringLiteral("Sundry Debtors") : QStringLiteral("Sundry Creditors");
    const db::TableRef account = db::TableRef::year(year, QStringLiteral("ACCOUNT"));
    const auto parties = db::select(db, account,
                                     {{QStringLiteral("NAME"), QStringLiteral("OP_BAL"), QStringLiteral("ADC"),
                                       QStringLiteral("MOBILE")},
                                      {db::eq(QStringLiteral("AC_GROUP"), group)},
                                      {QStringLiteral("NAME")}});
    if (!parties)
        return parties.status();
    // The subquery limits the totals to names in this group, and its placeholder is bound to the
    // group. Only %1 is filled in here; {key} is left for yearTotalsBy.
    const auto ledger = accounts::yearTotalsBy(
        db, year, accounts::LedgerKey::Name,
        QStringLiteral("{key} IN (SELECT NAME FROM %1 WHERE AC_GROUP = ?)").arg(account.sqlName()), {group});
    if (!ledger.ok())
        return ledger.status();

    PartyList out;
    out.table.headings = {party == Party::Debtors ? QStringLiteral("NAME") : QStringLiteral("NAME "),
                          QStringLiteral("MOBILE NO"), QStringLiteral("AMOUNT"), QStringLiteral("Dr./Cr."),
                          party == Party::Debtors ? QStringLiteral("MESSAGE (Y)") : QString()};
    // What the group owes, net: those who owe less those owed back, on its side.
    qint64 total = 0;
    QList<reporttable::Row> owedBack;
    for (const QSqlRecord& a : *parties) {
        const QString name = a.value(0).toString();
        const LedgerTotals t =
            withOpening(ledger->value(accounts::nocaseKey(name)), a.value(1), a.value(2).toString());
        // An account with a debit opening of 500.00 and ledger credits of 500.00 has 50000 paise
        // on both sides and is left out. It would add nothing to the total either.
        if (t.debit == t.credit)
            continue;
        const bool debit = t.debit > t.credit;
        const qint64 amount = debit ? t.debit - t.credit : t.credit - t.debit;
        // The total is signed, debit positive: 1,500.00 "Dr." and 200.00 "Cr." leave 130000 paise,
        // shown as 1,300.00 "Dr.".
        total += t.debit - t.credit;
        const reporttable::Row r = row(name, a.value(3).toString(), amountOf(amount),
                                       debit ? QStringLiteral("Dr.") : QStringLiteral("Cr."));
        // A debtor owed back is listed after those who owe, where no dues message goes.
        if (party == Party::Debtors && !debit)
            owedBack << r;
        else
            out.table.rows << r;
    }
    // This count has to be taken before the owed-back rows and the closing rows are appended,
    // because the debtor form builds its tick list from it.
    out.listed = int(out.table.rows.size());
    out.owedBack = int(owedBack.size());
    out.table.rows += owedBack;
    out.table.rows << row({}) << row({});
    // A net of exactly zero gets no side, and a negative one is printed without its sign because
    // "Cr." already says it.
    const QString side = total > 0 ? QStringLiteral("Dr.") : total < 0 ? QStringLiteral("Cr.") : QString();
    out.table.rows << row(QStringLiteral("TOTAL"), {}, amountOf(total < 0 ? -total : total), side,
                          reporttable::RowKind::Total);
    out.table.rows << row(QStringLiteral("END"));
    return out;
}

} // namespace partybalances
