#pragma once

#include "core/paise.h"

#include <QDate>
#include <QList>
#include <QString>

// A receipt against bills as the receipt screen holds it: the payer, the lines of its
// grid as shown, the payment account, the cheque details and the footer. No widgets,
// no SQL: the form gathers it, the store saves it, the print stages it.
namespace hospital {

// One row of the receipt lines grid, its cells as shown ("1,500.00").
struct ReceiptLine
{
    QString payType; // DESCRIPTION: the payment type
    QString amount;  // AMOUNT
    QString billNo;  // BILL NO: the OPD bill the line pays
    bool operator==(const ReceiptLine&) const = default;
};

struct Receipt
{
    qint64 receiptNo = 0; // the number box read as a number (billload::typedNumber)
    QDate date;         // invalid when the date box holds no date

    QString payerCode;  // the IPD number of a patient payer; empty for an account payer
    QString name;       // the payer
    QString address1, address2, address3;
    QString tableName;  // the hidden table-name box, empty in receipt work

    QList<ReceiptLine> lines; // grid rows from row 1 down

    double discountPercent = 0; // the hidden footer boxes
    double extra = 0;
    QString payMode;    // the payment account: a cash or bank account of the year
    QString bank, chequeNo, chequeDate;
    double payment = 0; // the amount received, to the paisa
    bool operator==(const Receipt&) const = default;
};

// A line the receipt stores, posts and prints: a grid row whose amount or bill number
// reads above 0. Every such row counts, also below an empty row.
struct CountedReceiptLine
{
    int sl = 0;           // 1, 2, 3 ... in grid order
    QString payType;      // one blank when the cell is empty
    double amount = 0;    // 0 when the cell reads no amount above 0
    qint64 billNo = 0;    // 0 when the cell names no bill
};
QList<CountedReceiptLine> countedLines(const Receipt& receipt);

// The value a grid cell stands for: 0 unless the number its text begins with is above
// 0; otherwise its digits and points up to the first blank ("1,500.00" gives 1500),
// rounded to the paisa ("10.005" gives 10.01).
double cellAmount(const QString& cellText);

// The total of the lines a receipt counts, each amount to the paisa, summed in paise.
money::Paise receiptLinesTotal(const QList<ReceiptLine>& lines);

// The footer of the counted lines: the total (summed in paise), the discount, the net in
// whole rupees (the total less the discount rounded half to even, the extra amount
// added, and the whole rounded again), the payment to the paisa (below 0 taken as 0)
// and the dues: what the lines come to after discount and extra amount, to the paisa,
// less the payment (0 when the payment is the lines' total).
struct ReceiptTotals
{
    money::Paise gross;
    money::Paise discount;
    money::Paise net;
    money::Paise payment;
    money::Paise dues;
};
ReceiptTotals receiptTotals(const Receipt& receipt);

// The ledger narration of a receipt: bank, "  CHQ. ", cheque number, a blank and the
// cheque date, each without its outer blanks; one blank for a receipt without bank
// details.
QString bankDescription(const Receipt& receipt);

// The payment as its box shows it: whole rupees with Indian digit groups as the payment
// box writes them ("800.00", "1,50,000"), an amount with paise with its two decimals
// ("1,500.75").
QString paymentText(double payment);

// A receipt text as stored: one blank for an empty (or, for codes, blank) text.
QString storedText(const QString& text);

} // namespace hospital
