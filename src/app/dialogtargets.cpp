#include "app/dialogtargets.h"

namespace dialogtargets {

namespace {

QString follow(const Routes& routes, CallerTag tag)
{
    for (const Route& r : routes.known)
        if (tag == r.tag)
            return r.form;
    return routes.otherwise;
}

// A report that is a form of the tag's own name.
Route ownForm(CallerTag tag) { return {tag, callertag::word(tag)}; }

} // namespace

const Routes& dateRangeRoutes()
{
    static const Routes routes{
        {
            // These reports are forms of the tag's own name.
            ownForm(CallerTag::FRMSLR),
            ownForm(CallerTag::FRMSLR4),
            ownForm(CallerTag::FRMSLR15),
            ownForm(CallerTag::FRMTRIAL),
            ownForm(CallerTag::FRMBK),
            ownForm(CallerTag::FRMDB),
            // The date-range dialog sends the receive list to the voucher list as well,
            // which then lists the receive vouchers.
            {CallerTag::FRMRECLIST, QLatin1String("FRMPAYLIST")},
            {CallerTag::FRMJVMLIST, QLatin1String("FRMPAYLIST")},
            {CallerTag::FRMPAYLIST, QLatin1String("FRMPAYLIST")},
            {CallerTag::FRMCNLIST, QLatin1String("FRMPAYLIST")},
            {CallerTag::FRMSTOCK, QLatin1String("FRMSTOCK")},
            {CallerTag::PL, QLatin1String("FRMPL")},
            {CallerTag::BSHEET, QLatin1String("FRMABL")},
        },
        QLatin1String("FRMSLLIST")};
    return routes;
}

const Routes& listPeriodRoutes()
{
    static const Routes routes{
        {
            {CallerTag::FRMJVMLIST, QLatin1String("FRMPAYLIST")},
            {CallerTag::FRMPAYLIST, QLatin1String("FRMPAYLIST")},
            {CallerTag::FRMCNLIST, QLatin1String("FRMPAYLIST")},
            {CallerTag::FRMRECLIST, QLatin1String("FRMRECLIST")},
            // Stock goes to the chooser of stock reports, not to a report directly.
            {CallerTag::FRMSTOCK, QLatin1String("FRMRPD")},
        },
        QLatin1String("FRMSLLIST")};
    return routes;
}

const Routes& reportOptionRoutes()
{
    // The ledgers and the register are forms of the tag's own name.
    static const Routes routes{
        {
            ownForm(CallerTag::FRMLEDGER),
            ownForm(CallerTag::FRMOLED),
            ownForm(CallerTag::FRMSLR),
        },
        QLatin1String()};
    return routes;
}

QString dateRange(CallerTag tag) { return follow(dateRangeRoutes(), tag); }

QString listPeriod(CallerTag tag) { return follow(listPeriodRoutes(), tag); }

QString reportOption(CallerTag tag) { return follow(reportOptionRoutes(), tag); }

} // namespace dialogtargets
