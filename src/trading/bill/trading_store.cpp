#include "trading/bill/trading_store.h"

#include "accounts/posting/document_story.h"
#include "accounts/posting/income_account.h"
#include "accounts/posting/posting.h"
#include "common/document/docguard.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"

#include <optional>

namespace trading {

namespace {

db::TableRef table(int yearCode, const QString& base) { return db::TableRef::year(yearCode, base); }

// The account's group; an account the year has not is refused (with no words: the
// caller says what the account was for).
Result<QString> groupOf(QSqlDatabase db, int yearCode, const QString& account)
{
    const auto row = db::selectFirst(db, table(yearCode, QStringLiteral("ACCOUNT")),
                                     {{QStringLiteral("AC_GROUP")}, {db::eq(QStringLiteral("NAME"), account)}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return Result<QString>::refusal(QString());
    return (*row)->value(0).toString();
}

Result<bool> stored(QSqlDatabase db, int yearCode, const QString& base, qint64 billNo)
{
    const auto row = db::selectFirst(db, table(yearCode, base),
                                     {{QStringLiteral("BL_REM")}, {db::eq(QStringLiteral("BILL_NO"), billNo)}});
    if (!row)
        return row.status();
    return row->has_value();
}

} // namespace

docguard::Kind tradingGuardKind(const TradingKind& kind, int yearCode)
{
    docguard::Kind k{kind.what, {{table(yearCode, kind.linesTable)}, {table(yearCode, kind.totalsTable)}},
                     QStringLiteral("BL_REM")};
    if (!kind.sundryTable.isEmpty())
        k.parts.append({table(yearCode, kind.sundryTable)});
    return k;
}

Status checkTradingSave(db::Tx& tx, const TradingKind& kind, int yearCode, billnumber::LoadedFrom loaded,
                        const QDate& date)
{
    if (Status s = docguard::checkReplaced(tx, tradingGuardKind(kind, yearCode), loaded); !s)
        return s;
    // A date outside the year is put right in the date box.
    const Status dated = docguard::checkDate(tx, yearCode, kind.what, date);
    return dated.isRefusal() ? Status::refusal(dated.error(), RefusedDate) : dated;
}

Result<qint64> nextTradingNumber(db::Tx& tx, const TradingKind& kind, int yearCode)
{
    const auto lines = billnumber::next(tx, billnumber::yearSeries(yearCode, kind.linesTable));
    const auto totals = db::nextNumber(tx, table(yearCode, kind.totalsTable), QStringLiteral("BILL_NO"));
    if (!lines)
        return lines;
    if (!totals)
        return totals;
    return qMax(*lines, *totals);
}

Result<qint64> tradingNumberAtSave(db::Tx& tx, const TradingKind& kind, int yearCode, qint64 proposed,
                                   billnumber::LoadedFrom loaded)
{
    if (loaded.any())
        return loaded.number();
    qint64 n = proposed > 0 ? proposed : 0;
    for (;;) {
        const auto inLines = stored(tx.db(), yearCode, kind.linesTable, n);
        const auto inTotals = stored(tx.db(), yearCode, kind.totalsTable, n);
        if (!inLines || !inTotals)
            return !inLines ? inLines.status() : inTotals.status();
        const auto retired = billnumber::isRetired(tx.db(), billnumber::yearSeries(yearCode, kind.linesTable), n);
        if (!retired)
            return retired.status();
        if (n > 0 && !*inLines && !*inTotals && !*retired)
            return n;
        const auto next = nextTradingNumber(tx, kind, yearCode);
        if (!next || *next == n)
            return next;
        n = *next;
    }
}

namespace {

Status removeBillRows(db::Tx& tx, const TradingKind& kind, int yearCode, qint64 billNo, int* found)
{
    int rows = 0;
    for (const QString& base : {kind.linesTable, kind.totalsTable, kind.sundryTable}) {
        const Status s = db::remove(tx, table(yearCode, base), {db::eq(QStringLiteral("BILL_NO"), billNo)});
        if (!s)
            return s;
        if (base != kind.sundryTable)
            rows += s.rows();
    }
    if (found)
        *found = rows;
    return Status::success(rows);
}

// Copies the bill's stored item lines into LINES_GONE, gone on `on`: each counts in
// stock from its bill's day until that day. With `negated`, the lines count from that
// day only: their quantity and amount go in with the other sign.
Status keepLinesUntil(db::Tx& tx, const TradingKind& kind, int yearCode, qint64 billNo, const QDate& on, bool negated)
{
    const QString sign = negated ? QStringLiteral("-") : QString();
    const auto kept = db::exec(
        tx,
        QStringLiteral("INSERT INTO %1 (LINES, BILL_NO, BILL_DT, ITEM, QTY, AMOUNT, GONE_DT) SELECT ?, BILL_NO, BILL_DT, "
                       "ITEM, %3QTY, %3AMOUNT, ? FROM %2 WHERE BILL_NO = ? AND BILL_DT < ? ORDER BY rowid")
            .arg(table(yearCode, QStringLiteral("LINES_GONE")).sqlName(), table(yearCode, kind.linesTable).sqlName(), sign),
        {kind.linesTable, numtext::isoText(on), billNo, numtext::isoText(on)});
    return kept ? Status::success() : kept.status();
}

// The day a later act on the stored bill is dated (the day its postings are).
Result<QDate> actDayOf(db::Tx& tx, const TradingKind& kind, int yearCode, qint64 billNo)
{
    const auto billDay = db::scalar(tx.db(),
                                    QStringLiteral("SELECT MAX(BILL_DT) FROM %1 WHERE BILL_NO = ?")
                                        .arg(table(yearCode, kind.linesTable).sqlName()),
                                    {billNo});
    if (!billDay)
        return billDay.status();
    return accounts::actDay(tx.db(), yearCode, numtext::fromAnyText(billDay->toString()));
}

// The bill's stored item lines as stock reads them, in order.
Result<QList<QStringList>> stockLines(db::Tx& tx, const TradingKind& kind, int yearCode, qint64 billNo)
{
    const auto rows = db::query(tx.db(),
                                QStringLiteral("SELECT BILL_DT, ITEM, QTY, AMOUNT FROM %1 WHERE BILL_NO = ? ORDER BY rowid")
                                    .arg(table(yearCode, kind.linesTable).sqlName()),
                                {billNo});
    if (!rows)
        return rows.status();
    QList<QStringList> out;
    for (const QSqlRecord& r : *rows)
        out << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString()};
    return out;
}

// Keeps the bill's item lines, as they stand, with the delete's day, so stock to an
// earlier day still counts them.
Status keepGoneLines(db::Tx& tx, const TradingKind& kind, int yearCode, qint64 billNo)
{
    const auto on = actDayOf(tx, kind, yearCode, billNo);
    if (!on)
        return on.status();
    return keepLinesUntil(tx, kind, yearCode, billNo, *on, false);
}

} // namespace

Status deleteTradingRows(db::Tx& tx, const TradingKind& kind, int yearCode, qint64 billNo, int* found)
{
    const story::Kind told = story::tradingKind(kind.linesTable, kind.totalsTable);
    const auto before = story::open(tx.db(), yearCode, told, billNo);
    if (!before)
        return before.status();
    if (Status s = keepGoneLines(tx, kind, yearCode, billNo); !s)
        return s;
    if (Status s = removeBillRows(tx, kind, yearCode, billNo, found); !s)
        return s;
    const accounts::PostedDocument bill{kind.numberColumn, billNo, kind.typeWord};
    if (Status s = accounts::reversePosted(tx, yearCode, bill, accounts::reversalFor(accounts::LaterAct::Delete, kind.what, billNo)); !s)
        return s;
    if (Status s = story::close(tx, yearCode, told, billNo, *before, story::Act::Deleted); !s)
        return s;
    return billnumber::retire(tx, billnumber::yearSeries(yearCode, kind.linesTable), billNo);
}

money::Paise paidByVouchers(const QSqlRecord& totals, const TradingKind& kind)
{
    // The column is the one place the figure is rupees; it is paise from here on.
    return kind.vouchersPay ? money::Paise::fromRupees(totals.value(QStringLiteral("VCH_PAID")).toDouble())
                            : money::Paise();
}

Result<money::Paise> paidByVouchers(QSqlDatabase db, const TradingKind& kind, int yearCode, qint64 billNo)
{
    if (!kind.vouchersPay)
        return money::Paise();
    const auto row = db::selectFirst(db, table(yearCode, kind.totalsTable),
                                     {{QStringLiteral("VCH_PAID")}, {db::eq(QStringLiteral("BILL_NO"), billNo)}});
    if (!row)
        return row.status();
    return row->has_value() ? paidByVouchers(**row, kind) : money::Paise();
}

Result<PartyDues> partyDuesOf(QSqlDatabase db, int yearCode, const QString& party)
{
    if (party.trimmed().isEmpty())
        return PartyDues::MayStand;
    const auto g = groupOf(db, yearCode, party.trimmed());
    if (!g)
        return g.isRefusal() ? Result<PartyDues>(PartyDues::MayStand) : Result<PartyDues>(g.status());
    return partyDues(*g);
}

Result<BillMoney> tradingMoney(db::Tx& tx, const TradingKind& kind, int yearCode, BillMoney m, money::Paise dues)
{
    if (Status st = accounts::ensureAccount(tx, yearCode, kind.account, kind.accountGroup); !st)
        return st;
    if (!dues.isZero())
        if (Status st = accounts::ensureAccount(tx, yearCode, m.party, kind.partyGroup); !st)
            return st;
    if (m.payment > money::Paise()) {
        const auto g = groupOf(tx.db(), yearCode, m.payAccount.trimmed());
        if (!g)
            return g.isRefusal() ? Result<BillMoney>::refusal(NoPaymentMode) : Result<BillMoney>(g.status());
        m.payGroup = *g;
    }
    if (!dues.isZero()) {
        const auto g = groupOf(tx.db(), yearCode, m.party);
        m.partyGroup = g ? *g : kind.partyGroup;
    }
    return m;
}

Result<qint64> writeTradingBill(db::Tx& tx, const TradingKind& kind, int yearCode, const BillRows& b,
                                billnumber::LoadedFrom loaded)
{
    const BillFigures& f = b.figures;
    if (!b.date.isValid())
        return Result<qint64>::refusal(DateNotCorrect, RefusedDate);
    if (f.items.tooManyRates())
        return Result<qint64>::refusal(FifthRateText);
    if (b.lines.empty() && b.sundryCount == 0)
        return Result<qint64>::refusal(NoBillLine);
    if (f.payment.isPositive() && b.payAccount.trimmed().isEmpty())
        return Result<qint64>::refusal(NoPaymentMode);
    for (const BillLine& l : b.lines)
        for (const QString& refused : {lineRefusal(l), taxRateRefusal(l)})
            if (!refused.isEmpty())
                return Result<qint64>::refusal(refused, refusedLine(l.row));
    if (const QString refused = billRefusal(f); !refused.isEmpty())
        return Result<qint64>::refusal(refused, refused == NetBelowZero ? int(RefusedNetBelowZero) : 0);
    // A cash or bank account as the party is paid in full: no dues stand on it.
    const auto dues = partyDuesOf(tx.db(), yearCode, f.party);
    if (!dues)
        return dues.status();
    if (const QString refused = paidInFullRefusal(*dues, f.party, f.payment, f.dues); !refused.isEmpty())
        return Result<qint64>::refusal(refused);
    // A cancelled bill is refused here too, with the number it was loaded from.
    if (Status c = checkTradingSave(tx, kind, yearCode, loaded, b.date); !c)
        return c;
    const auto number = tradingNumberAtSave(tx, kind, yearCode, b.proposedNo, loaded);
    if (!number)
        return number;
    const qint64 billNo = *number;
    // What vouchers paid on the stored bill stays paid; the bill posts only its own payment.
    const auto byVouchers = paidByVouchers(tx.db(), kind, yearCode, billNo);
    if (!byVouchers)
        return byVouchers.status();
    // A change on a later day than the bill's keeps its stock story: stock to the days
    // before the change counts the lines as they stood, and the new lines count from the
    // change's day (its postings' day). An unchanged re-save leaves no trace.
    std::optional<QDate> changedOn;
    QList<QStringList> stoodBefore;
    qint64 goneMark = 0;
    // A year already over takes no change: its refusal stands once the lines are seen to
    // move (an unchanged re-save passes, posting nothing).
    std::optional<Status> yearOver;
    if (loaded.any()) {
        const auto on = actDayOf(tx, kind, yearCode, billNo);
        const auto stood = stockLines(tx, kind, yearCode, billNo);
        const auto mark = db::scalar(tx.db(), QStringLiteral("SELECT IFNULL(MAX(rowid), 0) FROM %1")
                                                  .arg(table(yearCode, QStringLiteral("LINES_GONE")).sqlName()));
        if (!on && on.status().isRefusal() && on.status().reason() == docguard::RefusedClosedYear)
            yearOver = on.status();
        else if (!on)
            return on.status();
        if (!stood || !mark)
            return !stood ? stood.status() : mark.status();
        stoodBefore = *stood;
        if (on) {
            changedOn = *on;
            goneMark = mark->toLongLong();
            if (Status k = keepLinesUntil(tx, kind, yearCode, billNo, *on, false); !k)
                return k;
        }
    }
    const story::Kind told = story::tradingKind(kind.linesTable, kind.totalsTable);
    const auto before = story::open(tx.db(), yearCode, told, billNo);
    if (!before)
        return before.status();
    // The ledger rows are posted again at the end (accounts::repost).
    if (Status r = removeBillRows(tx, kind, yearCode, billNo, nullptr); !r)
        return r;

    // Every line of the rule and every named sundry is stored, wherever it stands: the
    // totals, the ledger and the print count the same ones.
    int sl = 0;
    for (const BillLine& l : b.lines) {
        ++sl;
        if (Status w = db::insert(tx, table(yearCode, kind.linesTable), b.line(billNo, lineSl(kind, l.row, sl), l));
            !w)
            return w;
    }
    if (yearOver) {
        const auto now = stockLines(tx, kind, yearCode, billNo);
        if (!now)
            return now.status();
        if (*now != stoodBefore)
            return *yearOver;
    }
    if (changedOn) {
        const auto now = stockLines(tx, kind, yearCode, billNo);
        if (!now)
            return now.status();
        const Status kept = *now == stoodBefore
                                ? db::exec(tx, 
                                           QStringLiteral("DELETE FROM %1 WHERE rowid > ?")
                                               .arg(table(yearCode, QStringLiteral("LINES_GONE")).sqlName()),
                                           {goneMark})
                                      .status()
                                : keepLinesUntil(tx, kind, yearCode, billNo, *changedOn, true);
        if (!kept)
            return kept;
    }
    if (b.sundries)
        for (const db::Values& row : b.sundries(billNo))
            if (Status w = db::insert(tx, table(yearCode, kind.sundryTable), row); !w)
                return w;
    if (Status w = db::insert(tx, table(yearCode, kind.totalsTable), b.totals(billNo, *byVouchers)); !w)
        return w;

    // The postings take the dues the figures worked out, not a second reckoning of them.
    const QString party = f.party.isEmpty() ? db::Blank : f.party;
    const auto m = tradingMoney(tx, kind, yearCode,
                                BillMoney{b.date, billNo, party, {}, f.net, f.payment, b.payAccount, {}, f.dues}, f.dues);
    if (!m)
        return m.status();
    QList<accounts::Posting> postings = tradingPostings(kind, *m);
    if (!b.postingNarration.isEmpty())
        for (int i = 1; i < postings.size(); ++i)
            if (postings[i].account != accounts::RoundOff)
                postings[i].narration = b.postingNarration;
    if (!accounts::balances(postings))
        return Result<qint64>::refusal(accounts::Unbalanced);
    // A change on a later day than the bill's rows posts its difference on its day.
    if (Status p = accounts::repost(tx, yearCode, {kind.numberColumn, billNo, kind.typeWord}, postings); !p)
        return p;
    if (Status s = story::close(tx, yearCode, told, billNo, *before, story::Act::Saved); !s)
        return s;
    return billNo;
}

} // namespace trading
