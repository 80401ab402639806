#include "app/dialogtargets.h"

#include "common/callertag.h"

namespace dialogtargets {

namespace {
bool isVoucherList(const QString& tag)
{
    return tag == callertag::FRMJVMLIST || tag == callertag::FRMPAYLIST || tag == callertag::FRMCNLIST;
}
} // namespace

QString dateRange(const QString& tag)
{
    // These reports are forms of the tag's own name.
    for (QLatin1String own : {callertag::FRMSLR, callertag::FRMSLR4, callertag::FRMSLR15, callertag::FRMTRIAL,
                              callertag::FRMBK, callertag::FRMDB})
        if (tag == own)
            return tag;
    // The date-range dialog sends the receive list to the voucher list as well, which
    // then lists the receive vouchers.
    if (tag == callertag::FRMRECLIST || isVoucherList(tag))
        return QStringLiteral("FRMPAYLIST");
    if (tag == callertag::FRMSTOCK)
        return QStringLiteral("FRMSTOCK");
    if (tag == callertag::PL)
        return QStringLiteral("FRMPL");
    if (tag == callertag::BSHEET)
        return QStringLiteral("FRMABL");
    return QStringLiteral("FRMSLLIST");
}

QString listPeriod(const QString& tag)
{
    if (isVoucherList(tag))
        return QStringLiteral("FRMPAYLIST");
    if (tag == callertag::FRMRECLIST)
        return QStringLiteral("FRMRECLIST");
    // Stock goes to the chooser of stock reports, not to a report directly.
    if (tag == callertag::FRMSTOCK)
        return QStringLiteral("FRMRPD");
    return QStringLiteral("FRMSLLIST");
}

QString reportOption(const QString& tag)
{
    if (tag == callertag::FRMLEDGER || tag == callertag::FRMOLED || tag == callertag::FRMSLR)
        return tag;
    return {};
}

} // namespace dialogtargets
