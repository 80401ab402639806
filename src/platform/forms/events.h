#pragma once

#include <QColor>
#include <functional>
#include <initializer_list>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QWidget;

// Event hooks in the style the screens are described in: KeyPress, GotFocus, LostFocus.
// A control loses the focus, and another gets it, when the focus moves between two
// controls of the same form, also when the move happened while a message box was open.
// A message box, a menu or another window taking the focus and giving it back to the
// same control is no focus change. Each form's control that last had the focus is kept
// to tell the two apart.
namespace events {

// fn returns true when it consumed the key.
void onKeyPress(QWidget* w, std::function<bool(QKeyEvent*)> fn);
void onGotFocus(QWidget* w, std::function<void()> fn);
void onLostFocus(QWidget* w, std::function<void()> fn);
// The same, told how the focus left (a click, Tab, a move the program made).
void onLostFocusBy(QWidget* w, std::function<void(Qt::FocusReason)> fn);

// A check that runs when the focus leaves w for another control of its form. When it
// returns false the focus stays in (or goes back to) the control it named and the
// mouse click that moved the focus is swallowed, so the clicked button does not act.
void onLostFocusCheck(QWidget* w, std::function<bool()> check);

// A key that changed the text of `box` runs fn, while `context` lives. The screen's own
// writes run nothing, and neither does a key the box refused (a letter in a date's
// mask), which the box tells as an edit that leaves its text as it was.
void onKeyChangedText(QLineEdit* box, const QObject* context, std::function<void()> fn);

// Back colour of an edit box or a button.
void setBackColor(QWidget* w, const QColor& colour);

// Focus colours: `focused` on GotFocus, white again on LostFocus.
void focusColours(QWidget* w, const QColor& focused = QColor(255, 100, 100),
                  const QColor& left = QColor(255, 255, 255));

// Enter and Esc, the two keys every form gives one meaning: Enter (Return or the
// keypad's Enter) takes what the control holds and moves on, or acts; Esc leaves or
// cancels. A control's steps for them run with its other key steps, in the order they
// were added, before the control's own handling of the key. Steps on a form itself get
// the keys its controls leave unhandled.

// Enter on w runs fn; the key goes no further.
void onEnter(QWidget* w, std::function<void()> fn);
// Esc on w runs fn; the key goes no further.
void onEscape(QWidget* w, std::function<void()> fn);
void onEscape(std::initializer_list<QWidget*> ws, const std::function<void()>& fn);
// For a step that may decline the key: fn returns false to hand it on to w's later
// steps and to w itself, true when it took it.
void onEnterIf(QWidget* w, std::function<bool()> fn);
void onEscapeIf(QWidget* w, std::function<bool()> fn);

// Enter on the focused button presses it, as Space does.
void enterClicks(QAbstractButton* button);

// True when the key types text into a box: it carries text, and it is neither Enter
// nor Esc, whose control characters type nothing.
bool typesText(const QKeyEvent* e);
// Whether the key is a modifier pressed on its own (Shift, Ctrl, Alt, Meta, Caps Lock):
// no key of its own, whatever "any key" a box answers.
bool isModifierAlone(const QKeyEvent* e);

// The test under the steps above, for the shared controls that dispatch their keys
// themselves (the grids and their cell editors, the form's default button, the pick
// lists); a screen adds its steps with onEnter and onEscape.
bool isEnter(const QKeyEvent* e);
bool isEscape(const QKeyEvent* e);

} // namespace events
