// The ledger statements' text printout (LEDGER.txt): the account ledger and the bank
// reconciliation against reference files, and where the pages break.
#include "accounts/ledgers/ledger_print.h"
#include "common/printout/textprintout.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Eight headings, matching the eight cells of an entry row; both kinds of printout are given the
// same ones.
const QStringList LedgerHeadings{"DATE", "TYPE", "VCH/BILL", "PARTICULARS", "DEBIT (Rs.)", "CREDIT (Rs.)",
                                 "BALANCE", "NARRATION"};

// A file that cannot be opened gives empty bytes, so a missing reference shows up as a failed
// comparison.
QByteArray ledgerReference(const char* name)
{
    QFile f(QStringLiteral(":/accounts/%1").arg(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fills in what the tests have in common on its own copy of the printout. Opening, closing, totals
// and rows are left for the caller.
accounts::LedgerPrintout filled(accounts::LedgerPrintout p, const QString& account, const QString& to)
{
    p.company = "CITY HOSPITAL";
    p.account = account;
    p.from = "01/04/2025";
    p.to = to;
    p.headings = LedgerHeadings;
    return p;
}

// Builds count entries that differ only in their number, then the blank row, the total and END as
// the screen's grid has them. The totals stay at 10.00 for any count, because these rows serve to
// test page breaks and not sums.
accounts::LedgerPrintout entries(int count)
{
    accounts::LedgerPrintout p = filled(accounts::accountLedgerPrintout(), "CASH", "31/03/2026");
    for (int i = 1; i <= count; ++i)
        p.rows << QStringList{"02-04-2025", "OPD", QString::number(i), "PATIENT", "10.00", "0.00", "10.00", "BILL"};
    p.rows << QStringList(8) << QStringList{"", "", "", "TOTAL", "10", "0", "", ""} << QStringList{"END"};
    p.debitTotal = "10.00";
    p.creditTotal = "0.00";
    return p;
}

} // namespace

TEST(LedgerPrintout, TheAccountLedgerWrapsLongTextsOntoAContinuationLineAndStopsAtTheBlankRow)
{
    accounts::LedgerPrintout p = filled(accounts::accountLedgerPrintout(), "CASH", "31/03/2026");
    p.openText = "1,000.00 Dr.";
    p.closeText = "1,250.00 Dr.";
    p.debitTotal = "550.00";
    p.creditTotal = "300.00";
    // The second entry has a name of 29 characters and a narration of 33, both too long for their
    // columns; the third has a name of exactly 21. The balances run 1000 + 500 - 300 + 50 = 1250.
    // The grid's own TOTAL of 1550 includes the opening, while the debit total handed over is 550.
    p.rows = {{"02-04-2025", "OPD", "12", "RAMESH KUMAR", "500.00", "0.00", "1,500.00", "OPD BILL"},
              {"03-04-2025", "PAYMENT", "3", "A VERY LONG SUPPLIER NAME LTD", "0.00", "300.00", "1,200.00",
               "PAID FOR MONTHLY MEDICINES SUPPLY"},
              {"04-04-2025", "RECEIVE", "4", "EXACTLY TWENTYONE CHR", "50.00", "0.00", "1,250.00", "SHORT"},
              QStringList(8),
              {"", "", "", "TOTAL", "1550", "300", "", ""},
              {"END", "", "", "", "", "", "", ""}};
    // Compared byte for byte, so a change in padding, rules or line ends also needs a new
    // reference file.
    EXPECT_EQ(textprintout::fileBytes(accounts::ledgerPrintoutLines(p)), ledgerReference("ledger_account.txt"));
}

TEST(LedgerPrintout, TheBankReconciliationKeepsItsTypeAndNumberCellsToTheHeadingsWidth)
{
    accounts::LedgerPrintout p = filled(accounts::bankPrintout(), "Bank Accounts", "30/04/2025");
    p.openText = ".00 Dr.";
    p.closeText = "3,800.00 Dr.";
    p.debitTotal = "5,000.00";
    p.creditTotal = "1,200.00";
    // These rows simply run out, with no blank row or END behind them, so the printout must also
    // finish at the end of the list.
    p.rows = {{"02-04-2025", "RECEIVE", "4", "RAMESH KUMAR", "5,000.00", "0.00", "5,000.00 Dr.", "STATE BANK"},
              {"05-04-2025", "PAYMENT", "3", "MEDICINE SUPPLIERS", "0.00", "1,200.00", "3,800.00 Dr.", "STATE BANK"}};
    EXPECT_EQ(textprintout::fileBytes(accounts::ledgerPrintoutLines(p)), ledgerReference("ledger_bank.txt"));
}

TEST(LedgerPrintout, TwentyFiveEntriesFillAPageAndTheTwentySixthOpensTheNext)
{
    // A page closes as soon as its 25th entry is printed, even if nothing follows: 25 entries give
    // a second page holding just the totals. 51 entries make 25 + 25 + 1, three pages.
    const struct
    {
        int entries;
        int pages;
        int entriesOnLastPage;
    } cases[] = {{0, 1, 0}, {24, 1, 24}, {25, 2, 0}, {26, 2, 1}, {51, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        const QStringList lines = accounts::ledgerPrintoutLines(entries(c.entries));
        // Each page except the last ends in one such line, hence the + 1 below.
        const qsizetype breaks = lines.filter("Cont...on Page ").size();
        EXPECT_EQ(breaks + 1, c.pages);
        // With a single page the filtered list is empty, and last() may not be called on an empty
        // list.
        if (breaks > 0) {
            EXPECT_EQ(lines.filter("Cont...on Page ").last().trimmed(), QStringLiteral("Cont...on Page %1").arg(c.pages));
        }
        // The last page: the later-page heading (no opening line again), its entries,
        // then the total line, the rule and the closing line.
        qsizetype heading = 0;
        // Runs through to the end without stopping at a match, so heading is left at the last
        // page's heading.
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith("    |  DATE"))
                heading = i;
        const QStringList lastPage = lines.mid(heading);
        // Counts entries by their date, which is the same on each row that entries() makes.
        EXPECT_EQ(lastPage.filter("|  02-04-2025").size(), c.entriesOnLastPage);
        EXPECT_TRUE(lastPage.at(lastPage.size() - 3).contains("TOTAL"));
        EXPECT_TRUE(lines.last().startsWith(QString(110, ' ') + "CLOSING BALANCE"));
        EXPECT_EQ(lines.filter("OPENING BALANCE").size(), 1);
    }
}
