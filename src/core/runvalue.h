#pragma once

#include <functional>

// Values a part of the program keeps while the program runs, such as a box that shows
// on every screen of that part what it was last left with. The part owns the value's
// type and reads it through runValue<T>(); resetRunValues() puts every such value back
// to its start together, as a program that has just started has them (tests).
void resetRunValues();

namespace runvalues {
// Called by runValue<T>() once for each type, so the reset reaches it.
void onReset(std::function<void()> reset);
} // namespace runvalues

template <class T>
T& runValue()
{
    static T* const value = [] {
        auto* v = new T();
        runvalues::onReset([v] { *v = T(); });
        return v;
    }();
    return *value;
}
