/*
 * Turns record sets and run-time texts into report designers. Each print opens a layout by name,
 * hands back the status if that fails, then binds the rows and sets whatever captions it has. The
 * ESI detail sheet goes through recordPrint, which sets no captions; the PF and bonus prints both
 * take their heading from the firm's PayHead1.
 */
#include "payroll/returns/returns_print.h"

namespace payroll {

namespace {

constexpr int Header = report::Designer::ReportHeader;
constexpr int Page = report::Designer::PageHeader;

} // namespace

Result<report::Designer> pfStatementPrint(const RecordSet& rows, const PfStatement& statement, bool withEsi,
                                          const QString& year, const QString& month, const FirmTexts& firm)
{
    auto d = report::Designer::named(withEsi ? QStringLiteral("PFRPTES") : QStringLiteral("pfrpt"),
                                     QStringLiteral("PF STATEMENT"));
    if (!d)
        return d.status();
    d->bind(rows);
    // LBLHD1 is addressed in the report header for PFRPTES but in the page header for pfrpt, so
    // the section must change together with the layout.
    d->setCaption(withEsi ? Header : Page, QStringLiteral("LBLHD1"), printedCompany(firm.PayHead1));
    d->setCaption(Page, QStringLiteral("lblmonth"), month);
    d->setCaption(Page, QStringLiteral("lblyr"), year);
    // The flag that picked the layout also picks the caption list, and each entry carries its own
    // control name and section.
    for (const PfPrinted& p : withEsi ? statement.printedWithEsi : statement.printed)
        d->setCaption(p.pageHeader ? Page : report::Designer::ReportFooter, p.control, p.text);
    return d;
}

Result<report::Designer> recordPrint(const QString& layout, const RecordSet& record, const QString& title)
{
    auto d = report::Designer::named(layout, title.isEmpty() ? layout : title);
    if (!d)
        return d.status();
    d->bind(record);
    return d;
}

Result<report::Designer> esiDetailsPrint(const RecordSet& rows) { return recordPrint(QStringLiteral("ESICHALLAN2"), rows, QStringLiteral("FORM 6 DETAILS")); }

QString bonusTitle(const BonusHeading& h)
{
    // A year of 2023 gives "2023 - 2024".
    return QStringLiteral("Bonus Statement for  %1 - %2").arg(h.year).arg(h.year + 1);
}

Result<report::Designer> bonusPrint(const RecordSet& rows, const BonusHeading& h, const FirmTexts& firm)
{
    auto d = report::Designer::named(h.aprilToMarch ? QStringLiteral("RPTBN2") : QStringLiteral("bonusrpt"),
                                     QStringLiteral("BONUS"));
    if (!d)
        return d.status();
    d->bind(rows);
    d->setCaption(Page, QStringLiteral("lbl1"), printedCompany(firm.PayHead1));
    d->setCaption(Page, QStringLiteral("lbl2"), bonusTitle(h));
    // The rate is printed as text, only trimmed: " 8.33 " gives "Bonus @ 8.33 %".
    d->setCaption(Page, QStringLiteral("lblbnd"), QStringLiteral("Bonus @ ") + h.rateText.trimmed() + QStringLiteral(" %"));
    d->setCaption(report::Designer::ReportFooter, QStringLiteral("lblLeftOut"), h.leftOut);
    return d;
}

} // namespace payroll
