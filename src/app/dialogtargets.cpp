#include "app/dialogtargets.h"

#include "common/callertag.h"

namespace dialogtargets {

namespace {

QString follow(const Routes& routes, const QString& tag)
{
    for (const Route& r : routes.known)
        if (tag == r.tag)
            return r.form;
    return routes.otherwise;
}

} // namespace

const Routes& dateRangeRoutes()
{
    static const Routes routes{
        {
            // These reports are forms of the tag's own name.
            {callertag::FRMSLR, callertag::FRMSLR},
            {callertag::FRMSLR4, callertag::FRMSLR4},
            {callertag::FRMSLR15, callertag::FRMSLR15},
            {callertag::FRMTRIAL, callertag::FRMTRIAL},
            {callertag::FRMBK, callertag::FRMBK},
            {callertag::FRMDB, callertag::FRMDB},
            // The date-range dialog sends the receive list to the voucher list as well,
            // which then lists the receive vouchers.
            {callertag::FRMRECLIST, QLatin1String("FRMPAYLIST")},
            {callertag::FRMJVMLIST, QLatin1String("FRMPAYLIST")},
            {callertag::FRMPAYLIST, QLatin1String("FRMPAYLIST")},
            {callertag::FRMCNLIST, QLatin1String("FRMPAYLIST")},
            {callertag::FRMSTOCK, QLatin1String("FRMSTOCK")},
            {callertag::PL, QLatin1String("FRMPL")},
            {callertag::BSHEET, QLatin1String("FRMABL")},
        },
        QLatin1String("FRMSLLIST")};
    return routes;
}

const Routes& listPeriodRoutes()
{
    static const Routes routes{
        {
            {callertag::FRMJVMLIST, QLatin1String("FRMPAYLIST")},
            {callertag::FRMPAYLIST, QLatin1String("FRMPAYLIST")},
            {callertag::FRMCNLIST, QLatin1String("FRMPAYLIST")},
            {callertag::FRMRECLIST, QLatin1String("FRMRECLIST")},
            // Stock goes to the chooser of stock reports, not to a report directly.
            {callertag::FRMSTOCK, QLatin1String("FRMRPD")},
        },
        QLatin1String("FRMSLLIST")};
    return routes;
}

const Routes& reportOptionRoutes()
{
    // The ledgers and the register are forms of the tag's own name.
    static const Routes routes{
        {
            {callertag::FRMLEDGER, callertag::FRMLEDGER},
            {callertag::FRMOLED, callertag::FRMOLED},
            {callertag::FRMSLR, callertag::FRMSLR},
        },
        QLatin1String()};
    return routes;
}

QString dateRange(const QString& tag) { return follow(dateRangeRoutes(), tag); }

QString listPeriod(const QString& tag) { return follow(listPeriodRoutes(), tag); }

QString reportOption(const QString& tag) { return follow(reportOptionRoutes(), tag); }

} // namespace dialogtargets
