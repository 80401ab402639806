#pragma once

// The program-wide values (AppState) change only through the program's own steps: the
// login, Financial Year > Select, the settings screens, the start, and what a screen
// does on the clerk's keys. A screen test that writes them itself sets up what no clerk
// can reach: the next event the program handles after such a write, or the next step
// the harness takes for the test, fails the test, naming the group of values that
// changed. A test that runs one of the program's own entries directly (a form's load,
// a year's selection) wraps it in a ProgramStep.
namespace appstatewatch {

// The values as they stand are the program's own: the harness calls it after each step
// it takes for the test through the program's own entries (signing in, choosing the
// year, taking the settings, the start).
void settled();
// One step the harness takes through the program's own entry (a form shown as its
// opener shows it, the year chosen, the settings taken): what the test wrote before it
// is checked as it begins, and what the step changes, through the events it delivers
// too, is the program's own.
class ProgramStep
{
public:
    ProgramStep();
    ~ProgramStep();
    ProgramStep(const ProgramStep&) = delete;
    ProgramStep& operator=(const ProgramStep&) = delete;
};

// Around each outermost event the application delivers: before it, values changed
// since the last event (or settled step) fail the test; after it, what the event's
// handling left is the program's own.
void beforeEvent();
void afterEvent();

} // namespace appstatewatch
