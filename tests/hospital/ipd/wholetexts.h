#pragma once

// What a clerk cannot read whole on a screen: every shown caption, box and grid heading
// whose text is wider than the room it has, and every grid column that lies beyond its
// grid's edge. Empty when everything shows whole.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QTableWidget>

inline QStringList cutTexts(const QWidget* form)
{
    QStringList cut;
    const auto name = [](const QWidget* w, const QString& text, int needs, int has) {
        return QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(w->objectName(), text).arg(needs).arg(has);
    };
    for (const QLabel* l : form->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(form) || l->text().isEmpty())
            continue;
        const int needs = l->fontMetrics().horizontalAdvance(l->text());
        if (needs > l->contentsRect().width())
            cut << name(l, l->text(), needs, l->contentsRect().width());
    }
    for (const QLineEdit* b : form->findChildren<QLineEdit*>()) {
        if (!b->isVisibleTo(form) || b->text().isEmpty())
            continue;
        // The box's frame, and the two pixels a line edit keeps free on each side.
        const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        const int needs = b->fontMetrics().horizontalAdvance(b->text());
        if (needs > b->width() - 2 * frame - 4)
            cut << name(b, b->text(), needs, b->width() - 2 * frame - 4);
    }
    return cut;
}

// The headings and the columns of one grid, the column widths set.
inline QStringList cutColumns(const QTableWidget* grid)
{
    QStringList cut;
    const int room = grid->viewport()->width();
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->isColumnHidden(c) || grid->columnWidth(c) == 0)
            continue;
        const QTableWidgetItem* head = grid->horizontalHeaderItem(c);
        const QString text = head ? head->text() : QString();
        const QFontMetrics metrics(grid->horizontalHeader()->font());
        if (metrics.horizontalAdvance(text) + 8 > grid->columnWidth(c))
            cut << QStringLiteral("heading \"%1\"").arg(text);
        if (grid->horizontalHeader()->sectionPosition(c) + grid->columnWidth(c) > room)
            cut << QStringLiteral("column \"%1\" beyond the grid").arg(text);
    }
    return cut;
}
