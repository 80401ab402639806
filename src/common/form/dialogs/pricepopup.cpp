/*
 * Hands out one flag by reference, so callers read and set the same value.
 */
#include "common/form/dialogs/pricepopup.h"

#include "core/runvalue.h"

namespace {
struct PricePopUp
{
    bool shown = false;
};
} // namespace

bool& pricePopUpShown() { return runValue<PricePopUp>().shown; }
