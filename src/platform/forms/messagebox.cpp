#include "platform/forms/messagebox.h"

#include "platform/forms/questions.h"

#include <QApplication>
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
    if (g_script) {
        g_script->shown.push_back({text, buttons, icon, title});
        if (g_script->answers.empty())
            return firstButton(buttons);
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
    const int pressed = box.exec();
    delete owned.data();
    switch (pressed) {
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    case QMessageBox::Cancel: return Cancel;
    default: return Ok;
    }
}
