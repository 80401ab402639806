#include "trading/counter/counter_sale.h"

#include "accounts/posting/posting.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "trading/counter/kot_cover.h"
#include "trading/counter/kot_store.h"
#include "trading/counter/older_return_store.h"
#include "trading/bill/bill_postings.h"

#include <QSqlRecord>
#include <QTime>
#include <cmath>

namespace trading::counter {

namespace {

const QString Number = QStringLiteral("BILL_NO");

db::TableRef linesTable() { return db::TableRef::fixed(QStringLiteral("COUNTER_SALES")); }
db::TableRef totalsTable() { return db::TableRef::fixed(QStringLiteral("COUNTER_DSALE")); }
billnumber::Series series() { return billnumber::fixedSeries(QStringLiteral("COUNTER_SALES"), Number); }

// The VAT percent the bill was saved with. A bill stored before the percent was kept
// gives the one its stored VAT came from on its taxable total.
double storedVatPercent(const QSqlRecord& h, money::Paise taxable)
{
    const QVariant kept = h.value(QStringLiteral("vatp"));
    if (!kept.isNull())
        return kept.toDouble();
    const double vat = h.value(QStringLiteral("sv_amt")).toDouble();
    return vat > 0 && taxable.isPositive() ? money::round(vat * 100.0 / taxable.rupees()) : 0;
}

Status removeStored(db::Tx& tx, qint64 number)
{
    const Status lines = db::remove(tx, linesTable(), {db::eq(Number, number)});
    if (!lines)
        return lines;
    const Status totals = db::remove(tx, totalsTable(), {db::eq(Number, number)});
    if (!totals)
        return totals;
    return Status::success(lines.rows() + totals.rows());
}

Status writeRows(db::Tx& tx, const CounterBill& b, const older::Figures& f, qint64 number)
{
    const QVariant tableNo = b.table > 0 ? QVariant(b.table) : QVariant();
    for (const SaleLine& l : b.lines) {
        // The sale's lines keep an item code of 0, the older returns' none.
        const Status s = db::insert(tx, linesTable(),
                                    older::lineColumns({number, b.date, b.time, tableNo, b.party},
                                                       {l.row, l.item, l.qty, l.rate, l.amount, l.tax}, 0));
        if (!s)
            return s;
    }
    db::Values values{{Number, number},
                      {QStringLiteral("BILL_DT"), b.date},
                      {QStringLiteral("TBL_NO"), tableNo},
                      {QStringLiteral("TIME"), b.time},
                      {QStringLiteral("WT_NAME"), b.party}};
    values += older::figureColumns(f);
    return db::insert(tx, totalsTable(), values);
}

// The kitchen order lines a deleted bill had billed are open again (BLR 0, no bill
// number) and their tables await a bill, so a later bill that takes the freed number
// does not claim them.
Status reopenOrders(db::Tx& tx, qint64 number)
{
    const db::TableRef kot = db::TableRef::fixed(QStringLiteral("KOT"));
    const db::Where billed{db::eq(Number, number), db::eq(QStringLiteral("BLR"), 1)};
    const auto rows = db::select(tx.db(), kot, {{QStringLiteral("TBL_NO")}, billed});
    if (!rows)
        return rows.status();
    const Status reopened = db::update(tx, kot, {{Number, 0}, {QStringLiteral("BLR"), 0}}, billed);
    if (!reopened)
        return reopened;
    QList<qint64> done;
    for (const QSqlRecord& r : *rows) {
        const qint64 table = r.value(0).toLongLong();
        if (done.contains(table))
            continue;
        done << table;
        if (const Status s = kot::refreshTableFlag(tx, table); !s)
            return s;
    }
    return reopened;
}

} // namespace

QList<kot::BilledItem> billedItems(const CounterBill& bill)
{
    QList<kot::BilledItem> out;
    for (const SaleLine& l : bill.lines)
        out << kot::BilledItem{l.item, l.qty};
    return out;
}

QList<SaleLine> linesOf(const QList<GridLine>& rows)
{
    QList<SaleLine> out;
    for (int i = 0; i < rows.size(); ++i) {
        const GridLine& r = rows[i];
        if (r.amount.isPositive())
            out << SaleLine{i + 1, r.item, r.qty, r.rate, r.amount, r.tax};
    }
    return out;
}

older::LineTotals TOTCAL(const QList<SaleLine>& lines) { return older::totalsOf(lines); }

Result<qint64> nextNumber(QSqlDatabase db)
{
    db::Tx tx(db);
    if (!tx.ok())
        return tx.status();
    return billnumber::BILLGEON(tx, series());
}

QString partyNote(QSqlDatabase db, int yearCode, const QString& party)
{
    if (party.trimmed().isEmpty())
        return WalkInNote;
    const auto row = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")),
                                     {{QStringLiteral("AC_GROUP")}, {db::eq(QStringLiteral("NAME"), party.trimmed())}});
    const bool debtor = row && *row
                        && (*row)->value(0).toString().trimmed().compare(QStringLiteral("Sundry Debtors"),
                                                                          Qt::CaseInsensitive) == 0;
    return debtor ? NotPostedNote : QString();
}

