/*
 * Keeps one optional filter for the whole process, handed out by copy, with empty meaning unset.
 */
#include "trading/registers/register_filter.h"

#include <optional>

namespace trading {

namespace {
std::optional<RegisterFilter>& shared()
{
    static std::optional<RegisterFilter> value;
    return value;
}
} // namespace

RegisterFilter defaultRegisterFilter(const QDate& today)
{
    RegisterFilter filter;
    filter.from = today;
    filter.to = today;
    return filter;
}

RegisterFilter sharedRegisterFilter()
{
    // The default is built anew on each call, never stored, so an unset filter follows the date
    // past midnight.
    return shared() ? *shared() : defaultRegisterFilter();
}

void setSharedRegisterFilter(const RegisterFilter& filter) { shared() = filter; }

void clearSharedRegisterFilter() { shared().reset(); }

} // namespace trading
