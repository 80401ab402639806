// bench_ledger_reports: the ledger reports on a generated year of 1,000,000 LEDGER rows
// over 5,000 accounts: the group-wise trial balance (its group stamp included), the
// all-accounts trial balance and one account's statement between two dates, several
// runs each; then Debian's `ledger` over the same rows written as a journal, timed in the
// same run, its balances compared with the all-accounts view; and the peak resident
// memory of the reports.
#include "benchgen.h"

#include "accounts/ledgers/account_statement.h"
#include "accounts/books/trial_balance.h"
#include "core/money.h"
#include "db/database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Holds the durations of one kind of report, one entry per call, and prints them as a single line
// of the result.
struct Timings
{
    // Kept in the order the calls were made. Its size is also the number of statements taken,
    // which the average of listed rows divides by.
    std::vector<double> ms;
    void add(const QElapsedTimer& t) { ms.push_back(t.nsecsElapsed() / 1e6); }
    // Sorts a copy, so the recorded order stays. With an even count it takes the upper of the two
    // middle values: for 10, 20, 30 and 40 the index is 4 / 2 = 2, which gives 30. No runs give 0.
    double median() const
    {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s.empty() ? 0 : s[s.size() / 2];
    }
    double max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    // The budget is held against the slowest run, not the median, so one slow run is enough for
    // OVER. The mark is only printed; it does not change the exit status.
    void print(const char* what, double budgetMs) const
    {
        std::printf("  %-44s median %8.2f ms   max %8.2f ms   (%zu runs; budget %.0f ms)%s\n", what, median(), max(),
                    ms.size(), budgetMs, max() <= budgetMs ? "" : "  OVER");
    }
};

// Every account's signed balance in paise (debit positive), accounts with none left out.
using Balances = QHash<QString, qint64>;

Balances balancesOf(const accounts::TrialBalance& tb)
{
    // Names are simplified (trimmed, inner runs of blanks made one) so that they can serve as keys
    // against the names `ledger` prints. Two lines whose names come out the same are added
    // together, not overwritten.
    Balances b;
    for (const auto& line : tb.lines) {
        // Whole paise make the later comparison exact; two doubles worked out by different
        // programs could differ in the last bits.
        const qint64 p = money::paise(line.net.amount);
        // The side gives the sign: a debit net of 250.00 is held as 25000, a credit net of 250.00
        // as -25000.
        if (p != 0)
            b[line.name.simplified()] += line.net.side == accounts::TrialSide::Debit ? p : -p;
    }
    return b;
}

