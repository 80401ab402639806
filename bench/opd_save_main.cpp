// bench_opd_save: the time to save a new 10-line OPD bill with its ledger rows through
// the bill's store, each bill in its own unit of work as the bill form saves it, on a
// folder of generated data; and the peak resident memory of the process.
#include "benchgen.h"

#include "db/database.h"
#include "db/sql.h"
#include "db/tx.h"
#include "hospital/opd/opd_save.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The n-th bill of the run. One in four is discounted, one in ten part paid (the patient
// owes the rest), one in five for a patient new to the year (an account is added when
// money is owed), one in three paid into the bank. Most propose the number after the
// last one saved, as a screen opened after that save would; one in ten proposes a
// number taken meanwhile and moves on to the next free one.
benchgen::BillShape shape(const benchgen::Year& year, int n, qint64 lastSaved)
{
    benchgen::BillShape s;
    s.lines = 10;
    s.date = year.end.addDays(-(n % 30));
    s.patient = n % 5 == 4 ? QStringLiteral("WALK-IN PATIENT %1").arg(n)
                           : year.accounts.at((n * 7919) % year.accounts.size());
    s.proposedNo = n % 10 == 9 ? lastSaved : lastSaved + 1;
    s.discounted = n % 4 == 0;
    s.partPaid = n % 10 == 3 || n % 5 == 4;
    s.payMode = n % 3 == 2 ? benchgen::BankAccount : benchgen::CashAccount;
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    benchgen::parseSaveOptions(app, parser,
                               QStringLiteral("Saves 10-line OPD bills through the bill's store and reports their latency."));
    const QString folder = benchgen::folderFrom(parser);
    auto year = benchgen::preparedFromOptions(parser, parser.isSet(QStringLiteral("reuse")));
    if (!year)
        return 1;
    const bool peakReset = benchgen::resetPeakMemory();
    const int saves = std::max(1, parser.value(QStringLiteral("saves")).toInt());
    qint64 lastSaved = 0;
    {
        db::Tx tx(db::data());
        const auto next = db::nextNumber(tx, db::TableRef::year(year->code, QStringLiteral("SALES")),
                                         QStringLiteral("BILL_NO"));
        if (!next) {
            std::fprintf(stderr, "the next bill number was not read: %s\n", qPrintable(next.error()));
            return 1;
        }
        lastSaved = *next - 1;
    }
    const auto ms = benchgen::timeSaves(saves, [&](db::Tx& tx, int n) {
        const hospital::OpdBill bill = benchgen::opdBill(shape(*year, n, lastSaved), quint32(n));
        auto saved = hospital::saveOpdBill(tx, year->code, bill, billnumber::LoadedFrom());
        if (saved)
            lastSaved = saved->billNo;
        return saved.status();
    });
    if (!ms)
        return 1;
    benchgen::printLatencies(QStringLiteral("bench_opd_save: %1 new 10-line OPD bills, each in its own unit of work")
                                 .arg(saves),
                             folder, *ms, peakReset, "p50 <= 5 ms, p99 <= 10 ms, max <= 30 ms, peak <= 150 MB");
    return 0;
}
