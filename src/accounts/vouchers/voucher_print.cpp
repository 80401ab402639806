#include "accounts/vouchers/voucher_print.h"

#include "common/printout/textprintout.h"
#include "core/numtext.h"

namespace accounts {

namespace {

// The grid's lines; rows not given are empty.
constexpr int GridLines = 104;

enum Cell { SideCell, AccountCell, DebitCell, CreditCell, ReferenceCell, NarrationCell };

// The text without its trailing blanks.
int trailingTrimmedLength(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return int(n);
}

QString padded(const QString& text, int width)
{
    return text + QString(std::max<qsizetype>(0, width - text.size()), QLatin1Char(' '));
}

// A line's six cells, D/C to NARRATION, as the grid shows them; the amounts as plain
// numbers, as the TOTAL line prints them.
QStringList printedCells(const VoucherLine& line)
{
    const VoucherCells c = cellsOf({line}).value(0);
    const auto amount = [](money::Paise a) { return a.isZero() ? QString() : numtext::plainNumber(a.rupees()); };
    return {c.side, c.account, amount(line.debit), amount(line.credit), c.reference, c.narration};
}

} // namespace

PrintWidths mic_cal(const VoucherPrint& print)
{
    PrintWidths w{0, 0};
    QList<QStringList> rows{print.headings};
    for (const VoucherLine& l : print.lines)
        rows << printedCells(l);
    for (const QStringList& row : rows) {
        if (row.value(AccountCell).isEmpty())
            break;
        w.account = std::max(w.account, trailingTrimmedLength(row.value(AccountCell)));
        w.narration = std::max(w.narration, trailingTrimmedLength(row.value(NarrationCell)));
    }
    w.account = std::max(w.account, 7);
    w.narration = std::max(w.narration, 9);
    return w;
}

QStringList voucherPrintout(const VoucherPrint& print)
{
    const PrintWidths w = mic_cal(print);
    textprintout::Layout layout;
    layout.company = print.company;
    layout.title = print.title;
    layout.centreEmpty = true;
    layout.numberLine = print.numberWords + QStringLiteral(" ") + print.number + QStringLiteral("  DATE: ") + print.date;
    layout.headingClose = QStringLiteral(" | ");
    layout.pageWidth = 63 + w.account + w.narration;
    const int narration = print.narrationAsWideAsAccounts ? w.account : w.narration;
    layout.ruleWidth = 94 + narration;
    const int widths[] = {3, 28, 15, 15, 15, narration};
    // A narration wider than its column goes on continuation lines inside the frame.
    const int narrationWrap = print.narrationAsWideAsAccounts ? narration : -1;
    for (int i = 0; i < 6; ++i)
        layout.columns << textprintout::Column{print.headings.value(i), widths[i],
                                               i == NarrationCell ? narrationWrap : -1, i == AccountCell};

    textprintout::Writer writer(layout);
    for (int i = 0; i < GridLines; ++i) {
        const QStringList row = i < print.lines.size() ? printedCells(print.lines.at(i)) : QStringList();
        // The page break comes before the end test, so a full page breaks also when
        // the voucher ends there.
        writer.breakIfFull();
        if (row.value(SideCell).trimmed().isEmpty())
            break;
        writer.entry(row);
    }
    writer.line(QStringLiteral("|  TOTAL") + QString(29, QLatin1Char(' ')) + QStringLiteral(" | ")
                + padded(print.debitTotal, 15) + QStringLiteral(" | ") + padded(print.creditTotal, 15)
                + QStringLiteral(" |"));
    return writer.finish();
}

} // namespace accounts
