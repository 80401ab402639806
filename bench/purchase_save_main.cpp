// bench_purchase_save: the time to save a new GST purchase bill of 20 lines and two
// sundries with its ledger rows through the bill's store, each bill in its own unit of
// work as the bill screen saves it, on a folder of generated data with the year's
// purchase lines filled up; and the peak resident memory of the process.
#include "benchgen.h"

#include "db/database.h"
#include "db/sql.h"
#include "db/tx.h"
#include "trading/bill/bill_store.h"
#include "trading/bill/trading_store.h"
#include "trading/bill/trading_kind.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Fills the year's PUR up to `lines` rows, 20 to a bill, in units of work of 20,000 rows.
Status fillPurchaseLines(int yearCode, int lines)
{
    const QString table = db::TableRef::year(yearCode, QStringLiteral("PUR")).name();
    QSqlQuery count(db::data());
    if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)) || !count.next())
        return Status::failure(QStringLiteral("PUR could not be counted"));
    for (int done = count.value(0).toInt(); done < lines;) {
        db::Tx tx(db::data());
        // Plain statements: outside a unit that began each row would be kept on its own.
        if (!tx.ok())
            return tx.status();
        QSqlQuery q(tx.db());
        q.prepare(QStringLiteral("INSERT INTO \"%1\" (BILL_NO, BILL_DT, WT_NAME, SL, ITEM, QTY, RATE, AMOUNT, TAX) "
                                 "VALUES (?, '2025-06-01', 'SUPPLIER', ?, 'ITEM', 2, 50, 100, 18)")
                      .arg(table));
        for (int i = 0; i < 20000 && done < lines; ++i, ++done) {
            q.addBindValue(100000 + done / 20);
            q.addBindValue(done % 20 + 1);
            if (!q.exec())
                return Status::failure(q.lastError().text());
        }
        if (Status s = tx.commit(); !s)
            return s;
    }
    return Status::success();
}

void line(trading::ItemRow& r, int i)
{
    const double cgst = i % 2 ? 9 : 6;
    // Two at the line's rate.
    const QString amount = QStringLiteral("%1.50").arg(100 + i * 6);
    r.cell[trading::Description] = QStringLiteral("ITEM %1").arg(i);
    r.cell[trading::Qty] = QStringLiteral("2.00");
    r.cell[trading::Rate] = QStringLiteral("%1.25").arg(50 + i * 3);
    r.cell[trading::Amount] = amount;
    r.cell[trading::Igst] = QString::number(2 * cgst);
    r.cell[trading::Cgst] = r.cell[trading::Sgst] = QString::number(cgst);
    r.line.PR_EX_TX_AMT = amount;
    r.line.CGST_RATE = r.line.SGST_RATE = r.cell[trading::Cgst];
}

// The n-th bill: a party of the year, paid nothing, in full or in part, from cash or bank.
trading::BillDocument bill(const benchgen::Year& year, int n, qint64 proposed)
{
    trading::TradingBill rows;
    rows.taxClass = QStringLiteral("CGST PURCHASE");
    rows.party.name = year.accounts.at((n * 7919) % year.accounts.size());
    for (int i = 0; i < 20; ++i)
        line(rows.items[size_t(i)], i);
    for (int s = 0; s < 2; ++s) {
        trading::SundryRow& r = rows.sundries[size_t(s)];
        r.cell[trading::SundryName] = s ? QStringLiteral("DISCOUNT") : QStringLiteral("FREIGHT");
        r.cell[trading::SundryAmount] = s ? QStringLiteral("25.00") : QStringLiteral("110.35");
        r.SUN_TYPE = s ? QStringLiteral("Substractive") : QStringLiteral("Additive");
        r.SUN_EF = QStringLiteral("Absolute");
    }
    // The save takes the lines read from the rows' texts, as the screen hands them over.
    trading::BillLines lines =
        trading::readLines(rows, trading::GstPurchase, trading::textReaders(trading::BillLayout::Gst));
    trading::BillDocument b(trading::GstPurchase, std::move(rows), std::move(lines),
                            {.payment = money::Paise::wholeRupees(n % 3 == 0 ? 0 : (n % 3 == 1 ? 1000 : 3000))});
    b.proposedNo = proposed;
    b.date = year.end.addDays(-(n % 30));
    b.payAccount = n % 3 == 2 ? benchgen::BankAccount : benchgen::CashAccount;
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    benchgen::parseSaveOptions(
        app, parser, QStringLiteral("Saves GST purchase bills through the bill's store and reports their latency."),
        {{QStringLiteral("trading-lines"), QStringLiteral("Purchase lines the year holds first (default 300000)."),
          QStringLiteral("n"), QStringLiteral("300000")}});
    const QString folder = benchgen::folderFrom(parser);
    auto year = benchgen::preparedFromOptions(parser, parser.isSet(QStringLiteral("reuse")));
    if (!year)
        return 1;
    if (Status s = fillPurchaseLines(year->code, parser.value(QStringLiteral("trading-lines")).toInt()); !s) {
        std::fprintf(stderr, "purchase lines: %s\n", qPrintable(s.error()));
        return 1;
    }
    const bool peakReset = benchgen::resetPeakMemory();
    const int saves = std::max(1, parser.value(QStringLiteral("saves")).toInt());
    qint64 next = 1;
    {
        db::Tx tx(db::data());
        const auto first = trading::nextTradingNumber(tx, trading::GstPurchase, year->code);
        if (!first) {
            std::fprintf(stderr, "the next bill number was not read: %s\n", qPrintable(first.error()));
            return 1;
        }
        next = *first;
    }
    const auto ms = benchgen::timeSaves(saves, [&](db::Tx& tx, int n) {
        auto saved = trading::saveTradingBill(tx, year->code, bill(*year, n, next),
                                              billnumber::LoadedFrom());
        if (saved)
            next = saved->billNo + 1;
        return saved.status();
    });
    if (!ms)
        return 1;
    benchgen::printLatencies(
        QStringLiteral("bench_purchase_save: %1 new 20-line GST purchase bills, each in its own unit of work").arg(saves),
        folder, *ms, peakReset, "p50 <= 5 ms, p99 <= 10 ms, max <= 30 ms, peak <= 150 MB");
    return 0;
}
