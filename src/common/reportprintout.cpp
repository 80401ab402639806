#include "common/reportprintout.h"

#include "common/reporttable.h"

namespace reportprintout {

namespace {

constexpr int OtherColumns = 15;
// Columns after the serial number that a row prints.
constexpr int MostColumns = 14;

} // namespace

textprintout::Layout layout(const Print& print)
{
    const int first = reporttable::firstColumnWidth(print.rows);
    const int n = int(std::min<qsizetype>(print.headings.size(), MostColumns));
    const int w = 18 * n + first - 15;
    textprintout::Layout l;
    l.company = print.company;
    l.title = print.title;
    l.subTitle = print.period;
    l.centreEmpty = true;
    l.numberLine = print.subHeading;
    l.headingClose = QStringLiteral("  |");
    l.entryClose = QStringLiteral("  |");
    l.margin = 10;
    l.pageWidth = w;
    l.ruleWidth = w + 3;
    l.frameWidth = w + 1;
    for (int i = 0; i < n; ++i)
        l.columns << textprintout::Column{print.headings.at(i), i == 0 ? first : OtherColumns};
    return l;
}

QStringList lines(const Print& print)
{
    textprintout::Writer writer(layout(print));
    for (const QStringList& row : print.rows) {
        // The page break comes before the end test, so a full page breaks also when the
        // table ends there.
        writer.breakIfFull();
        const QString first = row.value(0).trimmed();
        if (first.isEmpty())
            break;
        if (first == QLatin1String("TOTAL"))
            writer.total(row);
        else
            writer.entry(row);
    }
    if (!print.closing.isEmpty())
        writer.closingLine(print.closing);
    return writer.finish();
}

} // namespace reportprintout
