// bench_opd_register: the time to build the OPD register of a period holding a given
// number of bills (the heads marked and read, the bills' rows and totals) and to write
// it as its workbook, on a folder of generated data.
#include "benchgen.h"

#include "common/reportform/sheetexport.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "db/tx.h"
#include "hospital/registers/bill_register.h"
#include "hospital/registers/bill_register_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The period from the year's first day to the day of bill number `count`: the
// generator numbers its bills in date order, so the period holds about that many.
std::optional<hospital::RegisterPeriod> periodOf(const benchgen::Year& year, int count)
{
    // A count beyond the last bill number gives the date of the latest bill, so the period then
    // covers all the bills.
    const auto last = db::scalar(db::data(),
                                 QStringLiteral("SELECT MAX(BILL_DT) FROM %1 WHERE BILL_NO <= ?")
                                     .arg(db::TableRef::year(year.code, QStringLiteral("SALES")).sqlName()),
                                 {count});
    // MAX over no rows still returns one row, holding NULL. The null check therefore catches a
    // count below the first bill number, while the first test catches a query that failed.
    if (!last || !last->isValid() || last->isNull())
        return std::nullopt;
    hospital::RegisterPeriod p;
    p.from = year.start;
    p.to = QDate::fromString(last->toString(), Qt::ISODate);
    p.fromText = numtext::boxText(p.from);
    p.toText = numtext::boxText(p.to);
    return p;
}

// Needs at least one value, which the callers ensure by making one run or more. It sorts its own
// copy; of five runs it returns the third, and of an even number the upper of the two middle ones.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds the OPD register of a period and writes its workbook; reports the time of each."));
    benchgen::addOptions(parser);
    parser.addOptions({
        {QStringLiteral("register-bills"), QStringLiteral("Bills in the register's period (default 10000)."),
         QStringLiteral("n"), QStringLiteral("10000")},
        {QStringLiteral("runs"), QStringLiteral("Times to build and write it (default 5)."), QStringLiteral("n"),
         QStringLiteral("5")},
        {QStringLiteral("reuse"), QStringLiteral("Use the data already generated in --dir instead of generating.")},
    });
    parser.process(app);

    auto year = benchgen::openFromOptions(parser);
    if (!year)
        return 1;
    // With --reuse the bills must already be in the folder; if there are none, the period below is
    // not found and the run stops.
    if (!parser.isSet(QStringLiteral("reuse"))) {
        QElapsedTimer clock;
        clock.start();
        if (const Status s = benchgen::generate(*year, benchgen::sizesFrom(parser)); !s.ok()) {
            std::fprintf(stderr, "no data: %s\n", qPrintable(s.error()));
            return 1;
        }
        std::printf("generated in %.1f s\n", clock.elapsed() / 1000.0);
    }
    // Text that is not a number reads as 0, which matches no bill when numbering starts at 1, and
    // ends in the message below.
    const auto period = periodOf(*year, parser.value(QStringLiteral("register-bills")).toInt());
    if (!period) {
        std::fprintf(stderr, "no bills to register\n");
        return 1;
    }
    // Done after the generating, so that the peak printed at the end is meant for the register and
    // the workbook.
    benchgen::resetPeakMemory();
    // All runs write to this one path; the file is measured after the last run and then removed.
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("bench_opd_register.xlsx"));
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());
    std::vector<double> buildMs, writeMs, totalMs;
    qsizetype bills = 0, heads = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        // Starts as a failure only to have a value until the register is built. It is declared
        // outside the block because the workbook is made from it after tx has gone.
        Result<hospital::BillRegister> reg = Status::failure(QString());
        {
            db::Tx tx(db::data());
            reg = hospital::opdRegister(tx, year->code, *period);
            // A commit that fails replaces the register with its error, so the one check below
            // covers both building and committing.
            if (reg)
                if (const Status s = tx.commit(); !s.ok())
                    reg = s;
        }
        if (!reg) {
            std::fprintf(stderr, "register: %s\n", qPrintable(reg.error()));
            return 1;
        }
        // The commit is part of the build time. The clock is not restarted: if it reads 400 ms
        // here and 1000 ms after the workbook, the build took 400 and the workbook 600.
        const double built = clock.nsecsElapsed() / 1e6;
        // Laying out the sheet from the register counts as workbook time, together with the
        // writing of the file.
        const Status written = sheetexport::write(path, hospital::registerSheet(*reg, QStringLiteral("BENCH HOSPITAL")));
        if (!written.ok()) {
            std::fprintf(stderr, "workbook: %s\n", qPrintable(written.error()));
            return 1;
        }
        const double total = clock.nsecsElapsed() / 1e6;
        buildMs.push_back(built);
        writeMs.push_back(total - built);
        totalMs.push_back(total);
        // Overwritten by each run; the counts printed are those of the last one, over the same
        // period as the others.
        bills = reg->bills.size();
        heads = reg->heads.size();
    }
    std::printf("OPD register %s to %s: %lld bills, %lld heads, workbook %.1f MB\n",
                qPrintable(period->fromText), qPrintable(period->toText), qlonglong(bills), qlonglong(heads),
                QFile(path).size() / 1e6);
    // Each median is taken on its own, so those of build and workbook need not add up to that of
    // the total.
    std::printf("median of %d runs: build %.0f ms, workbook %.0f ms, total %.0f ms (max %.0f ms); peak %.1f MB\n",
                runs, median(buildMs), median(writeMs), median(totalMs),
                *std::max_element(totalMs.begin(), totalMs.end()), benchgen::peakMemoryMb());
    QFile::remove(path);
    return 0;
}
