// The loan balance update in both modes: running balances over the year, January from
// December of the year before (else the master's balance), repeated runs, empty figures.
#include "payroll/sheet/loan_update.h"

#include "../payrows.h"

namespace {

// Each test stores master and pay rows, runs payroll::updateLoans in a transaction that is
// committed, and compares the loan_balance column with a list of texts. The fixture writes the
// three figures a balance is made from and reports whether the update found employees. Rows that
// must stay untouched sit among the others, so one list proves both what changes and what does
// not.
class LoanUpdate : public PayRows
{
protected:
    // A failed update is recorded as a test failure here, so a false without one means that no
    // employees were found.
    bool run(const QString& year, const QString& month)
    {
        db::Tx tx(db::data());
        auto r = payroll::updateLoans(tx, year, month);
        EXPECT_TRUE(r) << r.error().toStdString();
        EXPECT_TRUE(tx.commit());
        return r && r->employeesFound;
    }
    void loanRow(qint64 code, const QString& year, const QString& month, int nm, const QVariant& balance,
                 const QVariant& grant, const QVariant& deduct)
    {
        payRow(code, year, month, nm, {{"loan_balance", balance}, {"loan_grant", grant}, {"loan_deduct", deduct}});
    }
};

TEST_F(LoanUpdate, MonthModeRecomputesEveryMonthOfTheYearFromTheFirstAsStored)
{
    master(1, "2024", "April");
    master(2, "2024", "April");
    loanRow(1, "2024", "January", 1, 900, 0, 100);
    loanRow(1, "2024", "February", 2, 0, 0, 100);
    loanRow(1, "2024", "March", 3, 0, 150, 100);
    loanRow(1, "2024", "April", 4, 0, 0, 100);
    loanRow(1, "2023", "March", 3, 5, 0, 100); // another year: kept
    loanRow(2, "2024", "March", 3, 400, 0, 100);
    loanRow(2, "2024", "April", 4, 0, 0, 99.99);
    // The runs follow one another on the same rows, so finished balances must not move; lower-case
    // january gives the whole-year figures too.
    for (const char* month : {"March", "December", "january"}) {
        EXPECT_TRUE(run("2024", month));
        // 900 - 100 = 800, 800 + 150 - 100 = 850, 850 - 100 = 750; employee 2 starts at his March
        // row, 400 - 99.99 = 300.01.
        EXPECT_EQ(figures("pay", "loan_balance"), (QStringList{"900", "800", "850", "750", "5", "400", "300.01"}))
            << month;
    }
}

TEST_F(LoanUpdate, AnEmptyFigureEmptiesTheBalanceFromThatMonthOnAndTheRowsKeepTheirs)
{
    master(1, "2024", "March");
    master(2, "2024", "March");
    loanRow(1, "2024", "January", 1, 900, 0, 100);
    loanRow(1, "2024", "February", 2, 7, QVariant(), 100);
    loanRow(1, "2024", "March", 3, 8, 0, 100);
    loanRow(2, "2024", "January", 1, 900, QVariant(), 100); // the first month's figures count too
    loanRow(2, "2024", "February", 2, 9, 0, 100);
    run("2024", "March");
    // February's missing grant leaves 7 standing, and March, which would build on it, keeps 8.
    EXPECT_EQ(figures("pay", "loan_balance"), (QStringList{"900", "7", "8", "900", "9"}));
}

TEST_F(LoanUpdate, JanuaryModeRunTwiceGivesTheSameBalancesWithAndWithoutADecemberRow)
{
    master(1, "2024", "January", {{"loan_balance", 1000}});
    master(2, "2024", "January", {{"loan_balance", 600}});
    master(3, "2024", "January", {{"loan_balance", 5000}});
    loanRow(1, "2023", "December", 12, 400, 0, 100);
    loanRow(1, "2023", "November", 11, 500, 0, 100);
    loanRow(1, "2024", "January", 1, 0, 0, 100);
    loanRow(1, "2024", "February", 2, 11, 0, 100); // another month: kept
    loanRow(1, "2025", "January", 1, 12, 0, 100);  // another year: kept
    loanRow(2, "2024", "January", 1, 77, 50, 100); // no December row: from the master's balance
    loanRow(3, "2023", "December", 12, QVariant(), 0, 100); // an empty December: the master's too
    loanRow(3, "2024", "January", 1, 0, 0, 100);
    loanRow(4, "2024", "January", 1, 33, 0, 100); // not in the master: kept
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(run("2024", "January"));
        // Start plus grant less deduction: 400 - 100 = 300, 600 + 50 - 100 = 550, 5000 - 100 =
        // 4900. If the start were January's own stored balance, the second run would deduct again.
        EXPECT_EQ(figures("pay", "loan_balance"),
                  (QStringList{"400", "500", "300", "11", "12", "550", "<null>", "4900", "33"}));
    }
}

TEST_F(LoanUpdate, AnEmptyMasterSaysSoAndChangesNothing)
{
    loanRow(1, "2024", "January", 1, 100, 10, 20);
    EXPECT_FALSE(run("2024", "January"));
    EXPECT_EQ(figures("pay", "loan_balance"), QStringList{"100"});
}

} // namespace
