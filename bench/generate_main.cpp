// hd_benchgen: fills a program folder with a working year of generated accounts, OPD
// bills and ledger rows for the benchmarks.
#include "benchgen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fills a program folder with generated benchmark data."));
    benchgen::addOptions(parser);
    parser.process(app);

    const QString folder = benchgen::folderFrom(parser);
    auto year = benchgen::openFromOptions(parser);
    if (!year)
        return 1;
    // Opening a new folder makes its database and seed users (the password hashing takes
    // some 64 MB for a moment); the generation's own peak is counted from here.
    const double startPeak = benchgen::peakMemoryMb();
    const bool peakReset = benchgen::resetPeakMemory();
    QElapsedTimer clock;
    clock.start();
    const Status made = benchgen::generate(*year, benchgen::sizesFrom(parser));
    if (!made.ok()) {
        std::fprintf(stderr, "generation failed: %s\n", qPrintable(made.error()));
        return 1;
    }
    std::printf("generated into %s (year %d) in %.1f s, peak memory %.1f MB%s (opening the folder: %.1f MB)\n",
                qPrintable(folder), year->code, clock.elapsed() / 1000.0, benchgen::peakMemoryMb(),
                peakReset ? " of the generation" : "", startPeak);
    return 0;
}
