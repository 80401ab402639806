#pragma once

#include <functional>

class QObject;
class QWidget;

// The message boxes open now. A box on the screen waits for its answer in an event
// loop of its own, and the program can still be reached then (a screen reader pressing
// a button, a timer): whatever would destroy the window that asked must not run before
// the answer, since the code that asked still runs on it. The form registry refuses
// to unload or close such a form; the program's end waits for the answer.
namespace questions {

// Marks a box open while it lives, asked from the focused control (else the active
// window).
class Asking
{
public:
    Asking();
    ~Asking();
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;
};

// True while a box asked from w, or from a widget inside it (its dialogs too), is open.
bool openOver(const QWidget* w);

// Runs fn at once when no box is open, else once the last open box is answered, from
// the event loop (not while the code that asked is still on the stack). Dropped when
// context is destroyed first.
void whenAnswered(QObject* context, std::function<void()> fn);

} // namespace questions
