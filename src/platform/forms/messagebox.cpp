#include "platform/forms/messagebox.h"

#include "platform/forms/form.h"
#include "platform/forms/questions.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>

namespace {
MessageBoxScript* g_script = nullptr;

MessageBox::Answer firstButton(MessageBox::Buttons b)
{
    switch (b) {
    case MessageBox::YesNo:
    case MessageBox::YesNoCancel:
        return MessageBox::Yes;
    default:
        return MessageBox::Ok;
    }
}
// After a box: the window of the control that had the keyboard when it was asked comes
// to the front again (for a child of the main window, its sub-window is made the active
// one), and the control gets the keyboard back when no control of that window holds
// it. A caller that moves the focus after the box (to a refused box) does so from there.
void giveBack(const QPointer<QWidget>& asker)
{
    if (!asker || !asker->isVisible())
        return;
    QWidget* window = asker->window();
    if (QApplication::activeWindow() != window) {
        window->raise();
        window->activateWindow();
    }
    for (QWidget* p = asker->parentWidget(); p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) {
            if (QMdiArea* area = sub->mdiArea(); area && area->activeSubWindow() != sub)
                area->setActiveSubWindow(sub);
            break;
        }
    const QWidget* held = QApplication::focusWidget();
    if (!held || held->window() != window)
        asker->setFocus(Qt::ActiveWindowFocusReason);
}

QString frontForm()
{
    if (QWidget* focus = QApplication::focusWidget())
        if (const Form* form = Form::of(focus))
            return form->formName();
    QWidget* window = QApplication::activeWindow();
    if (!window)
        return {};
    if (auto* area = window->findChild<QMdiArea*>())
        if (QMdiSubWindow* sub = area->activeSubWindow())
            if (const Form* form = Form::of(sub->widget()))
                return form->formName();
    const Form* form = Form::of(window);
    return form ? form->formName() : QString();
}

} // namespace

QStringList MessageBoxScript::texts() const
{
    QStringList out;
    for (const auto& s : shown)
        out << s.text;
    return out;
}

MessageBoxScript* setMessageBoxScript(MessageBoxScript* script)
{
    MessageBoxScript* old = g_script;
    g_script = script;
    return old;
}

MessageBox::Answer MessageBox::show(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    return show(text, buttons, icon, title, firstButton(buttons));
}

bool MessageBox::confirm(const QString& text, const QString& title)
{
    return show(text, YesNo, Question, title, No) == Yes;
}

MessageBox::Answer MessageBox::show(const QString& text, Buttons buttons, Icon icon, const QString& title,
                                    Answer enterAnswers)
{
    if (g_script) {
        g_script->shown.push_back({text, buttons, icon, title, enterAnswers, frontForm()});
        if (g_script->whileShown)
            g_script->whileShown(g_script->shown.back());
        if (g_script->answers.empty()) {
            if (g_script->questionsAnswerNo && (buttons == YesNo || buttons == YesNoCancel))
                return No;
            return g_script->enterWhenOut ? enterAnswers : firstButton(buttons);
        }
        Answer a = g_script->answers.front();
        g_script->answers.pop_front();
        return a;
    }

    // The box lives on the heap and is watched: should its parent window be destroyed
    // while it is open, the box goes with it and is not deleted a second time here.
    questions::Asking open;
    QPointer<QMessageBox> owned = new QMessageBox(QApplication::activeWindow());
    QMessageBox& box = *owned;
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    // The text is shown as it stands: a stored name that looks like markup is not drawn.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case Information: box.setIcon(QMessageBox::Information); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    case Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Critical: box.setIcon(QMessageBox::Critical); break;
    case NoIcon: break;
    }
    switch (buttons) {
    case OkOnly: box.setStandardButtons(QMessageBox::Ok); break;
    case OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (enterAnswers) {
    case Yes: box.setDefaultButton(QMessageBox::Yes); break;
    case No: box.setDefaultButton(QMessageBox::No); break;
    case Cancel: box.setDefaultButton(QMessageBox::Cancel); break;
    case Ok: box.setDefaultButton(QMessageBox::Ok); break;
    }
    // The control that asked and its window: the answered box gives them the keyboard
    // back, the form in front, whatever window the system would put there instead.
    const QPointer<QWidget> asker = QApplication::focusWidget();
    const int pressed = box.exec();
    delete owned.data();
    giveBack(asker);
    switch (pressed) {
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    case QMessageBox::Cancel: return Cancel;
    default: return Ok;
    }
}
