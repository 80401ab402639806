#include "common/reportform/reportprintout.h"

#include "common/reportform/reporttable.h"

#include <algorithm>

namespace reportprintout {

namespace {

constexpr int OtherColumns = 15;

// A closing line with more cells than the report has columns (two total labels under a
// table of two columns): every cell after the first is 15 wide, so the line runs past
// the rules rather than lose a total.
QString closingPastColumns(const QStringList& cells, const textprintout::Layout& l)
{
    const auto pad = [](const QString& text, int width) {
        return text + QString(std::max(0, width - int(text.trimmed().size())), QLatin1Char(' '));
    };
    QString line = QStringLiteral("|  ") + pad(cells.value(0), l.columns.value(0).width);
    for (qsizetype i = 1; i < cells.size(); ++i)
        line += QStringLiteral(" | ") + pad(cells.at(i), OtherColumns);
    return line + QStringLiteral("  |");
}

} // namespace

textprintout::Layout layout(const Print& print)
{
    int first = reporttable::firstColumnWidth(print.rows);
    if (print.everyRow)
        for (const QStringList& row : print.rows) {
            QString cell = row.value(0);
            while (cell.endsWith(QLatin1Char(' ')))
                cell.chop(1);
            first = std::max(first, int(cell.size()));
        }
    const int n = int(std::min<qsizetype>(print.headings.size(), print.mostColumns));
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
    const textprintout::Layout l = layout(print);
    textprintout::Writer writer(l);
    for (const QStringList& row : print.rows) {
        // The page break comes before the end test, so a full page breaks also when the
        // table ends there.
        writer.breakIfFull();
        const QString first = row.value(0).trimmed();
        if (first.isEmpty() && !print.everyRow)
            break;
        if (first == QLatin1String("TOTAL"))
            writer.total(row);
        else
            writer.entry(row);
    }
    if (print.closing.size() > l.columns.size())
        writer.line(closingPastColumns(print.closing, l));
    else if (!print.closing.isEmpty())
        writer.closingLine(print.closing);
    return writer.finish();
}

} // namespace reportprintout
