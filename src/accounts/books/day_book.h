#pragma once

#include "accounts/books/trial_balance.h"
#include "core/result.h"

#include <QSqlDatabase>
#include <QString>

// The day book: the net of each account group's postings within a period, and the two
// account-level views reached from it, the balances of every account and of one group's
// accounts up to the period's end. Each hands back the trial balance's columns (lines in
// name order, the DEBIT and CREDIT totals, the difference rule to the paisa); only
// lines with a balance of a paisa or more are listed. Reads only.
namespace accounts {

// The text of the difference line of the day book and its account balances.
inline const QString DifferenceInTotal = QStringLiteral("DIFFERENCE IN TOTAL");

// By group: every group of GP (in NAME order) that has an account in the year's ACCOUNT,
// with the LEDGER rows whose m_group is the group and whose LRDATE lies within the
// period, both days included. No opening enters. The net goes into DEBIT when the
// debits are at least the credits, else into CREDIT. A period whose start is after its
// end, or a date that is no date, has no postings. Reads only: stamp first.
Result<TrialBalance> dayBookByGroup(QSqlDatabase db, int yearCode, const LedgerPeriod& period);
// The form's one-shot: stamps the ledger's groups, commits, then sums.
Result<TrialBalance> stampAndDayBookByGroup(QSqlDatabase db, int yearCode, const LedgerPeriod& period);

// Every account of the year's ACCOUNT in NAME order with its balance at the period's end:
// its own opening (OP_BAL on the side ADC names, exactly "D" or "C"; any other side or
// an empty OP_BAL is an opening of 0) plus every LEDGER row of its name up to the end
// date. The start date limits nothing.
Result<TrialBalance> dayBookAccountBalances(QSqlDatabase db, int yearCode, const LedgerPeriod& period);

// The accounts whose AC_GROUP is `group` (letter case ignored) in NAME order: the
// openings of every ACCOUNT row of the name by side plus the LEDGER rows of the name up
// to the end date; the net goes into DEBIT when the total debit is at least the total
// credit.
Result<TrialBalance> dayBookGroupAccounts(QSqlDatabase db, int yearCode, const QString& group,
                                          const LedgerPeriod& period);

} // namespace accounts
