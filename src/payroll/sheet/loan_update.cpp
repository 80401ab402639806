/*
 * Recomputes the stored loan balances employee by employee within the caller's transaction.
 * updateLoans chooses one of two modes for the whole run; each mode reads the `pay` rows, has the
 * new balances worked out by runningBalances or januaryBalance, and writes them through
 * setBalance. The first failure ends the run with its status. Nothing here commits or rolls back,
 * so the fate of balances already written rests with the holder of the transaction.
 */
#include "payroll/sheet/loan_update.h"

#include "payroll/sheet/pay_table.h"
#include "core/money.h"
#include "db/sql.h"
#include "payroll/months.h"

namespace payroll {

namespace {

std::optional<double> figure(const QSqlRecord& r, const char* column)
{
    const QVariant v = r.value(QLatin1String(column));
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

LoanMonth loanMonth(const QSqlRecord& r)
{
    return {figure(r, "loan_balance"), figure(r, "loan_grant"), figure(r, "loan_deduct")};
}

std::optional<double> moved(std::optional<double> balance, const LoanMonth& m)
{
    if (!balance || !m.grant || !m.deduct)
        return std::nullopt;
    // Worked in paise: 5000 with a grant of 0 and a deduction of 500.25 gives 500000 - 50025 =
    // 449975, or 4499.75.
    const qint64 p = money::paise(*balance) + money::paise(*m.grant) - money::paise(*m.deduct);
    return static_cast<double>(p) / 100.0;
}

Status setBalance(db::Tx& tx, const QVariant& code, const QString& yearText, int nm, double balance)
{
    return db::update(tx, payTable(), {{"loan_balance", balance}},
                      {db::eq("emp_code", code), db::eq("nm", nm), db::eq("syear", yearText)});
}

// `nm` has to stay first, because monthMode reads it by position as value(0).
const QStringList loanColumns{"nm", "loan_balance", "loan_grant", "loan_deduct"};

Status monthMode(db::Tx& tx, const QVariant& code, const QString& yearText)
{
    // Sorted by `nm` since each balance builds on the row before it.
    auto rows = db::select(tx.db(), payTable(),
                           {loanColumns, {db::eq("syear", yearText), db::eq("emp_code", code)}, {"nm"}});
    if (!rows)
        return rows.status();
    QList<LoanMonth> months;
    for (const QSqlRecord& r : *rows)
        months << loanMonth(r);
    const QList<std::optional<double>> balances = runningBalances(months);
    // There is one balance per row, so k serves both lists; a month whose balance came out empty
    // is not written.
    for (int k = 0; k < rows->size(); ++k)
        if (balances[k])
            if (Status s = setBalance(tx, code, yearText, rows->at(k).value(0).toInt(), *balances[k]); !s)
                return s;
    return Status::success();
}

Status januaryMode(db::Tx& tx, const QSqlRecord& employee, const QString& yearText)
{
    const QVariant code = employee.value(QLatin1String("emp_code"));
    const QString before = QString::number(yearNumber(yearText) - 1);
    auto december = db::selectFirst(
        tx.db(), payTable(),
        {loanColumns, {db::eq("syear", before), db::eq("emp_code", code), db::eq("smonth", "December")}, {"nm"}});
    if (!december)
        return december.status();
    // The master's balance stands in when December has no row or an empty balance. A December
    // balance of 0 is a figure and is carried as it is.
    std::optional<double> base = *december ? figure(**december, "loan_balance") : std::nullopt;
    if (!base)
        base = figure(employee, "loan_balance");
    auto january = db::select(tx.db(), payTable(),
                              {loanColumns, {db::eq("syear", yearText), db::eq("emp_code", code), db::eq("nm", 1)}});
    if (!january)
        return january.status();
    // Without a January row nothing is written, and that counts as success.
    for (const QSqlRecord& r : *january)
        if (const auto balance = januaryBalance(base, loanMonth(r)))
            if (Status s = setBalance(tx, code, yearText, 1, *balance); !s)
                return s;
    return Status::success();
}

} // namespace

QList<std::optional<double>> runningBalances(const QList<LoanMonth>& months)
{
    QList<std::optional<double>> out;
    std::optional<double> balance;
    for (int k = 0; k < months.size(); ++k) {
        const LoanMonth& m = months[k];
        // The first balance is taken as stored, without adding its grant or deduction; adding them
        // would shift it again on every run. Stored 10000, then a deduction of 500 with a grant of
        // 0, gives 10000 and 9500; an empty grant in the third month empties the third and all
        // later ones.
        if (k == 0)
            balance = m.grant && m.deduct ? m.balance : std::nullopt;
        else
            balance = moved(balance, m);
        out << balance;
    }
    return out;
}

std::optional<double> januaryBalance(std::optional<double> base, const LoanMonth& january)
{
    return moved(base, january);
}

Result<LoanRun> updateLoans(db::Tx& tx, const QString& yearText, const QString& month)
{
    if (!tx.ok())
        return tx.status();
    auto employees = db::select(tx.db(), db::TableRef::fixed(QStringLiteral("EMPMAST")),
                                {{"emp_code", "loan_balance"}, {}, {"emp_code"}});
    if (!employees)
        return employees.status();
    const bool january = month == QLatin1String("January"); // exact, letter case included
    for (const QSqlRecord& e : *employees) {
        const Status s = january ? januaryMode(tx, e, yearText) : monthMode(tx, e.value(0), yearText);
        if (!s)
            return s;
    }
    // Tells only whether the master holds employees, not whether a balance was written.
    return LoanRun{!employees->isEmpty()};
}

} // namespace payroll
