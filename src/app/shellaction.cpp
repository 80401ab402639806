#include "app/shellaction.h"

#include "common/firm/appstate.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/questions.h"

#include <QCoreApplication>
#include <QTimer>

namespace shell {

ShellAction opens(const QString& form, HandOver handOver)
{
    ShellAction a;
    a.target = form;
    a.handOver = std::move(handOver);
    return a;
}

ShellAction opensFor(const QString& form, CallerTag tag) { return opens(form, HandOver{.caller = tag}); }

ShellAction guarded(rights::Step step, const char* refusal, ShellAction action)
{
    action.allowedTypes = rights::types(step);
    action.right = step;
    action.refusal = QString::fromLatin1(refusal);
    return action;
}

ShellAction guarded(rights::Step step, const char* refusal, const QString& form)
{
    return guarded(step, refusal, opens(form));
}

QString refusalOf(const ShellAction& action, const QString& userType)
{
    return action.right ? rights::refusalText(*action.right, userType, action.refusal) : action.refusal;
}

bool userAllowed(const ShellAction& action, const QString& userType)
{
    return action.allowedTypes.isEmpty() || action.allowedTypes.contains(userType, Qt::CaseSensitive);
}

bool available(const ShellAction& action)
{
    return !action.hasTarget() || forms().has(action.target);
}

bool run(const ShellAction& action)
{
    if (!userAllowed(action, app().UserType)) {
        MessageBox::show(refusalOf(action, app().UserType));
        return false;
    }
    if (!action.hasTarget())
        return false;
    return forms().show(action.target, action.handOver) != nullptr;
}

bool confirmExit()
{
    // Leaving the program closes every form and what they hold unsaved: Enter stays.
    return MessageBox::show(QStringLiteral("want to exit"), MessageBox::YesNo, MessageBox::NoIcon, QString(),
                            MessageBox::No)
           == MessageBox::Yes;
}

void exitProgram()
{
    // Deferred: the menu item or button that asked is a child of a form unloaded here.
    // A question still open elsewhere (the exit pressed while another form asked) is
    // answered first: its form stays until then, and so does the event loop it runs.
    QTimer::singleShot(0, qApp, [] {
        questions::whenAnswered(qApp, [] {
            forms().unloadAll();
            QCoreApplication::quit();
        });
    });
}

} // namespace shell
