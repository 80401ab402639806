#include "platform/forms/events.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>
#include <vector>

namespace {

bool isRealFocusLoss(const QFocusEvent* e)
{
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

// Swallows the mouse press and release that follow a refused focus move.
class ClickBlocker : public QObject
{
public:
    static ClickBlocker& instance()
    {
        static ClickBlocker* b = [] {
            auto* blocker = new ClickBlocker;
            qApp->installEventFilter(blocker);
            return blocker;
        }();
        return *b;
    }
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
        for (QObject* c : w->children())
            if (auto* h = dynamic_cast<Hooks*>(c))
                return h;
        return new Hooks(w);
    }

    std::vector<std::function<bool(QKeyEvent*)>> keys;
    std::vector<std::function<void()>> gotFocus;
    std::vector<std::function<void()>> lostFocus;
    std::vector<std::function<bool()>> checks;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_widget)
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
            m_hasFocus = true;
            auto* fe = static_cast<QFocusEvent*>(e);
            if (fe->reason() == Qt::ActiveWindowFocusReason || fe->reason() == Qt::PopupFocusReason)
                return false;
            for (auto& fn : gotFocus)
                fn();
            return false;
        }
        case QEvent::FocusOut: {
            // A check that sends the focus back from inside a focus move makes Qt send
            // a focus-out to the control the focus was moving to, which never had it:
            // that control lost nothing.
            const bool hadFocus = std::exchange(m_hasFocus, false);
            auto* fe = static_cast<QFocusEvent*>(e);
            if (!hadFocus || !isRealFocusLoss(fe))
                return false;
            for (auto& fn : lostFocus)
                fn();
            QPointer<QWidget> self = m_widget;
            for (auto& check : checks) {
                if (!check()) {
                    if (fe->reason() == Qt::MouseFocusReason)
                        ClickBlocker::instance().block();
                    break;
                }
                if (!self)
                    break;
            }
            return false;
        }
        default:
            return false;
        }
    }

private:
    QWidget* m_widget;
    bool m_hasFocus;
};

} // namespace

namespace events {

void onKeyPress(QWidget* w, std::function<bool(QKeyEvent*)> fn) { Hooks::of(w)->keys.push_back(std::move(fn)); }
void onGotFocus(QWidget* w, std::function<void()> fn) { Hooks::of(w)->gotFocus.push_back(std::move(fn)); }
void onLostFocus(QWidget* w, std::function<void()> fn) { Hooks::of(w)->lostFocus.push_back(std::move(fn)); }
void onLostFocusCheck(QWidget* w, std::function<bool()> check) { Hooks::of(w)->checks.push_back(std::move(check)); }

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

QColor backColor(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w))
        return w->palette().color(QPalette::Button);
    return w->palette().color(QPalette::Base);
}

void focusColours(QWidget* w, const QColor& focused, const QColor& left)
{
    onGotFocus(w, [w, focused] { setBackColor(w, focused); });
    onLostFocus(w, [w, left] { setBackColor(w, left); });
}

bool isEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

} // namespace events
