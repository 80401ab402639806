/*
 * Runs the registered resets in the order they were added.
 */
#include "core/runvalue.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& resets()
{
    // Built on first use, so a registration during static initialisation finds it ready.
    static std::vector<std::function<void()>> list;
    return list;
}

} // namespace

void runvalues::onReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetRunValues()
{
    for (const auto& reset : resets())
        reset();
}
