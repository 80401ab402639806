/*
 * Lays a payer's receipts out as a sheet description of headings, column widths and body rows, and
 * passes it to the shared workbook export, whose result goes back to the caller unchanged.
 */
#include "hospital/receipts/receipt_export.h"

#include "core/numtext.h"

namespace hospital {

namespace {

QString blanks(double count) { return QString(qMax(0, int(count)), QLatin1Char(' ')); }

} // namespace

sheetexport::Sheet paymentDetailsSheet(const PaymentDetails& d)
{
    sheetexport::Sheet sheet;
    sheet.templateName = QStringLiteral("ASREC.xlsX");
    // The payer line is padded to stand about the middle of 48 characters: a name of 20 gets 14
    // blanks, a name longer than 48 gets none.
    sheet.headings = {
        {2, 3, sheetexport::companyLine(d.compName)},
        {3, 3, QStringLiteral("   PAYMENT RECEIVING DETAILS FROM  ") + d.periodFrom + QStringLiteral(" TO ") + d.periodTo},
        {4, 3,
         blanks(numtext::roundHalfEven((48.0 - d.payerName.size()) / 2)) + QStringLiteral("NAME : ") + d.payerName
             + blanks(10) + QStringLiteral("Reg./IPD No. ") + d.payerCode}};
    sheet.bodyRow = 6;
    sheet.columnWidths = {14, 14, 60, 22};
    for (const QStringList& row : d.listCells)
        sheet.body.append({QStringLiteral(" ") + row.value(1).trimmed(), row.value(2), row.value(3), row.value(4)});
    return sheet;
}

Result<QString> exportPaymentDetails(const PaymentDetails& details)
{
    return sheetexport::exportSheet(paymentDetailsSheet(details));
}

} // namespace hospital
