#pragma once

// What a printed page does not show whole: every text whose characters fall outside its
// box (a line wider than the box, more lines than its height holds, a line that lost some
// of its text) and every item outside the paper. Empty when the page shows everything.
#include "platform/report/fonts.h"
#include "platform/report/pagemodel.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>
#include <climits>

namespace pagecheck {

// The font a page text is drawn in, in twips as the page is drawn.
inline QFont drawnFont(const report::Font& f)
{
    QFont font(report::drawnFamily(f.family));
    font.setPixelSize(qMax(1, qRound(f.points * 20)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

// Why one text does not show whole in its box; empty when it does.
inline QString cutText(const report::PageItem& item)
{
    if (item.kind != report::PageItem::Text || item.text.trimmed().isEmpty())
        return {};
    const QStringList lines = item.lines.isEmpty() ? QStringList{item.text} : item.lines;
    const auto withoutBlanks = [](QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); };
    const QString where = QStringLiteral("%1 \"%2\": ").arg(item.control, item.text);
    if (withoutBlanks(lines.join(QString())) != withoutBlanks(item.text))
        return where + QStringLiteral("drawn as ") + lines.join(QLatin1Char('|'));
    const QFont font = drawnFont(item.font);
    const QFontMetricsF metrics(font);
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(line.trimmed()) > item.rect.width() + 1)
            return where + QStringLiteral("\"%1\" needs %2 twips, its box is %3")
                               .arg(line)
                               .arg(qCeil(metrics.horizontalAdvance(line.trimmed())))
                               .arg(item.rect.width());
    // The glyphs of the lines (a line's leading below the last one is free).
    const int height = QFontMetrics(font).height() * int(lines.size())
                       + QFontMetrics(font).leading() * int(lines.size() - 1);
    if (height > item.rect.height() + 1 && lines.size() > 1)
        return where + QStringLiteral("%1 lines need %2 twips, its box is %3")
                           .arg(lines.size())
                           .arg(height)
                           .arg(item.rect.height());
    return {};
}

inline QStringList cutOnPages(const report::PageModel& model)
{
    QStringList cut;
    const QRect paper(QPoint(0, 0), model.paper);
    for (int p = 0; p < model.pages.size(); ++p)
        for (const report::PageItem& item : model.pages[p].items) {
            const QString page = QStringLiteral("page %1, ").arg(p + 1);
            if (const QString why = cutText(item); !why.isEmpty())
                cut << page + why;
            if (!item.text.trimmed().isEmpty() || item.kind != report::PageItem::Text)
                if (!paper.contains(item.rect.normalized()))
                    cut << page + QStringLiteral("%1 lies outside the paper").arg(item.control);
        }
    return cut;
}

// The rules of a table framed by vertical rules: every horizontal rule within the frame
// (the outermost vertical rules of its page), and a rule as long as the table reaching
// both sides of it. Empty when the rules meet the frame.
inline QStringList rulesOffTheFrame(const report::PageModel& model)
{
    QStringList faults;
    for (int p = 0; p < model.pages.size(); ++p) {
        int left = INT_MAX, right = INT_MIN;
        QList<QRect> verticals;
        for (const report::PageItem& i : model.pages[p].items)
            if (i.kind == report::PageItem::Line && i.rect.width() == 0) {
                left = qMin(left, i.rect.left());
                right = qMax(right, i.rect.left());
                verticals << i.rect;
            }
        if (verticals.isEmpty())
            continue;
        for (const report::PageItem& i : model.pages[p].items) {
            if (i.kind != report::PageItem::Line || i.rect.height() != 0)
                continue;
            const int from = i.rect.left(), to = i.rect.left() + i.rect.width();
            if (from < left || to > right)
                faults << QStringLiteral("page %1, %2 runs from %3 to %4 past the frame %5 to %6")
                              .arg(p + 1).arg(i.control).arg(from).arg(to).arg(left).arg(right);
            else if (to - from > (right - left) * 9 / 10 && (from != left || to != right))
                faults << QStringLiteral("page %1, %2 runs from %3 to %4, short of the frame %5 to %6")
                              .arg(p + 1).arg(i.control).arg(from).arg(to).arg(left).arg(right);
        }
    }
    return faults;
}

} // namespace pagecheck
