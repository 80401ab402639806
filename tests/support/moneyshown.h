#pragma once

// Money as the clerk reads it on a screen: every figure in the one grouped form (Indian
// grouping, two decimals, a sign below 0) and whole in the room its label, box or grid
// cell gives it. Each check names the figure it found wrong. The screens mark what holds
// money (wholefigure::money, wholefigure::marksMoneyColumns): faults(form) checks every
// figure so marked, wherever it stands.
#include "platform/forms/wholefigure.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>

namespace moneyshown {

inline bool oneForm(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^-?(\\d{1,3}|\\d{1,2}(,\\d\\d)*,\\d{3})\\.\\d\\d$"));
    return form.match(text).hasMatch();
}

// What is wrong with the figure `text` shown in a room of `room` pixels drawn in `w`'s
// font, named `what`: nothing when it is in the one form and fits.
inline QString faultOf(const QString& what, const QString& text, const QWidget* w, int room)
{
    if (!oneForm(text))
        return QStringLiteral("%1: \"%2\" is not in the one money form").arg(what, text);
    const int needs = w->fontMetrics().horizontalAdvance(text);
    if (needs > room)
        return QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(what, text).arg(needs).arg(room);
    // A figure below a thousand crore reads in the control's own font: only a larger one
    // may be drawn smaller to stand whole.
    const QVariant own = w->property("hdOwnFont");
    const bool belowThousandCrore = text.count(QLatin1Char(',')) <= 4;
    if (own.isValid() && belowThousandCrore && w->font().pointSizeF() < own.value<QFont>().pointSizeF())
        return QStringLiteral("%1: \"%2\" is drawn in %3 pt, not its own %4 pt")
            .arg(what, text)
            .arg(w->font().pointSizeF())
            .arg(own.value<QFont>().pointSizeF());
    return {};
}

inline QString faultOf(const QLabel* l)
{
    // A signed difference shows "+" before a figure above 0: the figure after it is in the
    // one form, in the room the sign leaves.
    const QString text = l->text();
    const bool plus = l->property(wholefigure::SignedMoneyProperty).toBool() && text.startsWith(QLatin1Char('+'))
                      && !text.startsWith(QLatin1String("+-"));
    const int room = l->contentsRect().width() - (plus ? l->fontMetrics().horizontalAdvance(QLatin1Char('+')) : 0);
    return faultOf(l->objectName(), plus ? text.mid(1) : text, l, room);
}

inline QString faultOf(const QLineEdit* b)
{
    // The box's frame, and the two pixels a line edit keeps free on each side.
    const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    return faultOf(b->objectName(), b->text(), b, b->width() - 2 * frame - 4);
}

// A grid cell: its text as the grid shows it, in its column's width less the cell's
// margins.
inline QString faultOf(const QTableView* grid, int row, int column)
{
    const QString text = grid->model()->index(row, column).data(Qt::DisplayRole).toString();
    const QString head = grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const QString what = QStringLiteral("%1 row %2 %3").arg(grid->objectName()).arg(row + 1).arg(head);
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return faultOf(what, text, grid, grid->columnWidth(column) - 2 * margin);
}

// The faults of every figure given: labels, boxes and grid cells.
struct Cell
{
    const QTableView* grid;
    int row, column;
};
inline QStringList faults(std::initializer_list<const QWidget*> shown, std::initializer_list<Cell> cells = {})
{
    QStringList out;
    for (const QWidget* w : shown) {
        QString f;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            f = faultOf(l);
        else if (const auto* b = qobject_cast<const QLineEdit*>(w))
            f = faultOf(b);
        if (!f.isEmpty())
            out << f;
    }
    for (const Cell& c : cells)
        if (const QString f = faultOf(c.grid, c.row, c.column); !f.isEmpty())
            out << f;
    return out;
}

// Every figure `form` marks as money and shows: its labels and boxes in sight that hold a
// figure, and every filled cell of the money columns of its grids in sight.
inline QStringList faults(const QWidget* form)
{
    QStringList out;
    const auto inSight = [form](const QWidget* w) { return w->isVisibleTo(form); };
    for (const QLabel* l : form->findChildren<QLabel*>())
        if (wholefigure::holdsMoney(l) && inSight(l) && !l->text().isEmpty())
            if (const QString f = faultOf(l); !f.isEmpty())
                out << f;
    for (const QLineEdit* b : form->findChildren<QLineEdit*>())
        if (wholefigure::holdsMoney(b) && inSight(b) && !b->text().isEmpty())
            if (const QString f = faultOf(b); !f.isEmpty())
                out << f;
    for (const QTableView* g : form->findChildren<QTableView*>()) {
        if (!inSight(g))
            continue;
        for (const int column : wholefigure::moneyColumns(g))
            for (int row = 0; row < g->model()->rowCount(); ++row)
                if (!g->isColumnHidden(column)
                    && !g->model()->index(row, column).data(Qt::DisplayRole).toString().isEmpty())
                    if (const QString f = faultOf(g, row, column); !f.isEmpty())
                        out << f;
    }
    return out;
}

// A text that reads as money written plainly: a figure with one decimal ("62.3",
// "-110.9"), or one of a thousand or more with its decimals and no grouping
// ("4481.55"). No quantity, percent or count is written so: a quantity and a percent keep
// two decimals or none, and a count has none.
inline bool plainMoney(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^-?(\\d+\\.\\d|\\d{4,}\\.\\d\\d)$"));
    return plain.match(text.trimmed()).hasMatch();
}

// Every figure in sight on `form` that reads as money written plainly, marked or not: its
// labels (a caption and its figure in one label, "Price/ BOX 85.4", by its last word), its
// boxes and every cell of the columns in sight of its grids. Only a box that declares a
// figure which is no money (a percent, a quantity, a factor) is passed over.
inline QStringList plainFigures(const QWidget* form)
{
    static const QStringList noMoney{QStringLiteral("percent"), QStringLiteral("quantity"), QStringLiteral("factor"),
                                     QStringLiteral("figure"),  QStringLiteral("count"),    QStringLiteral("days"),
                                     QStringLiteral("discount")};
    QStringList out;
    const auto inSight = [form](const QWidget* w) { return w->isVisibleTo(form); };
    for (const QLabel* l : form->findChildren<QLabel*>())
        if (inSight(l) && plainMoney(l->text().section(QLatin1Char(' '), -1)))
            out << QStringLiteral("%1: \"%2\"").arg(l->objectName(), l->text());
    for (const QLineEdit* b : form->findChildren<QLineEdit*>())
        if (inSight(b) && !noMoney.contains(b->property("numberKind").toString()) && plainMoney(b->text()))
            out << QStringLiteral("%1: \"%2\"").arg(b->objectName(), b->text());
    for (const QTableView* g : form->findChildren<QTableView*>()) {
        if (!inSight(g) || !g->model())
            continue;
        const QAbstractItemModel* m = g->model();
        for (int c = 0; c < m->columnCount(); ++c) {
            if (g->isColumnHidden(c))
                continue;
            const QString head = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            // A year's register is read a screenful at a time: its first lines stand for it.
            for (int r = 0; r < std::min(m->rowCount(), 2000); ++r)
                if (const QString t = m->index(r, c).data(Qt::DisplayRole).toString(); plainMoney(t))
                    out << QStringLiteral("%1 row %2 %3: \"%4\"").arg(g->objectName()).arg(r + 1).arg(head, t);
        }
    }
    return out;
}

// The names of what `form` marks as money, in sight: its labels and boxes, and each grid
// as "grid:column" for its money columns.
inline QStringList marked(const QWidget* form)
{
    QStringList out;
    for (const QWidget* w : form->findChildren<QWidget*>())
        if (wholefigure::holdsMoney(w) && w->isVisibleTo(form))
            out << w->objectName();
    for (const QTableView* g : form->findChildren<QTableView*>())
        if (g->isVisibleTo(form))
            for (const int column : wholefigure::moneyColumns(g))
                out << QStringLiteral("%1:%2").arg(g->objectName()).arg(column);
    return out;
}

} // namespace moneyshown
