#include "appstatewatch.h"

#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace appstatewatch {

namespace {

std::optional<AppState>& last()
{
    static std::optional<AppState> state;
    return state;
}

// The groups of values a write changed, in the words of the program's own steps.
QStringList changed(const AppState& before, const AppState& now)
{
    QStringList out;
    if (!(static_cast<const YearState&>(before) == static_cast<const YearState&>(now)))
        out << QStringLiteral("the working year (choose it through Financial Year > Select)");
    if (!(static_cast<const FirmTexts&>(before) == static_cast<const FirmTexts&>(now)))
        out << QStringLiteral("the firm's texts (the year's record, or the start's)");
    if (!(static_cast<const SettingsState&>(before) == static_cast<const SettingsState&>(now)))
        out << QStringLiteral("the settings in use (the settings row, taken as its screen takes it)");
    if (!(static_cast<const SignedInUser&>(before) == static_cast<const SignedInUser&>(now)))
        out << QStringLiteral("the signed-in user (sign in as a stored user)");
    return out;
}

int& steps()
{
    static int depth = 0;
    return depth;
}

} // namespace

void settled() { last() = app(); }

ProgramStep::ProgramStep()
{
    beforeEvent();
    ++steps();
}

ProgramStep::~ProgramStep()
{
    if (--steps() > 0)
        return;
    // The program's own entries that change the year, the firm or the user close the
    // screens or tell those that stay; a step the harness takes for the test does as
    // they do for every form it left open.
    if (last() && !(static_cast<const Working&>(*last()) == static_cast<const Working&>(app())))
        formworking::tellOpenForms();
    settled();
}

void beforeEvent()
{
    if (steps() > 0)
        return;
    const std::optional<AppState>& was = last();
    const AppState& now = app();
    if (!was || *was == now)
        return;
    ADD_FAILURE() << "the test wrote program-wide values itself, which no clerk can: "
                  << changed(*was, now).join(QStringLiteral("; ")).toStdString();
    last() = now;
}

void afterEvent()
{
    if (steps() == 0)
        settled();
}

} // namespace appstatewatch
