/*
 * Fills the RPTLEDD design from grid rows and finished texts and returns it with its data bound
 * and captions set. Cells go into the record set by position, so the field list, the order of
 * ItemCol and the cells of a row must stay in step. Balances and totals arrive as text; nothing is
 * added up here.
 */
#include "accounts/ledgers/ledger_items_report.h"

#include "core/padding.h"
#include "accounts/ledgers/ledger_items.h"
#include "core/numtext.h"

namespace accounts {

namespace {

using padding::blanks;

// "dd-mm-yyyy" as day, month without its leading zero and year between points; any
// other text as it stands.
QString printedDate(const QString& cell)
{
    const QDate d = numtext::fromAnyText(cell);
    // A cell that holds no date, such as the blank one on a totals line, passes through unchanged.
    return d.isValid() ? d.toString(QStringLiteral("dd.M.yyyy")) : cell;
}

} // namespace

Result<report::Designer> ledgerItemsReport(const LedgerItemsReport& r)
{
    auto designer = report::Designer::named(QStringLiteral("RPTLEDD"), QStringLiteral("LEDGER"));
    if (!designer)
        return designer.status();
    report::Designer& d = *designer;
    RecordSet rows;
    // One field for each ItemCol from Date to Narration, in that order; the names differ, so only
    // the position ties them together.
    for (const char* field : {"TDate", "Tetype", "vouch", "DescrIption", "rate", "qty", "amount", "Site_location",
                              "debit", "credit", "balance", "nar"})
        rows.addField(QLatin1String(field));
    for (const QStringList& row : r.rows) {
        if (row.value(int(ItemCol::Date)) == QLatin1String("END"))
            break;
        QVariantList values;
        // value() gives an empty text past the end of a short row, so each record still has one
        // value for each field.
        for (int c = 0; c < int(ItemCol::Count); ++c)
            values << (c == int(ItemCol::Date) ? printedDate(row.value(c)) : row.value(c));
        rows.addRow(values);
    }
    d.bind(rows);
    const int P = report::Designer::PageHeader;
    const int F = report::Designer::ReportFooter;
    d.setCaption(P, QStringLiteral("LBLHD1"), r.company);
    d.setCaption(P, QStringLiteral("LBLHD2"), r.title);
    d.setCaption(P, QStringLiteral("LBLHD3"), QStringLiteral(" ACCOUNT : ") + r.account + blanks(125)
                                                  + QStringLiteral("FROM ") + r.from + QStringLiteral(" TO ") + r.to);
    d.setCaption(P, QStringLiteral("LBLHD4"), blanks(170) + QStringLiteral("OPENING BALANCE ") + r.openText);
    d.setCaption(F, QStringLiteral("LBLDBTOT"), r.debitTotal);
    d.setCaption(F, QStringLiteral("LBLCBTOT"), r.creditTotal);
    d.setCaption(F, QStringLiteral("LBLHD5"), blanks(170) + QStringLiteral("CLOSING BALANCE ") + r.closeText);
    return designer;
}

} // namespace accounts
