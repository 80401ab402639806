#pragma once

// What a clerk cannot read whole on a screen: every shown caption, box, button and grid
// heading whose text is wider than the room it has or runs past the frame around it, every
// caption that another control covers, and every grid column that lies beyond its grid's
// edge. Empty when everything shows whole.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTextEdit>

namespace wholetexts {

inline QString said(const QWidget* w, const QString& text, int needs, int has)
{
    return QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(w->objectName(), text).arg(needs).arg(has);
}

// Where a caption's text is drawn in its label, in the label's own coordinates.
inline QRect textRectOf(const QLabel* l)
{
    const QRect room = l->contentsRect();
    const QFontMetrics m = l->fontMetrics();
    QRect drawn = m.boundingRect(room, int(l->alignment() | (l->wordWrap() ? Qt::TextWordWrap : 0)), l->text());
    return drawn.intersected(room.adjusted(-10000, -10000, 10000, 10000));
}

// Where a button's text (and its check mark) is drawn, in its own coordinates.
inline QRect textRectOf(const QAbstractButton* b)
{
    return QRect(QPoint(0, 0), QSize(qMin(b->width(), b->sizeHint().width()), b->height()));
}

// The part of a widget's rect its frames leave in sight, in the form's coordinates:
// every parent up to the form clips what lies beyond its edge.
inline QRect shownPart(const QWidget* w, const QRect& local, const QWidget* form)
{
    QRect shown(w->mapTo(form, local.topLeft()), local.size());
    for (const QWidget* up = w->parentWidget(); up && up != form; up = up->parentWidget())
        shown &= QRect(up->mapTo(form, QPoint(0, 0)), up->size());
    return shown;
}

// A control whose face hides what lies under it: a box, list, grid, button or caption.
inline bool isControl(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().isEmpty();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractItemView*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w)
           || qobject_cast<const QPlainTextEdit*>(w);
}

// True when w is a in its window's widget tree above or below: a control within a grid
// or a combo's own line edit is part of it, not a neighbour.
inline bool related(const QWidget* a, const QWidget* b)
{
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

// The first container from w up to (not including) top that paints its background,
// hiding what lies under it: a panel shown over a form's controls.
inline const QWidget* opaqueBetween(const QWidget* w, const QWidget* top)
{
    for (const QWidget* up = w->parentWidget(); up && up != top; up = up->parentWidget())
        if (up->autoFillBackground())
            return up;
    return nullptr;
}

// Whether a caption and a control that share pixels are seen one over the other: not when
// one of them lies on an opaque panel stacked above the other's branch (the panel shows,
// and hides what is under it).
inline bool seenTogether(const QWidget* a, const QWidget* b)
{
    const QWidget* common = a->parentWidget();
    while (common && !common->isAncestorOf(b))
        common = common->parentWidget();
    if (!common)
        return true;
    const auto branchOf = [common](const QWidget* w) {
        while (w->parentWidget() != common)
            w = w->parentWidget();
        return w;
    };
    const QWidget* ba = branchOf(a);
    const QWidget* bb = branchOf(b);
    const QObjectList& order = common->children();
    const bool aOnTop = order.indexOf(const_cast<QWidget*>(ba)) > order.indexOf(const_cast<QWidget*>(bb));
    const QWidget* upper = aOnTop ? a : b;
    return !opaqueBetween(upper, common) && !(upper != (aOnTop ? ba : bb) && (aOnTop ? ba : bb)->autoFillBackground());
}

} // namespace wholetexts

// How a box's text that is wider than the box counts: as cut (a box the program fills
// and the clerk reads, the default), or as whole when the box shows its beginning (a box
// the clerk may type into, which scrolls as the text goes on).
enum class Boxes { Whole, StartShown };

