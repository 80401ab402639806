#pragma once

#include "platform/forms/handover.h"
#include "users/rights.h"

#include <QString>
#include <QStringList>
#include <optional>

// What a menu item or a desktop button does: an optional user-type check, then the
// form it shows modeless with what it hands it (its one instance; a form already open
// comes to the front without loading again).
struct ShellAction
{
    // Empty: every user may. Otherwise the user type must equal one of the words,
    // exactly and with case ("sadm" and "SADM " pass nothing): the types of `right`.
    QStringList allowedTypes;
    // The step of the rights table the action is kept for, and the action's own words
    // for a user who may not, which its refusal says first, then who may.
    std::optional<rights::Step> right;
    QString refusal;
    // The form shown by name; empty for an item that does nothing.
    QString target;
    HandOver handOver;

    bool hasTarget() const { return !target.isEmpty(); }
};

namespace shell {

inline const char* const NotAuthorisedUpper = "YOU ARE NOT AUTHORISED";
inline const char* const NotAuthorisedMixed = "You are not Authorised";

// Builders for the action tables.
ShellAction opens(const QString& form, HandOver handOver = {});
// Shows the form handed the caller `tag`: which item asks, and so what the form is to
// be (None: the form goes back to no caller).
ShellAction opensFor(const QString& form, CallerTag tag);
// The same, reserved for the users the rights table lets take the step; any other is
// told `refusal` and who may (rights::refusalText).
ShellAction guarded(rights::Step step, const char* refusal, ShellAction action);
ShellAction guarded(rights::Step step, const char* refusal, const QString& form);
// What the action says to a user of that type who may not take it.
QString refusalOf(const ShellAction& action, const QString& userType);

// Whether the user type passes the action's check.
bool userAllowed(const ShellAction& action, const QString& userType);
// Whether the action's target form is built into this program; an action without a
// target is always available.
bool available(const ShellAction& action);
// Checks the signed-in user's type at this moment (a refusal shows its message and
// nothing else happens) and shows the target with what the action hands it. Returns
// whether the target was shown.
bool run(const ShellAction& action);

// The shell's exit question "want to exit" (Yes / No); true on Yes.
bool confirmExit();

// Ends the program once control is back in the event loop: every form is unloaded and
// its window closed, whatever is open besides the main window (report windows, their
// date dialogs, forms of their own), and the event loop is told to end, so that no
// process stays behind without a window.
void exitProgram();

} // namespace shell
