#pragma once

#include "core/result.h"
#include "db/tx.h"
#include "hospital/opd/opd_bill.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// Fills a fresh program folder with a working year of generated data for the
// benchmarks: patients' accounts, the cash and bank accounts, OPD bills saved through
// the bill's own store (lines, totals and their ledger rows) and, up to the ledger's
// size, balanced receipts and journals. The same sizes and seed give the same rows
// (the bills' time of saving aside).
namespace benchgen {

struct Sizes
{
    int accounts = 5000;
    int bills = 100000;
    qint64 ledgerRows = 1000000; // all LEDGER rows, the bills' own included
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

// Trading data written straight into the year's tables: N items and their price list,
// purchase bills of two lines (IGST and SGST at 5, 12, 18 and 28 %), OPD sales lines,
// sales and purchase returns, dated evenly from `from` to `to`.
Status fillTrading(const Year& year, int items, int purchaseBills, int otherLines, const QDate& from, const QDate& to);

// The accounts bills are paid into, made with the year's data.
inline const QString CashAccount = QStringLiteral("CASH");
inline const QString BankAccount = QStringLiteral("BANK");

// What a generated OPD bill is like; the charges and rates come from the seed.
struct BillShape
{
    int lines = 10;
    QDate date;
    QString patient;
    qint64 proposedNo = 0;  // the number the screen proposes (0: none)
    bool discounted = false; // 10 % off
    bool partPaid = false;   // half the net amount paid, the rest owed
    QString payMode = CashAccount;
};
// A new OPD bill as the screen hands it to the store: grid texts as shown, footer
// totals as the screen computes them.
hospital::OpdBill opdBill(const BillShape& shape, quint32 seed);

// Reads the names of the year's generated accounts back (for a run on a folder
// generated before).
Status loadAccounts(Year& year);

// Writes the year's LEDGER as a plain-text journal for the `ledger` accounting
// program: one transaction per document (the rows of one type word, number and date,
// which the writers store together), each row a posting of its account, debits
// positive, credits negative, exact to the paisa. Reads the rows in batches.
Status writeJournal(const Year& year, const QString& path);

// The generator's options (folder, sizes, seed), shared by every benchmark program.
void addOptions(QCommandLineParser& parser);
// The folder named by the options: --dir, or a new folder under the temporary folder.
QString folderFrom(const QCommandLineParser& parser);
Sizes sizesFrom(const QCommandLineParser& parser);
// openFolder on the folder of the options; says on standard error why it failed.
std::optional<Year> openFromOptions(const QCommandLineParser& parser);

// openFromOptions, then the data: generated into the folder, or with `reuse` the
// accounts generated there before; prints the generation's time and peak memory (the
// folder's opening, with the seed users' password hashing, not counted), or says on
// standard error why there is no data.
std::optional<Year> preparedFromOptions(const QCommandLineParser& parser, bool reuse);

// Peak resident memory of this process in MB (VmHWM), or -1 when unknown.
double peakMemoryMb();
// A figure of this process's memory in kB as /proc/self/status gives it ("VmRSS",
// "VmHWM"), or -1 when unknown.
double memoryStatusKb(const char* field);
// The value at fraction p (0 to 1) of sorted latencies, nearest rank.
double percentile(const std::vector<double>& sorted, double p);

// A save benchmark's command line: the generator's options, --saves (default 2000),
// --reuse, and `more`; parsed.
void parseSaveOptions(QCoreApplication& app, QCommandLineParser& parser, const QString& description,
                      const QList<QCommandLineOption>& more = {});
// Runs `save` for bills 0 to n-1, each in its own unit of work on the data file, timed
// from its opening to its commit. The latencies in the order saved, or nothing after a
// failure, which is printed.
std::optional<std::vector<double>> timeSaves(int n, const std::function<Status(db::Tx&, int)>& save);
// Prints p50, p99, max and the peak memory of a save benchmark, and its budget; then the
// first save and the slowest ones by their place in the run, which tells a first use
// apart from a cost that comes back.
void printLatencies(const QString& what, const QString& folder, const std::vector<double>& ms, bool peakReset,
                    const char* budget);
// Starts the peak afresh from the present resident memory, so that a phase's peak is
// told apart from what came before it; false where the kernel does not offer it.
bool resetPeakMemory();

} // namespace benchgen