inline QStringList cutTexts(const QWidget* form, Boxes boxes = Boxes::Whole)
{
    using namespace wholetexts;
    QStringList cut;
    for (const QLabel* l : form->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(form) || l->text().isEmpty() || l->textFormat() == Qt::RichText)
            continue;
        const QFontMetrics m = l->fontMetrics();
        if (l->wordWrap()) {
            const int needs = m.boundingRect(l->contentsRect(), int(Qt::TextWordWrap), l->text()).height();
            if (needs > l->contentsRect().height())
                cut << said(l, l->text(), needs, l->contentsRect().height()) + QStringLiteral(" (height)");
        } else {
            const int needs = m.horizontalAdvance(l->text());
            if (needs > l->contentsRect().width())
                cut << said(l, l->text(), needs, l->contentsRect().width());
        }
        const QRect text = textRectOf(l) & l->contentsRect();
        const QRect shown = shownPart(l, text, form);
        if (shown.width() < text.width())
            cut << said(l, l->text(), text.width(), shown.width()) + QStringLiteral(" (its frame cuts it)");
    }
    for (const QLineEdit* b : form->findChildren<QLineEdit*>()) {
        if (!b->isVisibleTo(form) || b->text().isEmpty())
            continue;
        // The box's frame, and the two pixels a line edit keeps free on each side.
        const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        const int needs = b->fontMetrics().horizontalAdvance(b->text());
        if (boxes == Boxes::StartShown && !b->isReadOnly() && b->cursorPosition() == 0)
            continue;
        if (needs > b->width() - 2 * frame - 4)
            cut << said(b, b->text(), needs, b->width() - 2 * frame - 4);
    }
    for (const QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(form) || b->text().isEmpty() || qobject_cast<const QWidget*>(b->parent()) == nullptr)
            continue;
        if (!qobject_cast<const QPushButton*>(b) && !qobject_cast<const QRadioButton*>(b)
            && !qobject_cast<const QCheckBox*>(b))
            continue;
        QString text = b->text();
        text.remove(QLatin1Char('&'));
        int needs = b->fontMetrics().horizontalAdvance(text);
        // A push button's text stays within its two-pixel border; an option's or a check
        // box's text follows its mark.
        const int has = qobject_cast<const QPushButton*>(b) ? b->width() - 4 : b->width();
        if (!qobject_cast<const QPushButton*>(b))
            needs = b->sizeHint().width();
        if (needs > has)
            cut << said(b, text, needs, has);
        const QRect own(0, 0, qMin(needs, b->width()), b->height());
        const QRect shown = shownPart(b, own, form);
        if (shown.width() < own.width())
            cut << said(b, text, own.width(), shown.width()) + QStringLiteral(" (its frame cuts it)");
    }
    return cut;
}

// Every shown caption (a label's or a check or option button's text) that another shown
// control lies over: the part of the text in sight that a box, button, grid or the text of
// another caption shares.
inline QStringList coveredTexts(const QWidget* form)
{
    using namespace wholetexts;
    struct Face
    {
        const QWidget* widget;
        QRect rect; // in the form's coordinates
        QString text;
    };
    QList<Face> captions, faces;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || !isControl(w))
            continue;
        // The parts of composite controls (a grid's viewport and headers, a combo's line
        // edit, a spin box's buttons) are the control itself.
        bool part = false;
        for (const QWidget* up = w->parentWidget(); up && up != form; up = up->parentWidget())
            part = part || qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QComboBox*>(up)
                   || qobject_cast<const QAbstractSpinBox*>(up);
        if (part)
            continue;
        QRect local(QPoint(0, 0), w->size());
        QString text;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            local = textRectOf(l) & l->contentsRect();
            text = l->text();
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w);
                   b && (qobject_cast<const QRadioButton*>(b) || qobject_cast<const QCheckBox*>(b))) {
            local = textRectOf(b);
            text = b->text();
        }
        const Face face{w, shownPart(w, local, form), text};
        if (face.rect.isEmpty())
            continue;
        faces << face;
        if (!text.isEmpty())
            captions << face;
    }
    QStringList covered;
    for (const Face& c : captions)
        for (const Face& f : faces) {
            if (related(c.widget, f.widget) || !seenTogether(c.widget, f.widget))
                continue;
            const QRect both = c.rect & f.rect;
            // A pixel's touch of the edges is no cover.
            if (both.width() > 1 && both.height() > 1)
                covered << QStringLiteral("%1: \"%2\" is covered by %3%4 (%5x%6 px)")
                               .arg(c.widget->objectName(), c.text, f.widget->objectName(),
                                    f.text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(f.text))
                               .arg(both.width())
                               .arg(both.height());
        }
    return covered;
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
