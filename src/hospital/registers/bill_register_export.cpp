#include "hospital/registers/bill_register_export.h"

#include <algorithm>

namespace hospital {

sheetexport::Sheet registerSheet(const BillRegister& reg, const QString& compName)
{
    const bool ipd = reg.kind == RegisterKind::Ipd;
    sheetexport::Sheet sheet;
    sheet.templateName = ipd ? QStringLiteral("IPD_REGISTER.xlsx") : QStringLiteral("OPD_REGISTER.xlsx");
    const int headingColumn = ipd ? 4 : 3;
    QString title = reg.title + QStringLiteral(" FROM ") + reg.period.fromText + QStringLiteral(" TO ")
                    + reg.period.toText;
    if (!reg.doctor.trimmed().isEmpty())
        title += QStringLiteral(" OF DOCTOR : ") + reg.doctor;
    sheet.headings = {{2, headingColumn, sheetexport::companyLine(compName)}, {3, headingColumn, title}};

    // Grid columns: SL, the fixed columns, the heads, TOTAL, the bill totals after it.
    const int fixedCount = int(reg.fixedHeadings.size());
    QList<int> columns;
    for (int c = 1; c <= fixedCount; ++c)
        columns << c;
    // A head with no amount goes; one whose bills and their cancels net to 0 stays.
    for (int h = 0; h < reg.heads.size(); ++h)
        if (std::any_of(reg.bills.begin(), reg.bills.end(),
                        [h](const RegisterBill& b) { return b.amounts.value(h).value_or(0) != 0; }))
            columns << 1 + fixedCount + h;
    for (int c = 0; c <= reg.afterTotalHeadings.size(); ++c)
        columns << 1 + fixedCount + int(reg.heads.size()) + c;
    sheet.body = sheetexport::copiedRows(registerGrid(reg), columns);
    // The first column holds the dates (and the heading DATE, the TOTAL row), without the
    // blank the copy puts before them: the dates go in as date cells, so the rows sort
    // and filter by date. Every amount column shows two decimals alike.
    for (QStringList& row : sheet.body)
        if (!row.isEmpty())
            row.first() = row.first().trimmed();
    for (int c = 0; c < fixedCount; ++c)
        sheet.dateColumns << c;
    for (int c = fixedCount; c < columns.size(); ++c)
        sheet.moneyColumns << c;

    // The template's widths: dates, names and numbers, then the amount columns, each as
    // wide as its whole heading.
    sheet.columnWidths = ipd ? QList<double>{16, 16, 10, 32, 10} : QList<double>{14, 32, 10};
    const QStringList headings = sheet.body.value(0);
    while (sheet.columnWidths.size() < columns.size())
        sheet.columnWidths << std::max<double>(11, headings.value(int(sheet.columnWidths.size())).size() + 2);
    return sheet;
}

Result<QString> exportRegister(const BillRegister& reg, const QString& compName)
{
    return sheetexport::exportSheet(registerSheet(reg, compName));
}

} // namespace hospital
