#pragma once

#include "core/result.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The ledger of one account between two dates in which every trading bill posted to it
// ("SALES", "PURCHASE", "SALES RET", "PURC RET", the type word compared exactly) is
// opened up into its item lines, its totals lines and its net amount; every other
// posting is one row. The rows are what the ledger with item lines shows in its grid.
// An older return ("SALES RET", "PURC RET") is read by its story: under its rows of a
// day, once, what that day's acts moved (on its own day the return as it stood then, a
// later change by how much each line and total moved, a delete the return taken off),
// so the net amounts add up to the day's postings; a return stored before its story was
// kept reads as it stands.
namespace accounts {

// A balance on its side: the larger side less the smaller in "#,##,###.00", then " Dr."
// when the debit side is at least the credit side (a tie included), else " Cr.".
QString sideBalanceText(double debit, double credit);
// The larger side less the smaller, never negative.
double sideBalanceAmount(double debit, double credit);
// A period total under a ledger's grid, in the one money text (0.00, 0.50, 12,34,567.50).
QString ledgerTotalText(double amount);

// The grid's columns after the line numbers.
enum class ItemCol {
    Date, Type, Number, Item, Rate, Qty, Amount, Site, Debit, Credit, Balance, Narration, Count
};

struct LedgerItemsRequest
{
    QString account;
    QDate from, to; // both days included
    // The account's opening balance at the start of the year, on its side.
    double openDr = 0, openCr = 0;
};

struct LedgerItems
{
    // ItemCol::Count cells a row. A bill is its item lines, "TOTAL", the discount, tax
    // and freight lines for amounts above 0, and "Net Amount" with the net on its side
    // and the balance after it. After the last posting a row holds "END" in its date
    // cell; a period without postings has no rows at all.
    QList<QStringList> rows;
    // The sides before the period (the opening plus the postings dated before it) and
    // after its last posting.
    double openDr = 0, openCr = 0;
    double closeDr = 0, closeCr = 0;
    // The period's own debits and credits (a bill counts with its net amount).
    double periodDr = 0, periodCr = 0;
    QString openText, closeText;
};

// Reads the account's postings from the working year's LEDGER and the bills' lines and
// totals (the year's SALES/DSALE and PURCHASE/DPUR, the older returns' SRR/DSRR and
// PRR/DPRR). A bill posting whose bill has no lines is shown as a plain row; a bill
// with lines but no totals row counts 0 and leaves one empty row after its lines. A
// failing read fails the whole ledger, saying which.
Result<LedgerItems> ledgerWithItems(QSqlDatabase db, int yearCode, const LedgerItemsRequest& request);

// The document Enter on a row of this ledger opens: its form and number. The type word
// compares exactly: "SALES" opens the IPD bill, "PAYMENT" the payment voucher,
// "RECEIVE" the receipt voucher or, when the number's rows are receipts against bills,
// the receipts, "CONTRA" the older contra voucher, "PURC RET" the older purchase
// return. Nothing for another type, a number text that is no whole number above 0, and
// a bill or return whose form's table holds no lines of that number.
struct LedgerDocument
{
    QString form;
    qint64 number = 0;
    // Opened for the stored document as from a list: the payment and contra vouchers,
    // which would otherwise show the number over an empty grid.
    bool fromList = false;
    bool operator==(const LedgerDocument&) const = default;
};
std::optional<LedgerDocument> itemLedgerDocument(QSqlDatabase db, int yearCode, const QString& type,
                                                 const QString& numberText);

} // namespace accounts
