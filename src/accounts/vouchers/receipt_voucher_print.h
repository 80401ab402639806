#pragma once

#include "common/printout/namedreport.h"
#include "core/paise.h"

#include <QString>

// The money receipt of a receipt voucher: the named report RPTTRT over one row for the
// paying account and its amount, then 13 empty rows, with the voucher's texts as the
// report's run-time captions.
namespace accounts {

struct MoneyReceipt
{
    QString number;      // the number box as shown
    QString date;        // the date box as shown, DD/MM/YYYY
    QString partyName;   // the last credit line's account
    QString debitName;   // the last other line's account
    QString address1, address2;  // the paying account's address lines
    QString total;       // the credit total as the screen shows it
    money::Paise amount; // the credit total
    QString words;       // the amount in words
    QString narration;   // the narration carried to the last line
    QString bank, bankDate;
};

// The rows (SL, NAME, NRP) and captions of the receipt.
namedreport::Request moneyReceiptRequest(const MoneyReceipt& receipt);

// "Sum of Rupees ", the words without their outer blanks, " only".
QString sumOfRupees(const QString& words);

} // namespace accounts