QString tableRefusal(const QString& typed)
{
    return QStringLiteral("TABLE NO \"%1\" IS NOT A TABLE").arg(typed.trimmed());
}

std::optional<qint64> tableNumber(const QString& typed)
{
    const std::optional<double> n = numtext::number(typed.trimmed());
    if (!n || *n < 1 || *n != std::floor(*n) || *n > 2147483647.0)
        return std::nullopt;
    return qint64(*n);
}

std::optional<qint64> tableOf(QSqlDatabase db, const QString& typed)
{
    if (const auto named = kot::knownTable(db, typed); named && named->has_value())
        return **named;
    return tableNumber(typed);
}

docguard::Kind counterGuardKind()
{
    return {QStringLiteral("COUNTER BILL"), {{linesTable(), Number}, {totalsTable(), Number}}};
}

Result<qint64> saveCounterBill(db::Tx& tx, const CounterBill& bill, billnumber::LoadedFrom loaded)
{
    if (bill.lines.isEmpty())
        return Status::refusal(NoLineToSave);
    if (const QString refused = older::linesRefusal(bill.lines); !refused.isEmpty())
        return Status::refusal(refused);
    if (const QString refused = older::percentsRefusal(bill.percents); !refused.isEmpty())
        return Status::refusal(refused);
    // A table is named by its number; anything else would bill the orders of no table.
    const older::Figures figures = bill.figures();
    if (const QString refused =
            billRefusal({.gross = figures.totals.total,
                         .net = figures.footer.net,
                         .postsParty = false,
                         .discPercent = figures.footer.discountPercent});
        !refused.isEmpty())
        return Status::refusal(refused);
    // The counter's bills run across the years: no year holds their date.
    if (Status s = docguard::checkReplaced(tx, counterGuardKind(), loaded); !s)
        return s;
    if (Status s = docguard::checkFigures(QStringLiteral("COUNTER BILL"), {figures.totals.total, figures.footer.net}); !s)
        return s;
    return db::oneStep(tx, [&](db::Tx& step) -> Result<qint64> {
        const auto number = billnumber::numberAtSave(step, series(), bill.number, loaded);
        if (!number)
            return number.status();
        // A reloaded bill gives back the orders it billed, then bills again those its
        // lines now cover: a line taken off leaves its order open.
        docguard::TimedRows stood;
        if (loaded.any()) {
            const auto timed = docguard::timedRows(step.db(), counterGuardKind(), loaded.number());
            if (!timed)
                return timed.status();
            stood = *timed;
            if (const Status removed = removeStored(step, loaded.number()); !removed)
                return removed;
            if (const Status reopened = reopenOrders(step, loaded.number()); !reopened)
                return reopened;
        }
        if (const Status rows = writeRows(step, bill, figures, *number); !rows)
            return rows;
        // Written back unchanged, the bill keeps the time it was made at.
        if (loaded.any() && *number == loaded.number())
            if (const Status kept = docguard::keepTimeWhenUnchanged(step, counterGuardKind(), *number, stood); !kept)
                return kept;
        if (bill.table > 0) {
            const auto orders = kot::tableOrders(step.db(), bill.table);
            if (!orders)
                return orders.status();
            const kot::Cover cover = kot::coverOf(*orders, billedItems(bill));
            if (const Status billed = kot::billOrders(step, bill.table, cover.covered, *number); !billed)
                return billed;
        }
        return *number;
    });
}

