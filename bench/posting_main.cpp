// bench_posting: the time to save one 10-line document through the ledger writer, each
// in its own unit of work with its number taken inside it, as a bill's save will do,
// on a folder of generated data.
//
// This stands in until the OPD bill's store exists: the OPD bill benchmark proper
// saves 10-line OPD bills through that store on the same generated data (budget:
// p50 <= 5 ms, p99 <= 20 ms, peak resident memory <= 150 MB) and replaces this one.
#include "benchgen.h"

#include "accounts/posting.h"
#include "db/database.h"
#include "db/sql.h"
#include "db/tx.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The document's rows: CASH debited with the sum of nine credits to generated accounts.
QList<accounts::Posting> document(const benchgen::Year& year, qint64 docNo, int n)
{
    QList<accounts::Posting> rows;
    double total = 0;
    const QDate date = year.start.addDays(n % std::max<qint64>(1, year.start.daysTo(year.end)));
    const QString party = year.accounts.at(n % year.accounts.size());
    for (int i = 1; i < 10; ++i) {
        accounts::Posting p;
        p.date = date;
        p.account = year.accounts.at((n * 7 + i * 13) % year.accounts.size());
        p.group = QStringLiteral("Sundry Debtors");
        p.credit = 100.0 + (n + i) % 50 * 10;
        p.docNo = docNo;
        p.typeWord = QStringLiteral("OPD");
        p.party = party;
        total += p.credit;
        rows.append(p);
    }
    accounts::Posting debit;
    debit.date = date;
    debit.account = QStringLiteral("CASH");
    debit.group = QStringLiteral("Cash-in-hand");
    debit.debit = total;
    debit.docNo = docNo;
    debit.typeWord = QStringLiteral("OPD");
    debit.party = party;
    rows.prepend(debit);
    return rows;
}

double percentile(const std::vector<double>& sorted, double p)
{
    const size_t i = std::min(sorted.size() - 1, size_t(p * double(sorted.size() - 1) + 0.5));
    return sorted[i];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Saves 10-line documents through the ledger writer and reports their latency."));
    benchgen::addOptions(parser);
    parser.addOptions({
        {QStringLiteral("docs"), QStringLiteral("Documents to save (default 2000)."), QStringLiteral("n"),
         QStringLiteral("2000")},
        {QStringLiteral("reuse"), QStringLiteral("Use the data already generated in --dir instead of generating.")},
    });
    parser.process(app);

    const QString folder = benchgen::folderFrom(parser);
    auto year = benchgen::openFromOptions(parser);
    if (!year)
        return 1;
    const Status ready = parser.isSet(QStringLiteral("reuse")) ? benchgen::loadAccounts(*year)
                                                               : benchgen::generate(*year, benchgen::sizesFrom(parser));
    if (!ready.ok()) {
        std::fprintf(stderr, "no data: %s\n", qPrintable(ready.error()));
        return 1;
    }

    const int docs = std::max(1, parser.value(QStringLiteral("docs")).toInt());
    const db::TableRef ledger = db::TableRef::year(year->code, QStringLiteral("LEDGER"));
    std::vector<double> ms;
    ms.reserve(size_t(docs));
    QElapsedTimer clock;
    for (int n = 0; n < docs; ++n) {
        clock.start();
        db::Tx tx(db::data());
        Status s = tx.status();
        qint64 docNo = 0;
        if (s.ok()) {
            const auto next = db::nextNumber(tx, ledger, QStringLiteral("BILL_NO"),
                                             {db::eq(QStringLiteral("etype"), QStringLiteral("OPD"))});
            s = next.ok() ? Status::success() : Status::failure(next.error());
            docNo = next.valueOr(0);
        }
        if (s.ok())
            s = accounts::post(tx, year->code, document(*year, docNo, n));
        if (s.ok())
            s = tx.commit();
        if (!s.ok()) {
            std::fprintf(stderr, "document %d failed: %s\n", n + 1, qPrintable(s.error()));
            return 1;
        }
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("bench_posting: %d documents of 10 ledger rows, each in its own unit of work (folder %s)\n", docs,
                qPrintable(folder));
    std::printf("  p50 %.3f ms   p99 %.3f ms   max %.3f ms   peak memory %.1f MB\n", percentile(ms, 0.50),
                percentile(ms, 0.99), ms.back(), benchgen::peakMemoryMb());
    std::printf("  (stand-in: the OPD bill benchmark through the bill's store replaces this once that store exists;\n"
                "   its budget is p50 <= 5 ms, p99 <= 20 ms, peak <= 150 MB)\n");
    return 0;
}
