// bench_trading_reports: the stock statement (every item's quantities and closing
// stock) over a year of trading lines, and the GST register of a year of purchase bills
// to its value and to its workbook, on a folder of generated trading data.
#include "benchgen.h"

#include "common/reportform/sheetexport.h"
#include "db/database.h"
#include "db/sql.h"
#include "db/tx.h"
#include "trading/registers/gst_register.h"
#include "trading/stock/stock_report.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Takes its own copy, so sorting leaves the caller's vector in run order. The vector must hold a
// value; main guarantees that by making at least one run.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return benchgen::percentile(v, 0.5);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the stock statement and the GST register."));
    parser.addOptions({
        {QStringLiteral("dir"), QStringLiteral("Program folder (default: a new temporary one)."), QStringLiteral("path")},
        {QStringLiteral("items"), QStringLiteral("Items (default 5000)."), QStringLiteral("n"), QStringLiteral("5000")},
        {QStringLiteral("purchase-bills"), QStringLiteral("Purchase bills of two lines (default 100000)."),
         QStringLiteral("n"), QStringLiteral("100000")},
        {QStringLiteral("other-lines"), QStringLiteral("Sale and return lines (default 100000)."), QStringLiteral("n"),
         QStringLiteral("100000")},
        {QStringLiteral("runs"), QStringLiteral("Runs of each (default 5)."), QStringLiteral("n"), QStringLiteral("5")},
    });
    parser.process(app);
    QString folder = parser.value(QStringLiteral("dir"));
    // The process id in the name keeps two benchmarks running at once out of each other's folder.
    if (folder.isEmpty())
        folder = QDir(QDir::tempPath()).filePath(QStringLiteral("bench_trading_reports_%1").arg(QCoreApplication::applicationPid()));
    auto year = benchgen::openFolder(folder);
    if (!year) {
        std::fprintf(stderr, "no folder: %s\n", qPrintable(year.error()));
        return 1;
    }
    // toInt gives 0 for text that is not a number, so a mistyped count asks for no rows and also
    // switches off the matching empty-report check in the loop.
    const int items = parser.value(QStringLiteral("items")).toInt();
    const int bills = parser.value(QStringLiteral("purchase-bills")).toInt();
    const int others = parser.value(QStringLiteral("other-lines")).toInt();
    QElapsedTimer clock;
    clock.start();
    if (Status s = benchgen::fillTrading(*year, items, bills, others, year->start, year->end); !s.ok()) {
        std::fprintf(stderr, "no data: %s\n", qPrintable(s.error()));
        return 1;
    }
    // A purchase bill counts as two lines: the defaults give 100000 * 2 + 100000 = 300000.
    std::printf("generated %d items, %d trading lines in %.1f s\n", items, bills * 2 + others, clock.elapsed() / 1000.0);
    // Done after the data is made, so that the peak printed at the end is about the reports and
    // not the filling.
    benchgen::resetPeakMemory();

    // At least one run, even for 0 or unreadable text, or the medians would be taken of empty
    // vectors.
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());
    std::vector<double> stockMs, registerMs, sheetMs, workbookMs;
    qsizetype stockRows = 0, registerRows = 0;
    trading::StockOptions options;
    options.zeroToo = true;
    trading::RegisterFilter filter;
    filter.from = year->start;
    filter.to = year->end;
    filter.kind = trading::RegisterKind::Purchase;
    const QString path = QDir(folder).filePath(QStringLiteral("bench_gst_register.xlsx"));
    for (int run = 0; run < runs; ++run) {
        clock.restart();
        // The lines were spread from the start of the year, but the statement begins three months
        // later, so it also has earlier lines to take into account.
        const auto stock = trading::stockLines(db::data(), year->code, year->start.addMonths(3), year->end, options, false);
        // Building the table is part of the stock time. A failed read gives an empty table here
        // and is reported once the register has been tried too.
        const auto table = stock ? trading::stockTable(*stock, options.unit, false) : reporttable::Table{};
        stockMs.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        const auto reg = trading::gstRegister(db::data(), year->code, filter);
        // The clock is read but not restarted, so it runs on into the workbook's time below.
        registerMs.push_back(clock.nsecsElapsed() / 1e6);
        if (!stock || !reg) {
            std::fprintf(stderr, "report: %s\n", qPrintable(!stock ? stock.error() : reg.error()));
            return 1;
        }
        // A second clock times the sheet and its writing alone. If the register takes 400 ms and
        // this 900 ms, registerMs gets 400, sheetMs 900 and workbookMs about 1300.
        QElapsedTimer sheetClock;
        sheetClock.start();
        const Status written = sheetexport::write(path, trading::gstRegisterSheet(*reg, QStringLiteral("BENCH")));
        sheetMs.push_back(sheetClock.nsecsElapsed() / 1e6);
        workbookMs.push_back(clock.nsecsElapsed() / 1e6);
        if (!written.ok()) {
            std::fprintf(stderr, "workbook: %s\n", qPrintable(written.error()));
            return 1;
        }
        // Overwritten by each run, so the summary shows the last run's row counts.
        stockRows = table.rows.size();
        registerRows = reg->rowCount();
        // A report that lists nothing of what was made did not work.
        if ((items > 0 && stockRows == 0) || (bills > 0 && registerRows == 0)) {
            std::fprintf(stderr, "report: %lld stock rows for %d items, %lld register rows for %d bills\n",
                         qlonglong(stockRows), items, qlonglong(registerRows), bills);
            return 1;
        }
    }
    std::printf("stock statement: %lld rows, median %.0f ms\n", qlonglong(stockRows), median(stockMs));
    // Each median is taken separately, so the value and workbook medians need not add up exactly
    // to the combined one.
    std::printf("GST register: %lld rows, value median %.0f ms, with workbook median %.0f ms "
                "(the workbook from the value %.0f ms)\n",
                qlonglong(registerRows), median(registerMs), median(workbookMs), median(sheetMs));
    // The budget is only printed beside the peak: going over it does not change the exit code.
    std::printf("peak %.1f MB (budget: stock 500 ms, register 1000 ms, workbook 2000 ms, peak 200 MB)\n",
                benchgen::peakMemoryMb());
    return 0;
}
