#pragma once

#include "common/firm/working.h"
#include "common/firm/rptsettings.h"
#include "core/result.h"
#include "core/words.h"
#include "db/tx.h"
#include "hospital/receipts/receipt.h"
#include "hospital/staged_report.h"

#include <QSqlDatabase>
#include <QString>

// The receipt's print: the receipt on the screen is staged in temp_rece of PRINT.db,
// one row per counted line, then the named report RPTRECEIPT (A5) or RPTRECEIPT6 (A4)
// reads the rows and prints on the settings' report printer.
namespace hospital {

// The receipt prints with a bottom margin of its own, whatever the settings say.
constexpr int ReceiptBottomMargin = 6000;

// Texts the staging repeats on every row besides the receipt's own.
struct ReceiptStageTexts
{
    FirmTexts firm;        // the firm's name and address lines, and the invoice series
    QString amountWords;   // the receipt's total in words (receiptAmountWords)
    QString time;          // the time of the print
};

// The amount in words, paise included, so that the words name the printed figure: the
// rupees as NTOWORD gives them, then " and ", the words of the paise and " Paise"
// (1500.75: "One Thousand Five Hundred and Seventy Five Paise"). No words below 0.
QString receiptAmountWords(double amount, const words::NumberWords& wordOf);

// The words line: "Rs.", the total as the footer shows it ("##,###.00"), "/=", then
// "( Rupees ", the words without their outer blanks, " only )".
QString receiptWordsLine(double total, const QString& amountWords);

// Empties temp_rece and writes one row per counted line (the lines the save stores),
// inside tx (a unit of work on db::print()). Fails, staging nothing, for a receipt
// without a date or a statement the database refuses. The status counts the rows.
Status stageReceipt(db::Tx& tx, const Receipt& receipt, const ReceiptStageTexts& texts);

// "RPTRECEIPT" when the report type setting is 1 or more, "RPTRECEIPT6" otherwise.
StagedReport receiptReport(int reportType);

} // namespace hospital
