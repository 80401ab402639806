/*
 * Places MDI windows and chooses the control that gets the keyboard. firstPlace sizes and moves a
 * new window, then hands it to keepInside, which does nothing while the area is hidden. An
 * AreaWatch, installed by keepChildrenInside, repeats keepInside for every subwindow once the
 * viewport is shown or resized. Focus is separate: giveFirstFocus tries the form's remembered
 * control, then walks the focus chain through firstEntryBox.
 */
#include "platform/forms/placement.h"

#include "platform/forms/form.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace placement {

namespace {

// These editors share no base class with isReadOnly(), so each kind is tried in turn; a widget of
// no listed kind counts as writable.
bool readOnly(const QWidget* w)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(w))
        return box->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return spin->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(w))
        return text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return plain->isReadOnly();
    return false;
}

// Qt reports a child as visible only when its parents are shown too, so on a hidden form no
// control passes.
bool canHoldFocus(const QWidget* w)
{
    return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// Watches an area's viewport: shown or resized, every window is kept inside it.
class AreaWatch : public QObject
{
public:
    // The area is the parent, so the watch dies with it and m_area stays valid as long as the
    // watch does.
    explicit AreaWatch(QMdiArea* area) : QObject(area), m_area(area)
    {
        setObjectName(QStringLiteral("placementAreaWatch"));
        area->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show)
            for (QMdiSubWindow* sub : m_area->subWindowList())
                keepInside(sub);
        return QObject::eventFilter(watched, e);
    }

private:
    QMdiArea* m_area;
};

} // namespace

void keepChildrenInside(QMdiArea* area)
{
    // The object name serves as the mark that an area is already watched, so a second call adds no
    // second filter.
    if (area && !area->findChild<QObject*>(QStringLiteral("placementAreaWatch"), Qt::FindDirectChildrenOnly))
        new AreaWatch(area);
}

void firstPlace(QMdiSubWindow* sub, Form* form)
{
    // Read before the window's layout takes the form over.
    const bool sized = form->testAttribute(Qt::WA_Resized);
    const bool placed = form->testAttribute(Qt::WA_Moved);
    if (sized) {
        sub->resize(form->size());
    } else {
        const QRect controls = form->childrenRect();
        const QMargins frame = sub->contentsMargins();
        // QRect::right() is the last pixel inside, hence the + 1: a control at x 10, 100 wide, has
        // right 109 and needs 110, or 118 with a frame of 4 on each side.
        const QSize cover(controls.right() + 1 + frame.left() + frame.right(),
                          controls.bottom() + 1 + frame.top() + frame.bottom());
        sub->resize(sub->size().expandedTo(cover));
    }
    sub->move(placed ? form->pos() : QPoint(0, 0));
    keepInside(sub);
}

void keepInside(QMdiSubWindow* sub)
{
    // An area not shown yet has no size of its own to keep a window in.
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || !area->isVisible() || sub->isMaximized() || sub->isMinimized())
        return;
    const QSize room = area->viewport()->size();
    if (room.isEmpty())
        return;
    const QSize size = sub->size().boundedTo(room);
    // The size is cut to the room first, so the upper bounds cannot fall below 0. In a room 800
    // wide, a window 300 wide at x 700 moves to 500, and one at -20 moves to 0.
    const QPoint pos(qBound(0, sub->x(), room.width() - size.width()), qBound(0, sub->y(), room.height() - size.height()));
    if (size != sub->size())
        sub->resize(size);
    if (pos != sub->pos())
        sub->move(pos);
}

QWidget* firstEntryBox(QWidget* form)
{
    // The focus chain is a ring through the whole top-level window: isAncestorOf skips widgets
    // outside the form, and coming back to the form ends the walk.
    for (QWidget* w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain())
        if (form->isAncestorOf(w) && canHoldFocus(w) && (w->focusPolicy() & Qt::TabFocus) &&
            !qobject_cast<QAbstractButton*>(w) && !readOnly(w))
            return w;
    return nullptr;
}

void giveFirstFocus(Form* form)
{
    // A control the form focused while hidden is only remembered as its focus: the
    // window already active gives it no focus of its own accord.
    QWidget* own = form->focusWidget();
    QWidget* box = own && own != form && form->isAncestorOf(own) && canHoldFocus(own) ? own : firstEntryBox(form);
    if (box && !box->hasFocus())
        box->setFocus(Qt::OtherFocusReason);
}

} // namespace placement
