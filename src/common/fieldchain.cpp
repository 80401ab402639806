/*
 * Gives a list of controls keyboard movement in list order: Enter goes forward, Up goes back and
 * Escape runs a callback, each where the options turn it on. The constructor stores the list and
 * hooks every control's key press; the handlers then use next() and previous() to find where the
 * focus goes. A check registered through setEnterCheck can hold Enter back.
 */
#include "common/fieldchain.h"

#include "platform/forms/events.h"

#include <QAbstractButton>
#include <QKeyEvent>

FieldChain::FieldChain(QWidget* owner, const QList<QWidget*>& controls, Options options) : QObject(owner)
{
    for (QWidget* w : controls)
        m_controls << w;
    for (QWidget* w : controls) {
        if (options.colours)
            events::focusColours(w);
        // The options are captured by value because the handler runs long after the constructor's
        // argument is gone.
        events::onKeyPress(w, [this, w, options](QKeyEvent* e) {
            if (options.enter && events::isEnter(e)) {
                // Looked up at each key press, so a check set after construction still counts. It
                // runs before the click or the move, and false leaves the focus here.
                auto check = m_checks.constFind(w);
                if (check != m_checks.constEnd() && !check.value()())
                    return true;
                if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                    button->click();
                    return true;
                }
                if (QWidget* n = next(w))
                    n->setFocus(Qt::TabFocusReason);
                return true;
            }
            if (options.up && e->key() == Qt::Key_Up) {
                if (QWidget* p = previous(w))
                    p->setFocus(Qt::BacktabFocusReason);
                return true;
            }
            if (options.escape && e->key() == Qt::Key_Escape) {
                options.escape();
                return true;
            }
            return false;
        });
    }
}

void FieldChain::setEnterCheck(QWidget* control, std::function<bool()> check)
{
    m_checks.insert(control, std::move(check));
}

QWidget* FieldChain::next(QWidget* control) const
{
    for (int i = 0; i < m_controls.size(); ++i)
        if (m_controls[i] == control) {
            // Null, hidden and disabled entries are passed over: with A, B, C and B disabled,
            // next(A) gives C and next(C) gives nullptr.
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
