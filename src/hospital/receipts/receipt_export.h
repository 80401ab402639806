#pragma once

#include "common/reportform/sheetexport.h"
#include "core/result.h"

#include <QList>
#include <QString>
#include <QStringList>

// The payer's receipts handed to the spreadsheet program for printing: a workbook in the
// layout of the template "ASREC.xlsX" (the firm's name, the period and the payer over
// the receipts list), written as a new file of the program folder through the shared
// workbook export, so a workbook saved there earlier is never written over.
namespace hospital {

struct PaymentDetails
{
    QString compName;
    QString periodFrom, periodTo; // as the period boxes show them ("01/04/2025")
    QString payerName;
    QString payerCode;
    QList<QStringList> listCells; // the receipts list as its grid shows it, heading row first
};

// The sheet: C2 the firm's name ending at the 48th character, C3 the period, C4 the
// payer's name and IPD number, then from row 6 the list's DATE, RECEIPT NO, AMOUNT and
// PAYMENT MODE columns in A to D (the serial numbers are not exported; a date cell gets
// one blank before its text).
sheetexport::Sheet paymentDetailsSheet(const PaymentDetails& details);

// Writes the sheet to a new workbook named after ASREC.xlsX and opens it with the
// desktop's spreadsheet program; gives the path written. Fails, saying what, when it
// cannot be written or opened.
Result<QString> exportPaymentDetails(const PaymentDetails& details);

} // namespace hospital
