#pragma once

#include "core/result.h"
#include "hospital/receipts/receipt.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// What the receipt screen reads while a receipt is typed or reopened: the year's
// payment types, the accounts its payer list offers, and a stored receipt.
namespace hospital {

// Every payment type of the year (SAMPS), in name order.
Result<QStringList> paymentTypeNames(QSqlDatabase db, int yearCode);
// The payment type of that name (letter case ignored), or none.
Result<std::optional<QString>> findPaymentType(QSqlDatabase db, int yearCode, const QString& name);

// The accounts the payer list offers by the setting SC_V_REC_YN: "A" (either case)
// every account of the year, "N" every account outside "Sundry Creditors", in name
// order; any other value none.
Result<QStringList> payerAccountNames(QSqlDatabase db, int yearCode, const QString& setting);

// A receipt reopened by its number: the lines in their order, the payer and the
// footer from its header row. The amounts show as the grid shows them ("1,500.00"), a
// line without a bill shows an empty bill cell, a blank payment type an empty one.
struct LoadedReceipt
{
    Receipt receipt;
    bool found = false;
};
Result<LoadedReceipt> loadReceipt(QSqlDatabase db, int yearCode, qint64 receiptNo);

// What the year's RECEIVE holds under a number. The receipt voucher shares the table
// and the number series: rows that name an account (ac_NAME) are a voucher's, and the
// receipt screen neither opens nor replaces them. A receipt whose first line (in the
// order of the bills it pays) carries the mark "CANCEL" is cancelled.
enum class ReceiptNumber { Free, Receipt, Cancelled, Voucher };
Result<ReceiptNumber> receiptNumberState(QSqlDatabase db, int yearCode, qint64 number);

// The refusal for a number that holds a receipt voucher.
QString voucherOwnNumber(qint64 number);
// The message for a number that holds nothing.
QString receiptNotFound(qint64 number);
// The message for a number stored as cancelled: the number, a blank, "Bill Is Cancelled".
QString receiptCancelled(qint64 number);

} // namespace hospital
