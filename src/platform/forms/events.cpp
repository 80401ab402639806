#include "platform/forms/events.h"

#include "platform/forms/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A message box, a menu or another window taking the focus or giving it back.
bool isWindowSwitch(const QFocusEvent* e)
{
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

// The focus going to a control of another form (a screen the clerk opened from the menu,
// or one the form opened itself), or to no control at all (a window of the main window
// made inactive lets go of it), leaves the control holding the focus for its own form,
// as a window switch does: it is no move between two of the form's controls. Qt names
// the control that takes the focus before the one that had it hears of the loss.
bool leavesTheForm(QWidget* w)
{
    QWidget* next = QApplication::focusWidget();
    if (next == w)
        return false;
    if (!next)
        return true;
    const Form* own = Form::of(w);
    const Form* other = Form::of(next);
    return own && other && own != other;
}

bool isRealFocusLoss(const QFocusEvent* e, QWidget* w) { return !isWindowSwitch(e) && !leavesTheForm(w); }

class Hooks;
Hooks* hooksOf(QWidget* w);

// The one instance of an application-wide event filter, installed on first use.
template <class Filter> Filter& appFilter()
{
    static Filter* filter = [] {
        auto* f = new Filter;
        qApp->installEventFilter(f);
        return f;
    }();
    return *filter;
}

// Keeps, per form (or per window outside a form), the control that last had the focus.
// When the window gets the focus back and hands it to another control of the form
// than the one that had it (a check moved the focus while a message box was open), the
// focus moved between two controls: the one that had it loses it, if it still held
// it, and the new one gets it. Giving it back to the same control is no focus change.
class FocusTracker : public QObject
{
public:
    static FocusTracker& instance() { return appFilter<FocusTracker>(); }

    // True while w's focus-in is a move from another control of its form.
    bool movedIn(const QWidget* w) const { return m_movedIn == w; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    static QObject* formOf(QWidget* w)
    {
        // A message box's parent is a form, but the box is a window of its own.
        for (QWidget* p = w; p; p = p->parentWidget())
            if (qobject_cast<Form*>(p) || p->isWindow())
                return p;
        return w;
    }

    QHash<QObject*, QPointer<QWidget>> m_last;
    QPointer<QWidget> m_movedIn;
};

// Swallows the mouse press and release that follow a refused focus move.
class ClickBlocker : public QObject
{
public:
    static ClickBlocker& instance() { return appFilter<ClickBlocker>(); }
    void block() { m_blocking = true; }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (!m_blocking)
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::MouseButtonRelease:
            m_blocking = false;
            return true;
        default:
            return false;
        }
    }

private:
    bool m_blocking = false;
};

class Hooks : public QObject
{
public:
    explicit Hooks(QWidget* w) : QObject(w), m_widget(w), m_hasFocus(w->hasFocus()) { w->installEventFilter(this); }

    static Hooks* of(QWidget* w)
    {
        FocusTracker::instance();
        if (Hooks* h = hooksOf(w))
            return h;
        return new Hooks(w);
    }

    std::vector<std::function<bool(QKeyEvent*)>> keys;
    std::vector<std::function<void()>> gotFocus;
    std::vector<std::function<void(Qt::FocusReason)>> lostFocus;
    std::vector<std::function<bool()>> checks;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_widget)
            return false;
        // A form on its way out runs no more of its controls' steps: a lost-focus
        // check would question the clerk and take the focus back into a form that is
        // being closed.
        if (const Form* form = Form::of(m_widget); form && form->isUnloaded())
            return false;
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(e);
            for (auto& fn : keys)
                if (fn(ke))
                    return true;
            return false;
        }
        case QEvent::FocusIn: {
            // A check of the control the focus left sent it back at once: this one never
            // held it.
            if (QApplication::focusWidget() != m_widget)
                return false;
            m_hasFocus = true;
            auto* fe = static_cast<QFocusEvent*>(e);
            if (isWindowSwitch(fe) && !FocusTracker::instance().movedIn(m_widget))
                return false;
            for (auto& fn : gotFocus)
                fn();
            return false;
        }
        case QEvent::FocusOut: {
            // A check that sends the focus back from inside a focus move makes Qt send
            // a focus-out to the control the focus was moving to, which never had it:
            // that control lost nothing.
            // A window switch, or the focus going to another form or to none, leaves the
            // control holding the focus for its form.
            auto* fe = static_cast<QFocusEvent*>(e);
            if (!isRealFocusLoss(fe, m_widget) || !m_hasFocus)
                return false;
            // A press on the form's own window frame (its title bar, its close box) is
            // no move to another control: the control keeps the focus for its form, and
            // its steps run when the focus goes on to another control (FocusTracker) -
            // not at all when the press closes the form.
            if (const Form* form = Form::of(m_widget);
                form && form->subWindow() && QApplication::focusWidget() == form->subWindow())
                return false;
            loseFocus(fe->reason());
            return false;
        }
        default:
            return false;
        }
    }

