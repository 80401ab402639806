#pragma once

#include "core/result.h"

#include <QCommandLineParser>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// Fills a fresh program folder with a working year of generated data for the
// benchmarks: accounts, OPD bills (header and lines) and balanced ledger documents.
// The same sizes and seed always give the same rows.
namespace benchgen {

struct Sizes
{
    int accounts = 5000;
    int bills = 100000;
    qint64 ledgerRows = 1000000;
    quint32 seed = 20240401;
};

// The year the rows went into and the names of the accounts made.
struct Year
{
    int code = 0;
    QDate start, end;
    QStringList accounts;
};

// Points the program at `folder` (HOSPITALDESK_HOME, with the installation settings
// in a folder inside it) and makes or opens its database; the working year is the
// highest of FFYR. Must run before any database is opened.
Result<Year> openFolder(const QString& folder);

// Writes the generated rows into the year, committing in batches. Progress goes to
// standard error.
Status generate(Year& year, const Sizes& sizes);

// Reads the names of the year's generated accounts back (for a run on a folder
// generated before).
Status loadAccounts(Year& year);

// The generator's options (folder, sizes, seed), shared by every benchmark program.
void addOptions(QCommandLineParser& parser);
// The folder named by the options: --dir, or a new folder under the temporary folder.
QString folderFrom(const QCommandLineParser& parser);
Sizes sizesFrom(const QCommandLineParser& parser);
// openFolder on the folder of the options; says on standard error why it failed.
std::optional<Year> openFromOptions(const QCommandLineParser& parser);

// Peak resident memory of this process in MB (VmHWM), or -1 when unknown.
double peakMemoryMb();

} // namespace benchgen
