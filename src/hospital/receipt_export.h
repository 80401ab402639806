#pragma once

#include "core/result.h"

#include <QList>
#include <QString>
#include <QStringList>

// The payer's receipts handed to the spreadsheet program for printing: the workbook
// "ASREC.xlsX" of the program folder is written in its template's layout (the firm's
// name, the period and the payer over the receipts list), then opened.
namespace hospital {

struct PaymentDetails
{
    QString compName;
    QString periodFrom, periodTo; // as the period boxes show them ("01/04/2025")
    QString payerName;
    QString payerCode;
    QList<QStringList> listCells; // the receipts list as its grid shows it, heading row first
};

// The workbook's path: ASREC.xlsX in the program folder.
QString paymentDetailsPath();

// Writes the workbook: C2 the firm's name ending at the 48th character, C3 the period,
// C4 the payer's name and IPD number, then from row 6 the list's DATE, RECEIPT NO,
// AMOUNT and PAYMENT MODE columns in A to D (the serial numbers are not exported; a
// date cell gets one blank before its text). Every value is written as text.
Status writePaymentDetails(const QString& path, const PaymentDetails& details);

// Writes the workbook to paymentDetailsPath() and opens it with the desktop's
// spreadsheet program. Fails, saying what, when it cannot be written or opened.
Status exportPaymentDetails(const PaymentDetails& details);

} // namespace hospital
