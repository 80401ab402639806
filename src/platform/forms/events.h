#pragma once

#include <QColor>
#include <functional>

class QAbstractButton;
class QKeyEvent;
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

// A check that runs when the focus leaves w for another control of its form. When it
// returns false the focus stays in (or goes back to) the control it named and the
// mouse click that moved the focus is swallowed, so the clicked button does not act.
void onLostFocusCheck(QWidget* w, std::function<bool()> check);

// Back colour of an edit box or a button.
void setBackColor(QWidget* w, const QColor& colour);
QColor backColor(const QWidget* w);

// Focus colours: `focused` on GotFocus, white again on LostFocus.
void focusColours(QWidget* w, const QColor& focused = QColor(255, 100, 100),
                  const QColor& left = QColor(255, 255, 255));

// True when the key is Enter or Return.
bool isEnter(const QKeyEvent* e);

// Enter on the focused button presses it, as Space does.
void enterClicks(QAbstractButton* button);

} // namespace events
