#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>

// The field chain of a form: Enter moves to the next control (never from a date box that
// holds an impossible date), Up to the previous one, Esc leaves the form; a focused control turns RGB(255,100,100) and white again when
// left. Each form configures which of these it has.
class FieldChain : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        bool enter = true;
        bool up = false;
        bool colours = true;
        // Esc in any control of the chain; empty for none.
        std::function<void()> escape;
        // Up acts when the key is released rather than when it goes down; holding it
        // down moves back one control only.
        bool upOnRelease = false;
    };

    FieldChain(QWidget* owner, const QList<QWidget*>& controls, Options options);
    FieldChain(QWidget* owner, const QList<QWidget*>& controls) : FieldChain(owner, controls, Options()) {}

    // A check that must pass before Enter moves on from a control; it shows its own
    // message and puts the focus where it wants it when it fails.
    void setEnterCheck(QWidget* control, std::function<bool()> check);
    // What Enter does in a control in place of moving on (after its check passed). A
    // control outside the chain gets Enter for this action only; the key never reaches
    // the control.
    void setEnterAction(QWidget* control, std::function<void()> action);

    // Where Up leads from a control in place of the control before it; nullptr: Up
    // does nothing there.
    void setUpTarget(QWidget* control, QWidget* target);
    // Up in `control` runs `action` (going back to a grid's cell, say) instead of moving
    // to a control of the chain.
    void setUpAction(QWidget* control, std::function<void()> action);
    // Esc does nothing in the control (the chain's escape is not run).
    void setNoEscape(QWidget* control);

    QWidget* next(QWidget* control) const;
    QWidget* previous(QWidget* control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool enter(QWidget* control);
    void up(QWidget* control);

    QList<QPointer<QWidget>> m_controls;
    QHash<QWidget*, std::function<bool()>> m_checks;
    QHash<QWidget*, std::function<void()>> m_actions;
    QHash<QWidget*, QPointer<QWidget>> m_upTargets;
    QHash<QWidget*, std::function<void()>> m_upActions;
    QSet<QWidget*> m_noEscape;
    bool m_enterHandled = true;
};