public:
    bool holdsFocus() const { return m_hasFocus; }
    // The lost-focus steps, once per focus the control held.
    void loseFocus(Qt::FocusReason reason)
    {
        if (!std::exchange(m_hasFocus, false))
            return;
        if (const Form* form = Form::of(m_widget); form && form->isUnloaded())
            return;
        for (auto& fn : lostFocus)
            fn(reason);
        QPointer<QWidget> self = m_widget;
        for (auto& check : checks) {
            if (!check()) {
                if (reason == Qt::MouseFocusReason)
                    ClickBlocker::instance().block();
                break;
            }
            if (!self)
                break;
        }
    }

private:
    QWidget* m_widget;
    // The control holds the focus as its form sees it: set by any focus-in, cleared
    // when its lost-focus steps ran.
    bool m_hasFocus;
};

Hooks* hooksOf(QWidget* w)
{
    for (QObject* c : w->children())
        if (auto* h = dynamic_cast<Hooks*>(c))
            return h;
    return nullptr;
}

bool FocusTracker::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::FocusIn || !o->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(o);
    QObject* form = formOf(w);
    QPointer<QWidget>& last = m_last[form];
    const QPointer<QWidget> previous = last;
    last = w;
    m_movedIn = nullptr;
    if (!previous || previous == w)
        return false;
    // The control still holds the focus for its form when the focus left it for a window
    // switch or another form; the form now gives it to another of its controls (coming
    // back, or the clerk's click): that control lost it now. A control that lost it in
    // the move itself ran its steps already, and a focus-in that a check already turned
    // back (the focus is elsewhere now) moves nothing.
    const auto* fe = static_cast<QFocusEvent*>(e);
    const bool windowSwitch = isWindowSwitch(fe);
    if (!windowSwitch && QApplication::focusWidget() != w)
        return false;
    if (Hooks* h = hooksOf(previous); h && h->holdsFocus())
        h->loseFocus(windowSwitch ? Qt::OtherFocusReason : fe->reason());
    // A lost-focus check that sent the focus elsewhere leaves this control without it.
    if (windowSwitch && QApplication::focusWidget() == w)
        m_movedIn = w;
    return false;
}

} // namespace

namespace events {

void onKeyPress(QWidget* w, std::function<bool(QKeyEvent*)> fn) { Hooks::of(w)->keys.push_back(std::move(fn)); }
void onGotFocus(QWidget* w, std::function<void()> fn) { Hooks::of(w)->gotFocus.push_back(std::move(fn)); }
void onLostFocus(QWidget* w, std::function<void()> fn)
{
    Hooks::of(w)->lostFocus.push_back([fn = std::move(fn)](Qt::FocusReason) { fn(); });
}
void onLostFocusBy(QWidget* w, std::function<void(Qt::FocusReason)> fn)
{
    Hooks::of(w)->lostFocus.push_back(std::move(fn));
}
void onLostFocusCheck(QWidget* w, std::function<bool()> check) { Hooks::of(w)->checks.push_back(std::move(check)); }

void onKeyChangedText(QLineEdit* box, const QObject* context, std::function<void()> fn)
{
    // The text before the key is the one the last change left: a box tells its edit
    // before its change.
    auto before = std::make_shared<QString>(box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, [before](const QString& now) { *before = now; });
    QObject::connect(box, &QLineEdit::textEdited, context, [before, fn = std::move(fn)](const QString& now) {
        if (now != *before)
            fn();
    });
}

void setBackColor(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    if (qobject_cast<QAbstractButton*>(w))
        p.setColor(QPalette::Button, colour);
    else
        p.setColor(QPalette::Base, colour);
    w->setPalette(p);
    if (qobject_cast<QAbstractButton*>(w))
        w->setAutoFillBackground(true);
}

void focusColours(QWidget* w, const QColor& focused, const QColor& left)
{
    onGotFocus(w, [w, focused] { setBackColor(w, focused); });
    onLostFocus(w, [w, left] { setBackColor(w, left); });
}

bool isEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
bool isEscape(const QKeyEvent* e) { return e->key() == Qt::Key_Escape; }

bool typesText(const QKeyEvent* e) { return !e->text().isEmpty() && !isEnter(e) && !isEscape(e); }

bool isModifierAlone(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

void onEnterIf(QWidget* w, std::function<bool()> fn)
{
    onKeyPress(w, [fn = std::move(fn)](QKeyEvent* e) { return isEnter(e) && fn(); });
}

void onEscapeIf(QWidget* w, std::function<bool()> fn)
{
    onKeyPress(w, [fn = std::move(fn)](QKeyEvent* e) { return isEscape(e) && fn(); });
}

void onEnter(QWidget* w, std::function<void()> fn)
{
    onEnterIf(w, [fn = std::move(fn)] {
        fn();
        return true;
    });
}

void onEscape(QWidget* w, std::function<void()> fn)
{
    onEscapeIf(w, [fn = std::move(fn)] {
        fn();
        return true;
    });
}

void onEscape(std::initializer_list<QWidget*> ws, const std::function<void()>& fn)
{
    for (QWidget* w : ws)
        onEscape(w, fn);
}

void enterClicks(QAbstractButton* button)
{
    onEnter(button, [button] { button->click(); });
}

} // namespace events
