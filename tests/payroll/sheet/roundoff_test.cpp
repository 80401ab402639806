// The month's round-off: payment in multiples of 50 for every amount, the carry of the
// previous month's closing balance, the master row at that month, repeated runs.
#include "payroll/sheet/roundoff.h"

#include "payroll/months.h"
#include "../payrows.h"

namespace {

// The tests follow a month's pay into a payable multiple of 50 and a closing balance that the next
// month opens with. The plain tests check the arithmetic and the month and year texts without a
// database; the fixture tests store rows, run payroll::roundOff in a transaction and compare whole
// columns. NET_OT is NET_AMOUNT plus OTAMT plus op_bal, the payment is worked out from that sum,
// and the closing balance is the sum less the amount paid.
class RoundOff : public PayRows
{
protected:
    // An ASSERT that fails leaves run before the commit, so a failed round-off is not committed.
    void run(const QString& year, const QString& month)
    {
        db::Tx tx(db::data());
        ASSERT_TRUE(payroll::roundOff(tx, year, month));
        ASSERT_TRUE(tx.commit());
    }
};

TEST(RoundOffPayment, PaysTheNextMultipleOfFiftyExactlyForEveryAmount)
{
    struct Case
    {
        double net;
        qint64 paid, closing;
    };
    // Paid and closing are in paise: 1234.56 is 123456, the next multiple of 5000 is 125000, and
    // 123456 - 125000 = -1544. An amount already on a multiple still moves up a full step, so
    // 1250.00 pays 1300 and closes at -50.
    const Case cases[] = {{1234.56, 125000, -1544}, {1289.00, 130000, -1100},  {1250.00, 130000, -5000},
                          {1200.00, 125000, -5000}, {1249.99, 125000, -1},     {1300.01, 135000, -4999},
                          {49.50, 5000, -50},       {12345.67, 1235000, -433}, {131072.01, 13110000, -2799},
                          {987654321.99, 98765435000, -2801}};
    for (const Case& c : cases) {
        const auto p = payroll::payment(c.net);
        ASSERT_TRUE(p) << c.net;
        EXPECT_EQ(p->paidPaise, c.paid) << c.net;
        EXPECT_EQ(p->closingPaise, c.closing) << c.net;
    }
    EXPECT_FALSE(payroll::payment(0));
    EXPECT_FALSE(payroll::payment(-10));
}

TEST(RoundOffMonths, PreviousMonthByExactName)
{
    struct Case
    {
        const char *year, *month, *prevMonth, *prevYear;
    };
    // January alone steps back a year. The year is trimmed, but the month must match in spelling
    // and case, so january and Mar give an empty month and leave the year as it is.
    const Case cases[] = {{"2024", "January", "December", "2023"}, {"2024", "July", "June", "2024"},
                          {"2024", "August", "July", "2024"},      {" 2024 ", "March", "February", "2024"},
                          {"2024", "january", "", "2024"},         {"2024", "Mar", "", "2024"}};
    for (const Case& c : cases) {
        const auto m = payroll::previousMonth(c.year, c.month);
        EXPECT_EQ(m.month, QString(c.prevMonth)) << c.month;
        EXPECT_EQ(m.year, QString(c.prevYear)) << c.month;
    }
    // Accepted years run from 2001 to 9999; the neighbours 2000 and 10000 are refused.
    EXPECT_TRUE(payroll::yearAccepted("2001"));
    EXPECT_FALSE(payroll::yearAccepted("2023ab")) << "a year is read whole, never by its leading number";
    EXPECT_FALSE(payroll::yearAccepted("2000"));
    EXPECT_FALSE(payroll::yearAccepted("abc"));
    EXPECT_FALSE(payroll::yearAccepted(""));
    EXPECT_TRUE(payroll::yearAccepted("9999"));
    EXPECT_FALSE(payroll::yearAccepted("10000"));
    EXPECT_FALSE(payroll::yearAccepted("99999999999"));
    // The refusal quotes the text trimmed; 2000, though not accepted, gets no text from here.
    EXPECT_EQ(payroll::yearPastRefusal("99999999999 "), "\"99999999999\" IS NOT A YEAR: TYPE THE YEAR IN FOUR FIGURES");
    EXPECT_EQ(payroll::yearPastRefusal("2000"), "");
}

TEST_F(RoundOff, TheTableOfAmountsReachesThePayRowsAndTheMasterRowsAtThatMonth)
{
    const double nets[] = {1234.56, 1289.00, 1250.00, 1200.00, 1249.99, 1300.01, 49.50, 12345.67};
    for (int i = 0; i < 8; ++i) {
        payRow(i + 1, "2024", "March", 3, {{"NET_AMOUNT", nets[i]}, {"OTAMT", 0}, {"op_bal", 0}});
        master(i + 1, "2024", "March");
    }
    master(9, "2024", "February", {{"op_bal", 7}}); // stands at another month: kept
    // Employee 9 is paid like the others, 150 for 100, but his master row keeps 7 and does not
    // take the -50.
    payRow(9, "2024", "March", 3, {{"NET_AMOUNT", 100}, {"OTAMT", 0}, {"op_bal", 0}});
    run("2024", "March");
    const QStringList paid{"1250", "1300", "1300", "1250", "1250", "1350", "50", "12350", "150"};
    const QStringList closing{"-15.44", "-11", "-50", "-50", "-0.01", "-49.99", "-0.5", "-4.33", "-50"};
    EXPECT_EQ(figures("pay", "amount_paid"), paid);
    EXPECT_EQ(figures("pay", "closing_balance"), closing);
    EXPECT_EQ(figures("EMPMAST", "op_bal"), closing.mid(0, 8) + QStringList{"7"});
}

TEST_F(RoundOff, CarriesThePreviousClosingBalanceAndTwoRunsAgree)
{
    // January takes December of the year before; an employee without a December row
    // keeps his own opening balance.
    payRow(1, "2023", "December", 12, {{"closing_balance", -15.44}});
    // An empty closing balance carries nothing: employee 2 keeps his -20, just as employee 3 keeps
    // his -10.5 with no December row.
    payRow(2, "2023", "December", 12, {{"closing_balance", QVariant()}});
    payRow(1, "2024", "January", 1, {{"NET_AMOUNT", 1000}, {"OTAMT", 100}, {"op_bal", 0}});
    payRow(2, "2024", "January", 1, {{"NET_AMOUNT", 1000}, {"OTAMT", 0}, {"op_bal", -20}});
    payRow(3, "2024", "January", 1, {{"NET_AMOUNT", 500}, {"OTAMT", 0}, {"op_bal", -10.5}});
    payRow(4, "2024", "January", 1, {{"NET_AMOUNT", 100}, {"OTAMT", 0}, {"op_bal", -100}});
    payRow(5, "2024", "January", 1, {{"NET_AMOUNT", QVariant()}, {"OTAMT", 0}, {"op_bal", 0}});
    const QString jan = "WHERE smonth = 'January'";
    for (int i = 0; i < 2; ++i) {
        run("2024", "January");
        EXPECT_EQ(figures("pay", "op_bal", jan), (QStringList{"-15.44", "-20", "-10.5", "-100", "0"}));
        // 1000 + 100 - 15.44 = 1084.56 pays 1100 and leaves -15.44 again. Employee 4 comes to 0
        // and employee 5 has no net amount, so neither is paid.
        EXPECT_EQ(figures("pay", "NET_OT", jan), (QStringList{"1084.56", "980", "489.5", "0", "<null>"}));
        EXPECT_EQ(figures("pay", "amount_paid", jan), (QStringList{"1100", "1000", "500", "<null>", "<null>"}));
        EXPECT_EQ(figures("pay", "closing_balance", jan),
                  (QStringList{"-15.44", "-20", "-10.5", "<null>", "<null>"}));
    }
}

TEST_F(RoundOff, AMonthTextOfNoMonthCarriesNothingButPaysItsRows)
{
    payRow(1, "2024", "February", 2, {{"closing_balance", -5}});
    payRow(1, "2024", "Mar", 3, {{"NET_AMOUNT", 120}, {"OTAMT", 0}, {"op_bal", 0}});
    run("2024", "Mar");
    // Had February's -5 been carried, 115 would still pay 150, so op_bal is the figure that tells.
    EXPECT_EQ(figures("pay", "op_bal", "WHERE smonth = 'Mar'"), QStringList{"0"});
    EXPECT_EQ(figures("pay", "amount_paid", "WHERE smonth = 'Mar'"), QStringList{"150"});
}

TEST_F(RoundOff, AFailingMasterWriteLeavesEveryRowAsItWas)
{
    payRow(1, "2024", "February", 2, {{"closing_balance", -5}});
    payRow(1, "2024", "March", 3, {{"NET_AMOUNT", 120}, {"OTAMT", 0}, {"op_bal", 0}});
    master(1, "2024", "March");
    // The trigger refuses every update of a master row, which makes roundOff fail inside its
    // transaction.
    env.exec("CREATE TRIGGER refuse BEFORE UPDATE ON EMPMAST BEGIN SELECT RAISE(ABORT, 'refused'); END");
    {
        // The block ends the uncommitted transaction before the figures are read; a carried -5 or
        // a paid 150 would show that something stayed behind.
        db::Tx tx(db::data());
        EXPECT_FALSE(payroll::roundOff(tx, "2024", "March"));
    }
    EXPECT_EQ(figures("pay", "op_bal"), (QStringList{"<null>", "0"}));
    EXPECT_EQ(figures("pay", "amount_paid"), (QStringList{"<null>", "<null>"}));
}

} // namespace
