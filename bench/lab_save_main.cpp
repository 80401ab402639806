// bench_lab_save: the time to save a new lab bill through the bill's store, with the
// proposal of the next bill and reference numbers the screen reads after it, each bill in
// its own unit of work as the bill screen saves it, on a folder whose lab tables hold a
// year of bills; and the peak resident memory of the process.
#include "benchgen.h"

#include "db/database.h"
#include "db/sql.h"
#include "db/tx.h"
#include "hospital/lab/lab_store.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char* const Tests[] = {"COMPLETE BLOOD COUNT", "ESR", "BLOOD SUGAR FASTING", "LIPID PROFILE", "THYROID PROFILE",
                             "URINE ROUTINE", "LIVER FUNCTION TEST", "KIDNEY FUNCTION TEST"};

hospital::LabLine test(int i)
{
    const QString name = QLatin1String(Tests[i % std::size(Tests)]);
    const QString rate = QStringLiteral("%1.50").arg(80 + (i % 7) * 45);
    QStringList cells(hospital::LabColumns);
    cells[hospital::TEST_NAME] = name;
    cells[hospital::QTY] = QStringLiteral("1");
    cells[hospital::RATE] = rate;
    cells[hospital::AMOUNT] = rate;
    cells[hospital::TS_TYPE] = QStringLiteral("TEST");
    cells[hospital::DLINE] = QStringLiteral("1");
    cells[hospital::TEST_HEADING] = cells[hospital::TEST_GROUP] = QStringLiteral("HAEMATOLOGY");
    cells[hospital::T_G_CODE] = QStringLiteral("1");
    cells[hospital::SHORT_DES] = name.left(8);
    cells[hospital::TEST_PLACE] = i % 5 == 4 ? QStringLiteral("OUTSIDE") : QStringLiteral("INSIDE");
    return *hospital::LabLine::read(cells);
}

// The n-th bill of the year: 1 to 5 tests, one in four discounted, one in three with a
// collection charge, most paid in full, some in part; its numbers those proposed.
hospital::LabBill bill(const benchgen::Year& year, int n, const hospital::LabNumbers& proposed)
{
    hospital::LabBill b;
    b.billNo = proposed.billNo;
    b.ref = QString::number(qint64(proposed.ref));
    b.date = year.start.addDays(n % std::max<qint64>(1, year.start.daysTo(year.end) + 1));
    b.medDate = b.date;
    b.patientType = QStringLiteral("GENERAL");
    b.salutation = QStringLiteral("Mr. ");
    b.name = QStringLiteral("LAB PATIENT %1").arg(n);
    b.age = QString::number(20 + n % 60);
    b.ageSex = QStringLiteral("Yrs./M");
    b.doctor = QStringLiteral(" SELF");
    b.referrer = QStringLiteral(" SELF");
    for (int i = 0; i < 1 + n % 5; ++i)
        b.lines << test(n + i);
    b.descriptions = hospital::labDescriptions(b.lines);
    const hospital::LabFigures f = b.figures();
    if (n % 4 == 0)
        b.discount = money::Paise::wholeRupees(20);
    if (n % 3 == 0)
        b.charge = money::Paise::wholeRupees(30);
    const money::Paise net = f.total - b.discount + b.charge;
    b.paid = n % 7 == 3 ? money::Paise::wholeRupees(50) : net;
    b.user = QStringLiteral("SADM");
    b.userType = QStringLiteral("ADM");
    return b;
}

// Saves lab bills through the store until the lab tables hold `bills`, 500 to a unit of work.
Status fillLabBills(const benchgen::Year& year, int bills)
{
    const auto held = db::scalar(db::data(), QStringLiteral("SELECT COUNT(*) FROM \"DSALE\""));
    if (!held)
        return held.status();
    for (int done = held->toInt(); done < bills;) {
        db::Tx tx(db::data());
        if (!tx.ok())
            return tx.status();
        for (int i = 0; i < 500 && done < bills; ++i, ++done) {
            const auto next = hospital::labNumbers(tx.db());
            if (!next)
                return next.status();
            const auto saved = hospital::saveLabBill(tx, bill(year, done, *next), hospital::LabNumber::Proposed);
            if (!saved)
                return saved.status();
        }
        if (Status s = tx.commit(); !s)
            return s;
    }
    return Status::success();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    benchgen::parseSaveOptions(
        app, parser, QStringLiteral("Saves lab bills through the bill's store and reports their latency."),
        {{QStringLiteral("lab-bills"), QStringLiteral("Lab bills the year holds first (default 20000)."),
          QStringLiteral("n"), QStringLiteral("20000")}});
    const QString folder = benchgen::folderFrom(parser);
    // The lab bills are numbered across the years and post nothing: the folder and its
    // year are all they need of the generator.
    auto year = benchgen::openFromOptions(parser);
    if (!year)
        return 1;
    if (Status s = fillLabBills(*year, parser.value(QStringLiteral("lab-bills")).toInt()); !s) {
        std::fprintf(stderr, "lab bills: %s\n", qPrintable(s.error()));
        return 1;
    }
    const bool peakReset = benchgen::resetPeakMemory();
    const int saves = std::max(1, parser.value(QStringLiteral("saves")).toInt());
    const auto ms = benchgen::timeSaves(saves, [&](db::Tx& tx, int n) {
        // The numbers the screen proposes for the bill, read after the last save.
        const auto next = hospital::labNumbers(tx.db());
        if (!next)
            return next.status();
        return hospital::saveLabBill(tx, bill(*year, n, *next), hospital::LabNumber::Proposed).status();
    });
    if (!ms)
        return 1;
    benchgen::printLatencies(
        QStringLiteral("bench_lab_save: %1 new lab bills of 1 to 5 tests, each in its own unit of work").arg(saves),
        folder, *ms, peakReset, "p50 <= 5 ms");
    return 0;
}