// `ledger bal` in one line per account: "<amount>|<account>".
Balances parseLedger(const QByteArray& output)
{
    Balances b;
    for (const QByteArray& raw : output.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        // A line without a bar holds no balance. The empty piece after the last newline is passed
        // over here too.
        if (bar < 0)
            continue;
        QString amount = line.left(bar).trimmed();
        amount.remove(QLatin1Char(','));
        const qint64 p = money::paise(amount.toDouble());
        // Zero balances are left out here as in balancesOf, otherwise a settled account would turn
        // up among the names found only in `ledger`.
        if (p != 0)
            b[line.mid(bar + 1).trimmed()] += p;
    }
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the ledger reports and compares them with `ledger bal`."));
    benchgen::addOptions(parser);
    parser.addOptions({
        {QStringLiteral("reuse"), QStringLiteral("Use the data already generated in --dir instead of generating.")},
        {QStringLiteral("runs"), QStringLiteral("Runs of each trial balance (default 5)."), QStringLiteral("n"),
         QStringLiteral("5")},
        {QStringLiteral("statements"), QStringLiteral("Account statements per run (default 20)."), QStringLiteral("n"),
         QStringLiteral("20")},
        {QStringLiteral("ledger-program"), QStringLiteral("The ledger program (default ledger; none: skip it)."),
         QStringLiteral("path"), QStringLiteral("ledger")},
    });
    parser.process(app);

    const QString folder = benchgen::folderFrom(parser);
    auto year = benchgen::preparedFromOptions(parser, parser.isSet(QStringLiteral("reuse")));
    if (!year)
        return 1;
    QElapsedTimer clock;
    const QString journal = folder + QStringLiteral("/bench.journal");
    clock.start();
    // The journal is written before the peak memory is reset and before any report is timed, so
    // its cost falls on neither.
    if (const Status j = benchgen::writeJournal(*year, journal); !j.ok()) {
        std::fprintf(stderr, "journal: %s\n", qPrintable(j.error()));
        return 1;
    }
    std::printf("journal of %s written in %.1f s\n", qPrintable(journal), clock.elapsed() / 1000.0);
    // When the reset does not succeed, the peak also covers the generating and the journal; the
    // result line then says it is of the whole run.
    const bool peakReset = benchgen::resetPeakMemory();

    QSqlDatabase db = db::data();
    const accounts::LedgerPeriod wholeYear{year->start, year->end};
    // Text that is not a number reads as 0 and is raised to 1, so the loops below run at least
    // once and the averages have something to divide by.
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());
    const int statements = std::max(1, parser.value(QStringLiteral("statements")).toInt());
    // The seed is fixed, so the same data and options give the same accounts and periods each time
    // and the timings can be compared between runs of the program.
    std::mt19937 rnd(7);
    const int days = int(year->start.daysTo(year->end));
    // The worst end date for the kept months: the middle of a month, whose first half is
    // read row by row.
    const QDate midMonth(year->end.year(), year->end.month(), 15);
    Timings groupWise, allAccounts, statement, groupWiseMid, allAccountsMid, cashWeek;
    accounts::TrialBalance all;
    qint64 statementRows = 0;
    for (int run = 0; run < runs; ++run) {
        // The clock is started afresh before each report and read right after it; results are
        // checked only afterwards, so the checks are not in the times.
        clock.start();
        const auto g = accounts::stampAndGroupWiseTrialBalance(db, year->code, wholeYear);
        groupWise.add(clock);
        clock.start();
        const auto a = accounts::allAccountsTrialBalance(db, year->code, wholeYear);
        allAccounts.add(clock);
        if (!g.ok() || !a.ok()) {
            std::fprintf(stderr, "trial balance: %s\n", qPrintable(g.ok() ? a.error() : g.error()));
            return 1;
        }
        // The copy is made outside the timed part. The view of the last run is the one compared
        // with `ledger`, and it covers the whole year as the journal does.
        all = *a;
        clock.start();
        const auto gm = accounts::stampAndGroupWiseTrialBalance(db, year->code, {year->start, midMonth});
        groupWiseMid.add(clock);
        clock.start();
        const auto am = accounts::allAccountsTrialBalance(db, year->code, {year->start, midMonth});
        allAccountsMid.add(clock);
        clock.start();
        // The cash account is given zero opening figures instead of having them read, so this time
        // is that of the statement alone.
        const auto cash = accounts::accountStatement(db, year->code, benchgen::CashAccount, 0, 0,
                                                     {midMonth.addDays(-6), midMonth});
        cashWeek.add(clock);
        if (!gm.ok() || !am.ok() || !cash.ok()) {
            std::fprintf(stderr, "mid-month reports failed\n");
            return 1;
        }
        for (int i = 0; i < statements; ++i) {
            // A patient's account over a period that starts and ends inside months.
            const QString name = year->accounts.at(int(rnd() % quint32(year->accounts.size())));
            // Needs a year of more than 40 days, or the remainder has no valid range. With 364
            // days from start to end the offset runs from 0 to 323, so at least 41 days are left
            // after the first date.
            const QDate from = year->start.addDays(rnd() % quint32(days - 40));
            // The period is at least 10 days long and ends before the year's last day: with 41
            // days left, the offset is 10 plus 0 to 30, at most 40.
            const QDate to = from.addDays(10 + rnd() % quint32(std::max(1, int(from.daysTo(year->end)) - 10)));
            // The opening is read inside the timed part, since the statement starts from it; the
            // figure is for both queries together.
            clock.start();
            const auto opening = accounts::accountOpening(db, year->code, name);
            if (!opening.ok()) {
                std::fprintf(stderr, "opening: %s\n", qPrintable(opening.error()));
                return 1;
            }
            const auto st = accounts::accountStatement(db, year->code, name, opening->dr, opening->cr, {from, to});
            statement.add(clock);
            if (!st.ok()) {
                std::fprintf(stderr, "statement: %s\n", qPrintable(st.error()));
                return 1;
            }
            // Summed over all runs, as the statement times are: 5 runs of 20 statements give 100
            // entries to divide by.
            statementRows += st->lines.size();
        }
    }
    // Read before the output of `ledger` is taken in and parsed, so that this does not count
    // towards the reports' peak.
    const double peak = benchgen::peakMemoryMb();

    std::printf("bench_ledger_reports: %s (folder %s)\n",
                qPrintable(QStringLiteral("%1 accounts, LEDGER of year %2").arg(all.lines.size()).arg(year->code)),
                qPrintable(folder));
    groupWise.print("group-wise trial balance, stamp included", 100);
    allAccounts.print("all-accounts trial balance", 100);
    groupWiseMid.print("group-wise, the period ending mid-month", 100);
    allAccountsMid.print("all-accounts, the period ending mid-month", 100);
    statement.print("one account's statement between two dates", 20);
    cashWeek.print("the cash account's statement of one week", 20);
    std::printf("  (statements listed %.1f rows on average)\n", double(statementRows) / double(statement.ms.size()));
    std::printf("  peak memory %.1f MB%s; budget 150 MB\n", peak, peakReset ? " (of the reports)" : " (of the whole run)");

    const QString program = parser.value(QStringLiteral("ledger-program"));
    // Without the program there is nothing to compare with, so the run ends here with success once
    // the reports have been timed.
    if (program == QLatin1String("none"))
        return 0;
    QProcess ledger;
    clock.start();
    // The format puts the amount before the bar and the account after it, which is what
    // parseLedger splits on; change both together. The arguments go to the program without a
    // shell, so a folder name with blanks needs no quoting.
    ledger.start(program, {QStringLiteral("-f"), journal, QStringLiteral("bal"), QStringLiteral("--flat"),
                           QStringLiteral("--no-total"), QStringLiteral("--balance-format"),
                           QStringLiteral("%(scrub(display_total))|%(account)\n")});
    // Waits without a time limit, as a year's journal may take long. A program that could not be
    // started, one that crashed and one that returned an error all end here.
    if (!ledger.waitForFinished(-1) || ledger.exitStatus() != QProcess::NormalExit || ledger.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), ledger.readAllStandardError().constData());
        return 1;
    }
    // Covers starting the program, its reading of the journal and its printing, but not the
    // parsing of its output.
    const double ledgerMs = clock.nsecsElapsed() / 1e6;
    const Balances theirs = parseLedger(ledger.readAllStandardOutput());
    const Balances ours = balancesOf(all);
    // The all-accounts view lists the account master; rows posted to a name with no
    // account (a bill's charge heads) show only in `ledger`, so those are named apart.
    int differing = 0;
    // An account that `ledger` does not list reads as 0 there, so any balance of ours other than
    // zero counts as differing.
    for (auto it = ours.cbegin(); it != ours.cend(); ++it)
        if (theirs.value(it.key()) != it.value())
            ++differing;
    QStringList withoutAccount;
    for (auto it = theirs.cbegin(); it != theirs.cend(); ++it)
        if (!ours.contains(it.key()))
            withoutAccount << it.key();
    // A QHash has no fixed order; sorting makes the printed list the same from run to run.
    withoutAccount.sort();
    // The floor of 0.001 ms keeps the division from zero. As an example, 20 s against a median of
    // 50 ms is 400 times, well over the 100 asked for.
    const double times = ledgerMs / std::max(0.001, allAccounts.median());
    std::printf("  `%s bal`: %.2f s, %.0f times the all-accounts trial balance's median (budget 100 times)%s\n",
                qPrintable(program), ledgerMs / 1000.0, times, times >= 100 ? "" : "  UNDER");
    std::printf("  balances compared: %lld accounts with a balance, %d differ; %lld names posted without an account "
                "(only there): %s\n",
                static_cast<long long>(ours.size()), differing, static_cast<long long>(withoutAccount.size()),
                qPrintable(withoutAccount.join(QStringLiteral(", "))));
    // Status 2 means that the balances differ, 1 that a step failed. Missed budgets and names
    // without an account leave it at 0.
    return differing == 0 ? 0 : 2;
}
