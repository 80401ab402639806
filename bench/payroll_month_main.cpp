// bench_payroll_month: the salary entry's month for 1,000 employees, from the load to
// the save (every row worked out again, as ENTRY CONFIRMED does, then the month stored
// in one unit of work), and the PF statement of that month worked out from its rows.
#include "benchgen.h"

#include "common/billfoot/amountwords.h"
#include "db/database.h"
#include "db/tx.h"
#include "payroll/employees/emp_master.h"
#include "payroll/returns/pf_statement.h"
#include "payroll/salary/salary_month.h"
#include "payroll/salary/salary_row.h"
#include "payroll/salary/salary_save.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Adds employees with the codes 1 to count and commits once after the last. The first one refused
// ends the work before the commit.
Status addEmployees(int count)
{
    db::Tx tx(db::data());
    for (int code = 1; code <= count; ++code) {
        // The remainder is taken before the multiplication: code 1 gets 8020, code 499 gets 17980
        // and code 500 is back at 8000. The rows thus carry varied pay that is the same in every
        // run.
        const QString basic = QString::number(8000 + code % 500 * 20);
        // TOTAL repeats the basic pay because the DA amount is 0; a change to one of these figures
        // has to be carried into the others.
        payroll::EmployeeEntry e{QString::number(code), QStringLiteral("EMPLOYEE %1").arg(code),
                                 QStringLiteral("Teaching"),
                                 payroll::typedPayFigures({{"BASIC", basic}, {"DA_amt", "0"}, {"TOTAL", basic}, {"DAAR", "3"},
                                                           {"HRA", "10"}, {"MEDICAL", "100.5"}, {"EPF_CONTRI", "1000"},
                                                           {"LIC", "60"}, {"income_tax", "200"}}),
                                 QStringLiteral(" "), QString::number(code), QString(), QString()};
        if (const Status s = payroll::addEmployee(tx, e); !s)
            return s;
    }
    return tx.commit();
}

// The month as the salary entry loads, works out and saves it.
Status salaryMonth(const payroll::SalaryMonth& m)
{
    // Read before tx is opened, so that only the storing of the finished month happens under it.
    const Result<payroll::MonthSource> source = payroll::monthSource(db::data(), m);
    if (!source)
        return source.status();
    RecordSet rows = payroll::salaryRows();
    // The number of days depends on the year as well as the month, since February varies, so both
    // are passed.
    payroll::fillSalaryRows(rows, source->rows, payroll::daysInMonth(m.month, payroll::yearKey(m)));
    for (int i = 0; i < rows.rowCount(); ++i) {
        // Set before the row is worked out, so that every row is recalculated with zero in this
        // column.
        rows.setValue(i, QStringLiteral("PRV_DUES"), 0);
        payroll::recalculateRow(rows, i);
    }
    // Turns the worked-out rows into the form that saveSalaryMonth takes. Rows that cannot be read
    // end the run before anything is stored.
    const Result<payroll::SalaryMonthSave> month = payroll::readSalaryMonth(rows, m);
    if (!month)
        return month.status();
    db::Tx tx(db::data());
    const Status s = payroll::saveSalaryMonth(tx, *month).status();
    // Commits only after a successful save; otherwise the save's own error is returned, not one
    // from the commit.
    return s ? tx.commit() : s;
}

// Expects the month to have been saved by salaryMonth first. The number of rows goes to persons
// only on success; after a failure it keeps the value the caller gave it.
Status pfMonth(const payroll::SalaryMonth& m, int* persons)
{
    db::Tx tx(db::data());
    if (const Status s = payroll::copyPfMonth(tx, payroll::yearKey(m), m.month, true); !s)
        return s;
    // Read through tx and ahead of the commit, so the rows just copied are seen by the same unit
    // of work.
    const auto rows = payroll::pfMonthRows(tx.db(), payroll::yearKey(m), m.month);
    if (!rows)
        return rows.status();
    if (const Status c = tx.commit(); !c)
        return c;
    const auto rates = payroll::pfRates(db::data());
    if (!rates)
        return rates.status();
    // The statement is built from the rows already read, after the commit, so a failure to read
    // the rates above does not undo the copied month.
    const payroll::PfStatement s = payroll::pfStatement(
        *rows, {payroll::payrollCompany(), *rates, payroll::yearKey(m), m.month, "12 %", words::numberWords(db::data())});
    *persons = s.rows.rowCount();
    return Status::success();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the salary month and the PF statement."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("employees"), QStringLiteral("Employees (default 1000)."), QStringLiteral("n"),
         QStringLiteral("1000")},
        {QStringLiteral("runs"), QStringLiteral("Runs of the month (default 3)."), QStringLiteral("n"),
         QStringLiteral("3")},
    });
    parser.process(app);
    const int employees = std::max(1, parser.value(QStringLiteral("employees")).toInt());
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());
    // The folder is removed with its contents when this object goes out of scope, so it must
    // outlive all use of the database in main.
    QTemporaryDir dir;
    const auto year = benchgen::openFolder(dir.path());
    if (!year) {
        std::fprintf(stderr, "%s\n", qPrintable(year.error()));
        return 1;
    }
    // Done once, ahead of the clock; the runs time the month and not the making of its employees.
    if (const Status s = addEmployees(employees); !s) {
        std::fprintf(stderr, "%s\n", qPrintable(s.error()));
        return 1;
    }
    // Every run works on this same month, so from the second run on it is saved over a month
    // stored before.
    const payroll::SalaryMonth march{cellreader::Taken<qint64>::of(2024), QStringLiteral("March"), 0};
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        if (const Status s = salaryMonth(march); !s) {
            std::fprintf(stderr, "%s\n", qPrintable(s.error()));
            return 1;
        }
        // Takes in the whole of salaryMonth, from the load to the commit, in whole milliseconds.
        // The clock is then restarted so that the PF statement is timed by itself.
        const qint64 save = t.elapsed();
        t.restart();
        int persons = 0;
        if (const Status s = pfMonth(march, &persons); !s) {
            std::fprintf(stderr, "%s\n", qPrintable(s.error()));
            return 1;
        }
        // Every employee pays PF: a statement without them was not worked out.
        if (persons < employees) {
            std::fprintf(stderr, "PF statement: %d rows for %d employees\n", persons, employees);
            return 1;
        }
        std::printf("run %d: salary month of %d employees %lld ms (budget 1000 for 1000); PF statement of %d rows "
                    "%lld ms (budget 500)\n",
                    run + 1, employees, save, persons, t.elapsed());
    }
    // Reached only when every run succeeded. The budgets are printed for the reader and do not
    // affect the exit status.
    return 0;
}
