// The trial balance's figures, one case a group: where a balance stands (DEBIT or
// CREDIT) and what it is, whose zero stands where, in the group-wise, every-account and
// one-group views; a posting after the end date left out, one before the start counted.
#include "accounts/books/trial_report.h"
#include "../accountsenv.h"

namespace {

struct BalanceCase
{
    const char* name;
    double opening;
    const char* side;
    double debit, credit;
    // The row as the group-wise and every-account views show it.
    const char* shownDebit;
    const char* shownCredit;
};

// Each case is a group of its own holding one account of the same name.
const BalanceCase Cases[] = {
    {"A nets to nothing", 0, "D", 40, 40, "0.00", ""},
    {"B debit opening cancelled", 1000, "D", 200, 1200, "", "0.00"},
    {"C credit opening grows", 1000, "C", 200, 700, "", "1,500.00"},
    {"D debit opening overturned", 500, "D", 0, 2000, "", "1,500.00"},
    {"E credit opening overturned", 300, "C", 1000, 0, "700.00", ""},
    {"F side neither D nor C", 900, "X", 50, 0, "50.00", ""},
};

class TrialFigures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each group's one account carries its own figures for the report; no document
        // gives their other sides.
        env.allowUnbalancedLedger();
        env.exec("DELETE FROM GP");
        for (const BalanceCase& c : Cases) {
            env.exec("INSERT INTO GP (NAME) VALUES (?)", {QLatin1String(c.name)});
            env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP, OP_BAL, ADC) VALUES (?, ?, ?, ?)",
                     {QLatin1String(c.name), QLatin1String(c.name), c.opening, QLatin1String(c.side)});
            post(c.name, "2025-03-01", c.debit, c.credit); // before the period's start: counted
        }
        post("A nets to nothing", "2026-01-01", 99, 0); // after the end date: left out
    }
    void post(const char* name, const char* date, double debit, double credit)
    {
        env.exec("INSERT INTO " + AccountsEnv::yt("LEDGER") + " (NAME, LRDATE, DEBIT, CREDIT) VALUES (?, ?, ?, ?)",
                 {QLatin1String(name), QLatin1String(date), debit, credit});
    }
    static QList<QStringList> rowsOf(const reporttable::Report& r) { return r.table.cells(); }

    AccountsEnv env;
    const trialreport::Period period{"01/04/2025", "31/12/2025"};
};

TEST_F(TrialFigures, EachBalanceStandsOnItsSideInTheGroupAndEveryAccountViews)
{
    for (const auto view : {trialreport::View::GroupWise, trialreport::View::AllAccounts}) {
        const auto r = trialreport::report(env.db(), AccountsEnv::Year, view, "FIRM", period);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        const QList<QStringList> rows = rowsOf(*r);
        ASSERT_EQ(rows.size(), std::size(Cases) + 2);
        for (size_t i = 0; i < std::size(Cases); ++i)
            EXPECT_EQ(rows.at(int(i)), (QStringList{Cases[i].name, Cases[i].shownDebit, Cases[i].shownCredit}))
                << int(view);
        // Debits 750.00 against credits 3,000.00: the difference goes to DEBIT.
        EXPECT_EQ(rows.at(int(std::size(Cases))), (QStringList{"DIFFERENCE IN OB", "2,250.00", ""}));
        EXPECT_EQ(rows.last(), (QStringList{"END", "", ""}));
        EXPECT_EQ(r->debitTotal, "3,000.00");
        EXPECT_EQ(r->creditTotal, "3,000.00");
    }
}

TEST_F(TrialFigures, OneGroupPutsEqualSidesInDebitAndNeverADifferenceRow)
{
    struct Case
    {
        const char* group;
        QStringList row;
    };
    for (const Case& c : {Case{"B debit opening cancelled", {"B debit opening cancelled", "0.00", ""}},
                          Case{"E credit opening overturned", {"E credit opening overturned", "700.00", ""}},
                          Case{"F side neither D nor C", {"F side neither D nor C", "50.00", ""}},
                          Case{"No such group", {"", "", ""}}}) {
        const auto r = trialreport::report(env.db(), AccountsEnv::Year, trialreport::View::OneGroup, "FIRM", period,
                                           c.group);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        EXPECT_EQ(rowsOf(*r).first(), c.row) << c.group;
        EXPECT_EQ(rowsOf(*r).last(), (QStringList{"END", "", ""}));
        EXPECT_TRUE(r->period.startsWith(QStringLiteral("GROUP : ") + c.group));
    }
}

} // namespace
