#pragma once

#include "accounts/vouchers/voucher.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// What the older journal and contra voucher screens decide before a save and print,
// without widgets: the amounts their lines may hold, the question before a date
// outside the working year, and the printed total's words and VAT line.
namespace accounts {

// Why the stored lines cannot be saved: an amount cell whose text is no amount or one a
// voucher cannot hold ("1,500" is 1500), an amount below 0, a line with no amount above
// 0, or totals a voucher cannot hold. Empty when every line may be stored. Lines are
// named from 1, as the grid numbers them.
QString olderAmountRefusal(const QList<VoucherCells>& storedLines);

// The question asked before a voucher dated outside the working year is saved; empty
// for a date inside it, for a working year without days (its record holds none), or
// for no date, which the save refuses itself.
QString outsideYearQuestion(const QDate& date, const QDate& yearStart, const QDate& yearEnd);

// The printed total in words with the number words of the data file: "Rupees One
// Hundred only." for whole rupees, "Rupees One Hundred and Fifty Paise only." with
// paise. The paise are never rounded into a rupee.
QString printedAmountWords(QSqlDatabase db, double total);

// The VAT line of the reprint: " Vat ", the default VAT percent of the report options
// and " %"; empty when the options hold no row (a contra carries no VAT of its own).
QString printedVatLine(QSqlDatabase db);

} // namespace accounts
