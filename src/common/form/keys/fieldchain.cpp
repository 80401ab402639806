/*
 * Hooks Enter, Up and Esc onto the controls given to the constructor, as the options ask, and
 * turns the first two into focus moves. Enter and Up consult per-control tables first and fall
 * back to the list order, which next() and previous() walk. The setters fill tables that are read
 * when a key arrives, so they work after construction too.
 */
#include "common/form/keys/fieldchain.h"

#include "common/form/checks/datecheck.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"

#include <QAbstractButton>
#include <QKeyEvent>

FieldChain::FieldChain(QWidget* owner, const QList<QWidget*>& controls, Options options) : QObject(owner)
{
    m_enterHandled = options.enter;
    for (QWidget* w : controls)
        m_controls << w;
    for (QWidget* w : controls) {
        if (options.colours)
            events::focusColours(w);
        if (options.up && options.upOnRelease)
            w->installEventFilter(this);
        if (options.enter)
            events::onEnter(w, [this, w] { enter(w); });
        if (options.up)
            events::onKeyPress(w, [this, w, upOnRelease = options.upOnRelease](QKeyEvent* e) {
                if (e->key() != Qt::Key_Up)
                    return false;
                // The press is taken in both modes; with upOnRelease the move itself waits for
                // eventFilter().
                if (!upOnRelease)
                    up(w);
                return true;
            });
        if (options.escape)
            events::onEscapeIf(w, [this, w, escape = options.escape] {
                // Esc does nothing there: taken, it never reaches the form's own close.
                if (m_noEscape.contains(w))
                    return true;
                escape();
                return true;
            });
    }
}

bool FieldChain::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        // A held key also sends releases marked as auto-repeat; skipping them leaves one move for
        // the real release.
        if (k->key() == Qt::Key_Up && !k->isAutoRepeat()) {
            up(static_cast<QWidget*>(watched));
            return true;
        }
    }
    return false;
}

void FieldChain::up(QWidget* w)
{
    if (const auto action = m_upActions.constFind(w); action != m_upActions.constEnd()) {
        // A copy, so an action that calls setUpAction() for its own control does not destroy
        // itself while it runs.
        const std::function<void()> run = action.value();
        run();
        return;
    }
    auto target = m_upTargets.constFind(w);
    // An entry holding nullptr, or a target since destroyed, gives null and Up stays put; only a
    // control without an entry falls back to previous().
    QWidget* p = target != m_upTargets.constEnd() ? target.value().data() : previous(w);
    if (p)
        p->setFocus(Qt::BacktabFocusReason);
}

void FieldChain::setUpTarget(QWidget* control, QWidget* target) { m_upTargets.insert(control, target); }

void FieldChain::setUpAction(QWidget* control, std::function<void()> action)
{
    m_upActions.insert(control, std::move(action));
}

void FieldChain::setNoEscape(QWidget* control) { m_noEscape.insert(control); }

// The order decides: a failed check stops everything, then an action replaces the move, then a
// button is clicked, and only then does the focus go on. Every path returns true, also at the end
// of the chain, where the focus stays.
bool FieldChain::enter(QWidget* w)
{
    auto check = m_checks.constFind(w);
    if (check != m_checks.constEnd()) {
        if (!check.value()())
            return true;
    } else if (auto* date = qobject_cast<DateBox*>(w); date && !datecheck::impossibleRefused(date)) {
        // A date box without its own check still takes no impossible date.
        return true;
    }
    auto action = m_actions.constFind(w);
    if (action != m_actions.constEnd()) {
        // A copy: the action may replace itself.
        const std::function<void()> run = action.value();
        run();
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->click();
        return true;
    }
    if (QWidget* n = next(w))
        n->setFocus(Qt::TabFocusReason);
    return true;
}

void FieldChain::setEnterAction(QWidget* control, std::function<void()> action)
{
    const bool inChain = m_controls.contains(control) && m_enterHandled;
    // Worked out before the insert below, which would make m_actions contain the control and leave
    // one outside the chain without its Enter hook. A second action for the same control only
    // replaces the first, so enter() is not hooked twice.
    const bool hooked = inChain || m_actions.contains(control);
    m_actions.insert(control, std::move(action));
    if (hooked)
        return;
    events::onEnter(control, [this, control] { enter(control); });
}

// A check set on a date box replaces the built-in impossible-date test in enter() rather than
// adding to it.
void FieldChain::setEnterCheck(QWidget* control, std::function<bool()> check)
{
    m_checks.insert(control, std::move(check));
}

QWidget* FieldChain::next(QWidget* control) const
{
    for (int i = 0; i < m_controls.size(); ++i)
        if (m_controls[i] == control) {
            // Destroyed, hidden and disabled controls are passed over: with A, a disabled B and C,
            // next(A) is C and next(C) is null, as there is no wrapping. isVisibleTo() the window
            // also holds before the window itself is shown.
            for (int j = i + 1; j < m_controls.size(); ++j)
                if (m_controls[j] && m_controls[j]->isVisibleTo(m_controls[j]->window()) && m_controls[j]->isEnabled())
                    return m_controls[j];
            return nullptr;
        }
    return nullptr;
}

QWidget* FieldChain::previous(QWidget* control) const
{
    for (int i = 0; i < m_controls.size(); ++i)
        if (m_controls[i] == control) {
            for (int j = i - 1; j >= 0; --j)
                if (m_controls[j] && m_controls[j]->isVisibleTo(m_controls[j]->window()) && m_controls[j]->isEnabled())
                    return m_controls[j];
            return nullptr;
        }
    return nullptr;
}
