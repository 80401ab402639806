#pragma once

#include "core/result.h"
#include "db/tx.h"

#include <QList>
#include <QString>
#include <optional>

// Keeping the bank loan balance (`loan_balance` of `pay`) running from month to month for
// every employee of the master. "January" (exactly) carries each employee's December
// balance of the year before into his January row, plus January's grant less its
// deduction; any other month text recomputes every stored month of the year from the
// employee's first month as stored. A run writes only `loan_balance`, and two runs write
// the same balances.
namespace payroll {

// One month's loan figures of an employee; an empty figure is an empty value.
struct LoanMonth
{
    std::optional<double> balance;
    std::optional<double> grant;
    std::optional<double> deduct;
};

// The balances of an employee's months of one year, in month order: the first month's
// stored balance, then each month the one before plus its grant less its deduction. An
// empty figure (the first month's grant and deduction included) empties the balance
// from that month on, and such a month keeps what it holds.
QList<std::optional<double>> runningBalances(const QList<LoanMonth>& months);

// January's balance: the base (the December balance, else the master's) plus January's
// grant less its deduction; nothing when a figure is empty.
std::optional<double> januaryBalance(std::optional<double> base, const LoanMonth& january);

struct LoanRun
{
    bool employeesFound = false; // false: the master holds no employee
};
Result<LoanRun> updateLoans(db::Tx& tx, const QString& yearText, const QString& month);

} // namespace payroll
