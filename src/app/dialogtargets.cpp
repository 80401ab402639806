#include "app/dialogtargets.h"

#include <QStringList>

namespace dialogtargets {

namespace {
bool isVoucherList(const QString& tag)
{
    static const QStringList tags{QStringLiteral("FRMJVMLIST"), QStringLiteral("FRMPAYLIST"),
                                  QStringLiteral("FRMCNLIST")};
    return tags.contains(tag, Qt::CaseSensitive);
}
} // namespace

QString dateRange(const QString& tag)
{
    static const QStringList ownName{QStringLiteral("FRMSLR"), QStringLiteral("FRMSLR4"),
                                     QStringLiteral("FRMSLR15"), QStringLiteral("FRMTRIAL"),
                                     QStringLiteral("FRMBK"), QStringLiteral("FRMDB")};
    if (ownName.contains(tag, Qt::CaseSensitive))
        return tag;
    // The date-range dialog sends the receive list to the voucher list as well, which
    // then lists the receive vouchers.
    if (tag == QLatin1String("FRMRECLIST") || isVoucherList(tag))
        return QStringLiteral("FRMPAYLIST");
    if (tag == QLatin1String("FRMSTOCK"))
        return QStringLiteral("FRMSTOCK");
    if (tag == QLatin1String("PL"))
        return QStringLiteral("FRMPL");
    if (tag == QLatin1String("BSHEET"))
        return QStringLiteral("FRMABL");
    return QStringLiteral("FRMSLLIST");
}

QString listPeriod(const QString& tag)
{
    if (isVoucherList(tag))
        return QStringLiteral("FRMPAYLIST");
    if (tag == QLatin1String("FRMRECLIST"))
        return QStringLiteral("FRMRECLIST");
    // Stock goes to the chooser of stock reports, not to a report directly.
    if (tag == QLatin1String("FRMSTOCK"))
        return QStringLiteral("FRMRPD");
    return QStringLiteral("FRMSLLIST");
}

QString reportOption(const QString& tag)
{
    if (tag == QLatin1String("FRMLEDGER") || tag == QLatin1String("FRMOLED") || tag == QLatin1String("FRMSLR"))
        return tag;
    return {};
}

} // namespace dialogtargets
