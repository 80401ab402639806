#include "accounts/ledgers/ledger_print.h"

#include "core/padding.h"
#include "common/printout/textprintout.h"

namespace accounts {

namespace {

using padding::blanks;

enum Cell { Date, Type, Number, Particulars, Debit, Credit, Balance, Narration };

// The longest narration, without trailing blanks, from the headings down to the first
// row without a particulars text; at least the heading's own length.
int longestNarration(const LedgerPrintout& p)
{
    int longest = 0;
    QList<QStringList> walk{p.headings};
    walk << p.rows;
    for (const QStringList& row : walk) {
        if (row.value(Particulars).isEmpty())
            break;
        QString n = row.value(Narration);
        while (n.endsWith(QLatin1Char(' ')))
            n.chop(1);
        longest = std::max(longest, int(n.size()));
    }
    return longest;
}

textprintout::Layout layoutOf(const LedgerPrintout& p)
{
    using textprintout::Column;
    textprintout::Layout l;
    l.company = p.company;
    l.title = p.title;
    l.subTitle = QStringLiteral("ACCOUNT : ") + p.account + blanks(92) + QStringLiteral("From ") + p.from
                 + QStringLiteral(" to ") + p.to;
    l.subTitleAsIs = true;
    l.firstPageLines = {blanks(110) + QStringLiteral("OPENING BALANCE ") + p.openText, QString()};
    l.margin = 4;
    l.pageWidth = 112;
    l.ruleWidth = 140;
    l.frameWidth = 138;
    l.headingClose = QStringLiteral("  |");
    l.entryClose = QStringLiteral("  |");
    l.continuationClose = QStringLiteral("  | ");
    auto heading = [&p](int i) { return p.headings.value(i); };
    // The date always has ten characters and two blanks after it.
    l.columns << Column{.heading = heading(Date), .width = 11, .entryWidth = 12, .firstPageSeparator = QStringLiteral("  | ")};
    // The entries' type and number may be wider than their headings; the continuation
    // line keeps the headings' width, so its bars stand under the headings'.
    l.columns << Column{.heading = heading(Type), .width = 8, .entryWidth = p.typeWidth, .continuationWidth = 8};
    l.columns << Column{.heading = heading(Number), .width = 8, .entryWidth = p.typeWidth, .continuationWidth = 8};
    l.columns << Column{.heading = heading(Particulars), .width = 21, .wrapAbove = 20};
    l.columns << Column{.heading = heading(Debit), .width = 11};
    l.columns << Column{.heading = heading(Credit), .width = 13, .entryWidth = 11};
    l.columns << Column{.heading = heading(Balance), .width = 17};
    l.columns << Column{.heading = heading(Narration), .width = 25, .wrapAbove = 25, .firstPageWidth = longestNarration(p) + 2};
    return l;
}

QString totalCell(const QString& caption) { return caption + blanks(11 - int(caption.trimmed().size())); }

} // namespace

LedgerPrintout accountLedgerPrintout()
{
    LedgerPrintout p;
    p.title = QStringLiteral("ACCONT LEDGER");
    p.typeWidth = 15;
    return p;
}

LedgerPrintout bankPrintout()
{
    LedgerPrintout p;
    p.title = QStringLiteral("BANK RECONCILLATION");
    p.typeWidth = 8;
    return p;
}

QStringList ledgerPrintoutLines(const LedgerPrintout& p)
{
    textprintout::Writer w(layoutOf(p));
    // A full page breaks before the end is reached, so a last page may hold only its
    // heading and the closing lines.
    for (qsizetype i = 0;; ++i) {
        w.breakIfFull();
        const QStringList row = p.rows.value(i);
        if (row.value(Date).trimmed().isEmpty())
            break;
        w.entry(row);
    }
    w.line(QStringLiteral("|  ") + blanks(6) + QStringLiteral("TOTAL") + blanks(47) + QStringLiteral(" | ")
           + totalCell(p.debitTotal) + QStringLiteral(" | ") + totalCell(p.creditTotal) + QStringLiteral(" |"));
    QStringList lines = w.finish();
    lines << blanks(110) + QStringLiteral("CLOSING BALANCE ") + p.closeText;
    return lines;
}

} // namespace accounts
