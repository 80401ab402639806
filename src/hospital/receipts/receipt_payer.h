#pragma once

#include "core/result.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// What the receipt screen shows of its payer: the admission of an IPD number, the
// balance of the payer's own account, and the receipts stored under the payer code. The
// payer code is compared as it stands, blanks included.
namespace hospital {

struct PayerAdmission
{
    QString name;
    QString address1;
};
// The year's admission of that IPD number, or none (a blank number too).
Result<std::optional<PayerAdmission>> admissionOf(QSqlDatabase db, int yearCode, const QString& payerCode);

// The balance of the payer's account (the year's ACCOUNT row and LEDGER rows of that
// NAME, letter case ignored): its opening and every posting, summed in paise; the larger
// side less the smaller, "Dr." when the debits are at least the credits, else "Cr.". A
// blank name or one without account or postings gives 0 "Dr.".
struct PayerBalance
{
    money::Paise amount;
    QString side = QStringLiteral("Dr.");
    // The amount as the screen shows it: plain, no grouping, no trailing zeros (1234.5).
    QString amountText() const;
};
Result<PayerBalance> payerBalance(QSqlDatabase db, int yearCode, const QString& payerName);

struct PayerReceipt
{
    QDate date;
    qint64 receiptNo = 0;
    // The amount received, to the paisa: the payment the receipt posted (its whole-rupee
    // net would differ by the paise).
    money::Paise net;
    QString payMode;
};
// The receipts stored under the payer code, by receipt number.
Result<QList<PayerReceipt>> payerReceipts(QSqlDatabase db, int yearCode, const QString& payerCode);

// The receipts list as its grid shows it, heading row first: "SL", "DATE",
// "RECEIPT NO", "AMOUNT", "PAYMENT MODE"; rows numbered from 1, at least 15 of them;
// the receipts, one empty row, then "TOTAL" and the sum. Amounts with Indian grouping
// and two decimals, dates "dd-mm-yyyy". A list longer than the grid's 15 rows grows.
QList<QStringList> receiptsListCells(const QList<PayerReceipt>& receipts);

} // namespace hospital