// The waiter is that of the kitchen orders the bill billed (none for a bill without a
// table).
Status keepDeleted(db::Tx& tx, qint64 number, int yearCode)
{
    const auto waiter = db::selectTexts(tx.db(), db::TableRef::fixed(QStringLiteral("KOT")), QStringLiteral("WT_NAME"),
                                        {db::eq(Number, number), db::eq(QStringLiteral("BLR"), 1)});
    if (!waiter)
        return waiter.status();
    const auto stored = loadCounterBill(tx.db(), number);
    if (!stored)
        return stored.status();
    if (!stored->has_value())
        return Status::success();
    // The day of the delete, as every cancelled line carries it (within the year, never
    // before the bill's own day).
    const auto on = accounts::actDay(tx.db(), yearCode, (*stored)->date);
    if (!on)
        return on.status();
    const db::TableRef cancelled = db::TableRef::year(yearCode, QStringLiteral("SALES_CAN"));
    const QString at = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    const QString waiterName = waiter->isEmpty() ? QString() : waiter->first();
    const auto kept = db::exec(
        tx,
        QStringLiteral("INSERT INTO %1(BILL_NO, BILL_DT, TIME, CAN_TM, CAN_DES, D_WAITER, WT_NAME, ITEM, QTY, RATE, "
                       "AMOUNT, CAN_DT) SELECT BILL_NO, BILL_DT, TIME, ?, ?, ?, WT_NAME, ITEM, QTY, RATE, AMOUNT, ? "
                       "FROM %2 WHERE BILL_NO = ? ORDER BY SL")
            .arg(cancelled.sqlName(), linesTable().sqlName()),
        {at, DeletedReason, waiterName, numtext::isoText(*on), number});
    if (!kept)
        return kept.status();
    // The deleted bill keeps its number: the next bill takes a new one, so the
    // cancelled bills list never shows a live bill's number.
    if (const Status retired = billnumber::retire(tx, series(), number); !retired)
        return retired;
    const CounterBill& b = **stored;
    // Below the lines, what took the bill from its lines' total to the net it billed
    // (the discount, the VAT, the rounding), so the cancelled bills list shows the bill
    // at that net.
    const older::Footer f = b.figures().footer;
    for (const auto& [what, amount] : {std::pair{QStringLiteral("DISCOUNT"), -f.discount},
                                       {QStringLiteral("VAT"), f.vat},
                                       {QStringLiteral("ROUND OFF"), f.rounding}}) {
        if (amount.isZero())
            continue;
        const Status s = db::insert(tx, cancelled,
                                    {{Number, number},
                                     {QStringLiteral("BILL_DT"), b.date},
                                     {QStringLiteral("TIME"), b.time},
                                     {QStringLiteral("CAN_TM"), at},
                                     {QStringLiteral("CAN_DES"), DeletedReason},
                                     {QStringLiteral("D_WAITER"), waiterName},
                                     {QStringLiteral("WT_NAME"), b.party},
                                     {QStringLiteral("ITEM"), what},
                                     {QStringLiteral("AMOUNT"), amount.rupees()},
                                     {QStringLiteral("CAN_DT"), *on}});
        if (!s)
            return s;
    }
    return Status::success();
}

Status deleteCounterBill(db::Tx& tx, qint64 number, int yearCode)
{
    return db::oneStep(tx, [&](db::Tx& step) -> Status {
        if (const Status kept = keepDeleted(step, number, yearCode); !kept)
            return kept;
        const Status removed = removeStored(step, number);
        if (!removed)
            return removed;
        if (const Status reopened = reopenOrders(step, number); !reopened)
            return reopened;
        return removed;
    });
}

Result<std::optional<CounterBill>> loadCounterBill(QSqlDatabase db, qint64 number)
{
    const auto lines = db::select(db, linesTable(), {{}, {db::eq(Number, number)}, {QStringLiteral("SL")}});
    if (!lines)
        return lines.status();
    if (lines->isEmpty())
        return std::optional<CounterBill>();
    const auto head = db::selectFirst(db, totalsTable(), {{}, {db::eq(Number, number)}});
    if (!head)
        return head.status();
    CounterBill b;
    b.number = number;
    const QSqlRecord& first = lines->first();
    b.date = numtext::fromAnyText(first.value(QStringLiteral("BILL_DT")).toString());
    b.time = first.value(QStringLiteral("TIME")).toString();
    const QVariant table = first.value(QStringLiteral("TBL_NO"));
    b.table = table.isNull() ? 0 : table.toLongLong();
    b.party = first.value(QStringLiteral("WT_NAME")).toString();
    for (const QSqlRecord& r : *lines) {
        const auto v = [&r](const char* c) { return r.value(QLatin1String(c)).toDouble(); };
        b.lines << SaleLine{r.value(QStringLiteral("SL")).toInt(), r.value(QStringLiteral("ITEM")).toString(),
                            v("QTY"), money::Paise::fromRupees(v("RATE")), money::Paise::fromRupees(v("AMOUNT")),
                            v("TAX")};
    }
    // The stored discount and VAT percents come back, so the bill is worked out as it
    // was charged; the amounts are worked out again from the lines.
    if (*head) {
        b.percents.discount = (*head)->value(QStringLiteral("discp")).toDouble();
        b.percents.vat = storedVatPercent(**head, TOTCAL(b.lines).taxable);
    }
    return std::optional<CounterBill>(b);
}

} // namespace trading::counter
