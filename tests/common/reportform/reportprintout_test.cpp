// The report grid's text printout and the report table's texts: the three-group trial
// balance against its reference file, the page breaks at 24, 25 and 26 rows, a total
// row, and texts wider than their fields.
#include "common/reportform/reportprintout.h"
#include "common/reportform/reporttable.h"
#include "common/printout/textprintout.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray printoutReference(const char* name)
{
    QFile f(QStringLiteral(":/common/%1").arg(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

reportprintout::Print trialPrint(const QList<QStringList>& rows, const QString& debit, const QString& credit)
{
    reportprintout::Print p;
    p.company = QStringLiteral("SAMPLE FIRM");
    p.title = QStringLiteral("TRAIL BALANCE");
    p.period = QStringLiteral("From 01/04/2024 to 31/03/2025");
    p.subHeading = QStringLiteral("ALL GROUP");
    p.headings = {QStringLiteral("ACCOUNT GROUP"), QStringLiteral("DEBIT"), QStringLiteral("CREDIT")};
    p.rows = rows;
    p.closing = {QStringLiteral("TOTAL"), debit, credit};
    return p;
}

// Rows "Account 01" ... with 100.00 each in the debit column, then the blank row and END
// as a fill with equal totals leaves them.
QList<QStringList> numberedRows(int count)
{
    QList<QStringList> rows;
    for (int i = 1; i <= count; ++i)
        rows << QStringList{QStringLiteral("Account %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("100.00"), {}};
    rows << QStringList{{}, {}, {}} << QStringList{QStringLiteral("END"), {}, {}};
    return rows;
}

} // namespace

TEST(ReportPrintout, ThreeGroupsWithEqualTotalsMatchTheReferenceAndEndBeforeEnd)
{
    const auto p = trialPrint({{"Bank Accounts", "23,456.00", ""},
                               {"Capital Account", "", "50,000.00"},
                               {"Cash in Hands", "26,544.00", ""},
                               {"", "", ""},
                               {"END", "", ""}},
                              QStringLiteral("50,000.00"), QStringLiteral("50,000.00"));
    EXPECT_EQ(textprintout::fileBytes(reportprintout::lines(p)), printoutReference("trial_balance_three_groups.txt"));
}

TEST(ReportPrintout, TwentyFiveRowsFillAPageAndTheBreakComesBeforeTheTotalLine)
{
    const auto bytes = [](int rows) {
        return textprintout::fileBytes(reportprintout::lines(trialPrint(numberedRows(rows), "2,500.00", "0.00")));
    };
    EXPECT_EQ(bytes(25), printoutReference("trial_balance_25_rows.txt"));
    EXPECT_EQ(bytes(26), printoutReference("trial_balance_26_rows.txt"));

    // 24 rows: one page of 10 heading lines and 3 lines a row, the total line and a rule.
    const QStringList one = reportprintout::lines(trialPrint(numberedRows(24), "2,400.00", "0.00"));
    EXPECT_EQ(one.size(), 10 + 24 * 3 + 2);
    EXPECT_FALSE(one.join('\n').contains("Cont...on Page"));
}

TEST(ReportPrintout, DifferingTotalsPrintTheDifferenceAndEndRowsAndATotalRowStandsBetweenRules)
{
    const auto p = trialPrint({{"Cash in Hands", "250.00", ""},
                               {"TOTAL", "250.00", "0.00"},
                               {"DIFFERENCE IN OB", "", "250.00"},
                               {"END", "", ""}},
                              QStringLiteral("250.00"), QStringLiteral("250.00"));
    const QStringList lines = reportprintout::lines(p);
    // The longest first column is "DIFFERENCE IN OB": W = 16 + 39 = 55, rules of 58.
    const QString rule = QString(10, ' ') + QString(58, '=');
    const QString frame = QString(10, ' ') + "|" + QString(56, ' ') + "|";
    const QString dashes = QString(10, ' ') + "|" + QString(56, '-') + "|";
    const QStringList body = lines.mid(10);
    const QStringList expected = {
        "          |  Cash in Hands    | 250.00          |                  |",
        frame,
        dashes,
        rule,
        "          |  TOTAL            | 250.00          | 0.00             |",
        rule,
        "          |  DIFFERENCE IN OB |                 | 250.00           |",
        frame,
        dashes,
        "          |  END              |                 |                  |",
        frame,
        dashes,
        "          |  TOTAL            | 250.00          | 250.00           |",
        rule,
    };
    EXPECT_EQ(body, expected);
}

TEST(ReportPrintout, TextsWiderThanTheirFieldsPrintWholeAndTheReportStillCloses)
{
    // No row at all: the first column is 0 wide, narrower than its heading and "TOTAL".
    auto p = trialPrint({{"", "", ""}, {"END", "", ""}}, QStringLiteral("0.00"), QStringLiteral("0.00"));
    p.subHeading = QStringLiteral(" Sundry Debtors ");
    const QStringList lines = reportprintout::lines(p);
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.at(6), QStringLiteral("           Sundry Debtors ")); // as held, not centred
    EXPECT_EQ(lines.at(8), QStringLiteral("          |  ACCOUNT GROUP | DEBIT           | CREDIT           |"));
    EXPECT_EQ(lines.at(10), QStringLiteral("          |  TOTAL | 0.00            | 0.00             |"));
    // W = 18 x 3 + 0 - 15 = 39: rules of 42.
    EXPECT_EQ(lines.at(11), QString(10, ' ') + QString(42, '='));

    // A name with outer blanks: measured without its trailing blanks, printed trimmed.
    const auto spaced = trialPrint({{"  Cash  ", "1.00", ""}, {"", "", ""}}, "1.00", "0.00");
    EXPECT_EQ(reportprintout::lines(spaced).at(10), QStringLiteral("          |  Cash   | 1.00            |                  |"));
}

TEST(ReportTable, AmountsAreGroupedAlikeAtEverySize)
{
    // A cell and a total label show an amount in the same one money text.
    struct Case
    {
        double amount;
        const char* shown;
    };
    const Case cases[] = {
        {0, "0.00"},
        {1234567.5, "12,34,567.50"},
        {99999999.99, "9,99,99,999.99"},
        {100000000, "10,00,00,000.00"},
        {1272427295, "1,27,24,27,295.00"},
        {999999999999.99, "9,99,99,99,99,999.99"},
        {-250, "-250.00"},
        {-1234567.5, "-12,34,567.50"},
        {-0.4, "-0.40"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reporttable::amountText(c.amount), QLatin1String(c.shown)) << c.amount;
        EXPECT_EQ(reporttable::totalText(c.amount), QLatin1String(c.shown)) << c.amount;
    }
}
