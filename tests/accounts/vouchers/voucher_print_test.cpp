// The voucher's text printout: widths from the grid, the heading block, the lines and
// the TOTAL line as the file holds them, and the page breaks.
#include "accounts/vouchers/voucher_print.h"
#include "common/printout/textprintout.h"
#include "typedvoucher.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using accounts::VoucherPrint;

QString sp(int n) { return QString(n, ' '); }

VoucherPrint printOf(QList<QStringList> rows)
{
    return VoucherPrint{"CITY HOSPITAL",
                        "PAYMENT VOUCHER",
                        "COMPUTTER PAYMENT VOUCHER NO ",
                        "5",
                        "02/04/2025",
                        {"D/C", "ACCOUNT", "DEBIT (Rs.)", "CREDIT (Rs.)", "VOUCHER / BILL NO", "NARRATION"},
                        printLines(rows),
                        "500",
                        "500"};
}

QList<QStringList> numberedLines(int count)
{
    QList<QStringList> rows;
    for (int i = 1; i <= count; ++i)
        rows << QStringList{i % 2 ? "D" : "C", QStringLiteral("ACCOUNT %1").arg(i), "10", "", "", ""};
    return rows;
}

QByteArray voucherReference(const char* name)
{
    QFile f(QStringLiteral(":/accounts/%1").arg(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(VoucherPrint, AnEmptyGridPrintsTheHeadingTheTotalAndARuleOverTheNarrowestWidths)
{
    VoucherPrint p = printOf({});
    p.debitTotal = "0";
    p.creditTotal = "0";
    const auto w = accounts::mic_cal(p);
    EXPECT_EQ(w.account, 7);
    EXPECT_EQ(w.narration, 9);
    // W = 79 and R = 100: the name stands after half of 66, the title after half of 64,
    // the period line holds half of 79 rounded to the even 40.
    const QString m = sp(10);
    const QString rule = m + QString(103, '=');
    const QStringList expected{
        m + sp(33) + "CITY HOSPITAL",
        "",
        m + sp(32) + "PAYMENT VOUCHER",
        "",
        m + sp(40),
        "",
        m + "COMPUTTER PAYMENT VOUCHER NO  5  DATE: 02/04/2025",
        rule,
        m + "|  D/C | ACCOUNT" + sp(21) + " | DEBIT (Rs.)" + sp(4) + " | CREDIT (Rs.)" + sp(3) + " | VOUCHER / BILL NO | NARRATION | ",
        rule,
        m + "|  TOTAL" + sp(29) + " | 0" + sp(14) + " | 0" + sp(14) + " |",
        rule,
    };
    EXPECT_EQ(accounts::voucherPrintout(p).join('\n').toStdString(), expected.join('\n').toStdString());
}

TEST(VoucherPrint, TheFileHoldsTheLinesAsTheReferenceWithALongAccountCutAndWidthsFromTheLines)
{
    // The third row has a mark but no account: it prints, and ends the measuring.
    const VoucherPrint p = printOf({{"D", "RENT OF THE NEW BUILDING ON MAIN ROAD", "500", "", "17", "March rent"},
                                    {"C", "Cash", "", "500", "", "paid in cash at the counter"},
                                    {"C", "", "", "", "", "a narration longer than the others"}});
    const auto w = accounts::mic_cal(p);
    EXPECT_EQ(w.account, 37);
    EXPECT_EQ(w.narration, 27);
    const QStringList lines = accounts::voucherPrintout(p);
    EXPECT_EQ(lines.at(10), sp(10) + "|  D  " + " | " + "RENT OF THE NEW BUILDING ON " + " | " + "500" + sp(12) + " | "
                                + sp(15) + " | " + "17" + sp(13) + " | " + "March rent" + sp(17) + " | ");
    EXPECT_EQ(lines.at(11), sp(10) + "|" + sp(120) + " |");
    EXPECT_EQ(lines.at(12), sp(10) + "|" + QString(120, '-') + "-|");
    EXPECT_EQ(textprintout::fileBytes(lines), voucherReference("payment_voucher.txt"));
}

TEST(VoucherPrint, TwentyFiveLinesFillAPageAndTheVouchersEndStillBreaksIt)
{
    auto pages = [](const QStringList& lines) {
        QList<int> continued;
        for (const QString& l : lines)
            if (l.startsWith(sp(60) + "Cont...on Page "))
                continued << l.mid(75).toInt();
        return continued;
    };
    const struct
    {
        int lines;
        QList<int> continued;
        int fileLines;
    } cases[] = {
        {24, {}, 10 + 24 * 3 + 2},
        // The break fires at the empty 26th row: the second page holds the heading block,
        // the TOTAL line and the rule.
        {25, {2}, 10 + 25 * 3 + 3 + 10 + 2},
        {104, {2, 3, 4, 5}, 10 + 104 * 3 + 4 * 13 + 2},
    };
    for (const auto& c : cases) {
        const QStringList lines = accounts::voucherPrintout(printOf(numberedLines(c.lines)));
        EXPECT_EQ(pages(lines), c.continued) << c.lines;
        EXPECT_EQ(lines.size(), c.fileLines) << c.lines;
    }
    const QStringList full = accounts::voucherPrintout(printOf(numberedLines(104)));
    EXPECT_EQ(full.at(10 + 25 * 3 + 3 + 10), sp(10) + "|  C   | ACCOUNT 26" + sp(18) + " | 10" + sp(13) + " | "
                                                  + sp(15) + " | " + sp(15) + " | " + sp(9) + " | ");
}

TEST(VoucherPrint, AContrasLongNarrationWrapsInsideItsFrameAtWordBreaks)
{
    // The contra's narration column is as wide as its accounts (12 here): a longer
    // narration goes on as many continuation lines as it needs, broken at word breaks (a
    // word longer than the column where the column ends), and no line runs past the frame.
    const struct
    {
        const char* narration;
        QStringList pieces;
    } cases[] = {
        {"CASH DEPOSITED AT BRANCH TODAY BY CASHIER", {"CASH", "DEPOSITED AT", "BRANCH TODAY", "BY CASHIER"}},
        {"CASH DEPOSITED AT THE MAIN BRANCH TODAY BY THE HEAD CASHIER",
         {"CASH", "DEPOSITED AT", "THE MAIN", "BRANCH TODAY", "BY THE HEAD", "CASHIER"}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", {"ABCDEFGHIJKL", "MNOPQRSTUVWX", "YZ0123456"}},
        {"cash deposited", {"cash", "deposited"}},
    };
    for (const auto& c : cases) {
        VoucherPrint p = printOf({{"D", "STATE BANK 1", "500", "", "", c.narration},
                                  {"C", "CASH ACCOUNT", "", "500", "", "by the cashier"}});
        p.narrationAsWideAsAccounts = true;
        const QStringList lines = accounts::voucherPrintout(p);
        // The frame: the line that closes each entry, "|-----|".
        const auto frame = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("|---"); });
        ASSERT_NE(frame, lines.end());
        const qsizetype width = frame->size();
        for (qsizetype i = 10; i < lines.size(); ++i)
            EXPECT_LE(lines.at(i).trimmed().size() + 10, width) << lines.at(i).toStdString();
        // The first entry's lines from the heading block on, each narration cell read.
        const qsizetype first = std::find_if(lines.begin(), lines.end(), [](const QString& l) {
                                    return l.contains("STATE BANK 1");
                                }) - lines.begin();
        QStringList shown;
        // Down to the framed blank line that closes the entry.
        auto framedBlank = [](const QString& l) { return l.trimmed().mid(1, l.trimmed().size() - 2).trimmed().isEmpty(); };
        for (qsizetype i = first; i < lines.size() && !framedBlank(lines.at(i)); ++i) {
            const QStringList cells = lines.at(i).split('|');
            shown << cells.value(6).trimmed();
        }
        EXPECT_EQ(shown, c.pieces) << c.narration;
    }
}
