#pragma once

#include "core/paise.h"
#include "core/result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// A receipt against bills as the receipt screen holds it: the payer, the lines of its
// grid as shown, the payment account, the cheque details and the footer. No widgets,
// no SQL: the form gathers it, the store saves it, the print stages it.
namespace hospital {

// One row of the receipt lines grid as figures: the payment type, the amount to the
// paisa and the OPD bill the line pays (0 for none).
struct ReceiptLine
{
    ReceiptLine() = default;
    ReceiptLine(QString payType_, money::Paise amount_, qint64 billNo_)
        : payType(std::move(payType_)), amount(amount_), billNo(billNo_)
    {
    }
    // The line of a grid row's cells, the amount read whole as an amount is read
    // ("1,500.00"; an empty cell is 0) and the bill number as its digits, or the refusal
    // that names the column and the text: "12x" is no amount and no bill, never 12.
    static Result<ReceiptLine> read(QString payType, const QString& amount, const QString& billNo);
    // The same for a fixed line written out as texts (a test's receipt): read by read, and
    // a text it refuses stops the program naming it, as the fault it is.
    ReceiptLine(QString payType, const QString& amount, const QString& billNo);

    QString payType;     // DESCRIPTION: the payment type
    money::Paise amount; // AMOUNT
    qint64 billNo = 0;   // BILL NO: the OPD bill the line pays
    bool operator==(const ReceiptLine&) const = default;
};

// The bill number a BILL NO cell holds: its digits (blanks around them passed over), 0 for
// an empty cell; none for a text that is no bill number ("12x", "-3", "1.5").
std::optional<qint64> billCellNumber(const QString& cellText);
// The refusal of a BILL NO cell that is no bill number, naming the text.
QString billNoRefusal(const QString& typed);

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
    money::Paise extra;
    QString payMode;    // the payment account: a cash or bank account of the year
    QString bank, chequeNo, chequeDate;
    money::Paise payment; // the amount received, to the paisa
    bool operator==(const Receipt&) const = default;
};

// A line the receipt stores, posts and prints: a grid row whose amount or bill number
// reads above 0. Every such row counts, also below an empty row.
struct CountedReceiptLine
{
    int sl = 0;           // 1, 2, 3 ... in grid order
    QString payType;      // one blank when the cell is empty
    money::Paise amount;  // 0 when the line has no amount above 0
    qint64 billNo = 0;    // 0 when the line names no bill
};
QList<CountedReceiptLine> countedLines(const Receipt& receipt);

// The total of the lines a receipt counts, each amount to the paisa, summed in paise.
money::Paise receiptLinesTotal(const QList<ReceiptLine>& lines);

// The footer of the counted lines: the total (summed in paise), the discount, the net to
// the paisa (the total less the discount, the extra amount added), the payment to the
// paisa (below 0 taken as 0) and the dues: the net less the payment (0 when the payment
// is the lines' total).
struct ReceiptTotals
{
    money::Paise gross;
    money::Paise discount;
    money::Paise net;
    money::Paise payment;
    money::Paise dues;
};
ReceiptTotals receiptTotals(const Receipt& receipt);

// The ledger narration of a receipt's line: for money by cheque or draft, bank,
// "  CHQ. ", cheque number, a blank and the cheque date, each without its outer blanks;
// for money in cash, the receipt itself: "RECEIPT NO. 5", with " AGAINST BILL NO. 12"
// when the line pays a bill.
QString receiptNarration(const Receipt& receipt, qint64 receiptNo, qint64 billNo);

// The payment as its box shows it: whole rupees with Indian digit groups as the payment
// box writes them ("800.00", "1,50,000"), an amount with paise with its two decimals
// ("1,500.75").
QString paymentText(money::Paise payment);

// A receipt text as stored: one blank for an empty (or, for codes, blank) text.
QString storedText(const QString& text);

} // namespace hospital
