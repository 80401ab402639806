#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

// The one message box of the program: text, buttons, icon and the application's title.
// Tests install a MessageBoxScript: nothing is shown, every text is recorded and the
// answers come from the script.
class MessageBox
{
public:
    enum Buttons { OkOnly, OkCancel, YesNo, YesNoCancel };
    enum Icon { NoIcon, Information, Question, Exclamation, Critical };
    enum Answer { Ok, Cancel, Yes, No };

    // An empty title shows the application's name. Enter answers the first button.
    static Answer show(const QString& text, Buttons buttons = OkOnly, Icon icon = NoIcon,
                       const QString& title = QString());
    // The same box with Enter on `enterAnswers` (one of its buttons).
    static Answer show(const QString& text, Buttons buttons, Icon icon, const QString& title,
                       Answer enterAnswers);
    // A question whose Yes deletes, cancels or discards something: Yes and No with the
    // question icon, and Enter alone answers No, so that a key pressed once in passing
    // destroys nothing. True for Yes.
    static bool confirm(const QString& text, const QString& title = QString());
};

struct MessageBoxScript
{
    struct Shown
    {
        QString text;
        MessageBox::Buttons buttons;
        MessageBox::Icon icon;
        QString title; // as given: empty for the application's name
        MessageBox::Answer enterAnswers; // the button Enter presses
        // The form in front when the box was asked: the one holding the keyboard, else the
        // active window's (for the main window, its active child); empty for none.
        QString front = {};
    };
    // Answers given in order; when they run out a box answers its first button, or,
    // with enterWhenOut, the button Enter presses.
    std::deque<MessageBox::Answer> answers;
    bool enterWhenOut = false;
    // When they run out, a question (Yes and No) answers No, and any other box its first
    // button.
    bool questionsAnswerNo = false;
    std::vector<Shown> shown;
    // Run as each box is asked, before its answer: a test looks at what another reader
    // sees while the box is on the screen.
    std::function<void(const Shown&)> whileShown;

    QStringList texts() const;
    QString last() const { return shown.empty() ? QString() : shown.back().text; }
    void clear() { answers.clear(); shown.clear(); }
};

// Installs a script (nullptr removes it); returns the one it replaced.
MessageBoxScript* setMessageBoxScript(MessageBoxScript* script);
