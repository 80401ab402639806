#pragma once

#include <QSqlDatabase>
#include <QStringList>

// Every document's LEDGER rows balance, on each day apart: the check a test's teardown
// makes over each year of its database. A document's rows are those the ledger writer gives one number and
// one type word: its number column(s) and VOUCHER, and etype; an IPD bill is all rows of
// its FEE_BILL, whichever of its two type words they carry. Each document's debits and
// credits agree to the paisa, and no row is 0 / 0 except a cancelled document's (the
// cancel zeroes its rows and marks them in VCH_rem). A row without a type word is no
// document's (the writer gives every row one): it only has to balance with the other
// such rows. One query per year's LEDGER.
namespace ledgercheck {

// The cancel marks a cancelled document's zeroed rows carry in VCH_rem.
inline const QStringList CancelMarks{QStringLiteral("CANCEL"), QStringLiteral("CANCELLED")};

// Whether the year's LEDGER rows that `where` picks (SQL over its columns, "PBILL_NO = 1")
// exist and net to nothing on every account: a cancelled or deleted document's, whose
// rows stay on its day and whose reversal the act's day carries.
bool netsToNothing(QSqlDatabase db, const QString& ledgerTable, const QString& where);

// What the year's LEDGER rows that `where` picks come to on each account: one line per
// account whose debits less credits are not 0, its name as first posted and the net in
// rupees ("-300", "1234.5"), by name. A document changed on a later day than its own
// has its first rows and the day's difference: these are its figures.
QList<QStringList> netByAccount(QSqlDatabase db, const QString& ledgerTable, const QString& where = QStringLiteral("1"));

// One line per fault, naming the table, the document and its sums; empty when every
// year's ledger balances (or the database holds no year).
QStringList faults(QSqlDatabase db);

} // namespace ledgercheck
