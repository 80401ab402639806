// The salary sheet's selections by scheme, type and code, and the heading lines the
// prints show, blanks exact.
#include "payroll/sheet/pay_print.h"

#include "db/database.h"
#include "../payrows.h"

namespace {

using payroll::PayReport;

// The tests build selections with payroll::monthWhere and payroll::employeeWhere, pass them to
// payPrintRows and compare the employee codes that come back. The fixture's constructor stores the
// same five rows for every test: two types by two schemes in March, and one row in April. The
// heading test needs no database and compares the texts of schemeLine and monthTitle character by
// character.
class PaySelect : public PayRows
{
protected:
    PaySelect()
    {
        // Stored out of code order, so a sorted result comes from the selection and not from the
        // order of storing.
        row(4, "Teaching", "A");
        row(2, "None Teaching", "A");
        row(3, "Teaching", "B");
        row(1, "None Teaching", "B");
        payRow(5, "2024", "April", 4, {{"emp_type", "Teaching"}, {"TECHQUALI", "A"}});
    }
    void row(qint64 code, const char* type, const char* scheme)
    {
        payRow(code, "2024", "March", 3, {{"emp_type", type}, {"TECHQUALI", scheme}});
    }
    // A failed query is recorded and gives an empty list; the r && in the loop keeps a failed
    // result from being read.
    QList<int> codes(const std::optional<db::Where>& where)
    {
        auto r = payroll::payPrintRows(db::data(), where);
        EXPECT_TRUE(r) << r.error().toStdString();
        QList<int> out;
        for (int i = 0; r && i < r->rowCount(); ++i)
            out << r->value(i, "emp_code").toInt();
        return out;
    }
};

TEST_F(PaySelect, SchemeAndTypeSelectTheMonthsRowsInCodeOrder)
{
    struct Case
    {
        const char *scheme, *type;
        QList<int> codes;
    };
    // An empty scheme and a type of one blank each leave that condition out: the first case
    // returns all four March rows, while A with a blank type returns 2 and 4. Employee 5 stands in
    // April and is in no list.
    const Case cases[] = {{"", " ", {1, 2, 3, 4}},
                          {"", "Teaching", {3, 4}},
                          {"", "None Teaching", {1, 2}},
                          {"A", " ", {2, 4}},
                          {"B", "None Teaching", {1}},
                          {"C", " ", {}}};
    for (const Case& c : cases)
        EXPECT_EQ(codes(payroll::monthWhere({"2024", "March", c.scheme, c.type})), c.codes) << c.scheme << c.type;
    // The month has to match whole; the beginning of its name finds nothing.
    EXPECT_EQ(codes(payroll::monthWhere({"2024", "Marc", "", " "})), QList<int>{});
}

TEST_F(PaySelect, OneEmployeeWhateverHisTypeAndANonNumberSelectsNothing)
{
    EXPECT_EQ(codes(payroll::employeeWhere("2024", "March", " 3 ")), QList<int>{3});
    EXPECT_EQ(codes(payroll::employeeWhere("2024", "March", "9")), QList<int>{});
    // The code is read as a whole number or not at all: 3x does not become 3.
    EXPECT_EQ(codes(payroll::employeeWhere("2024", "March", "3x")), QList<int>{});
    auto none = payroll::payPrintRows(db::data(), payroll::employeeWhere("2024", "March", ""));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->hasField("net_amount")); // the layout's fields, for the report to bind
}

TEST(PayHeadings, SchemeLinesWithExactBlanks)
{
    struct Case
    {
        PayReport report;
        const char *scheme, *type, *line;
    };
    // The blanks differ from print to print, so the texts cannot be shared: with scheme and type,
    // BankSchedule has 8 between the two parts and 4 after the last colon, BankLoan 10 and 3,
    // IncomeTax 7 and 3.
    const Case cases[] = {
        {PayReport::Statement, "", " ", " "},
        {PayReport::Statement, "", "Teaching", "Employee Type: Teaching"},
        {PayReport::Statement, "A", " ", "SCHEME : A"},
        {PayReport::Statement, "A", "None Teaching", "SCHEME : A        Employee Type :   None Teaching"},
        {PayReport::BankSchedule, "A", " ", " "},
        {PayReport::BankSchedule, "", "Teaching", "Employee Type :  Teaching"},
        {PayReport::BankSchedule, "A", "Teaching", "Scheme :  A        Employee Type :    Teaching"},
        {PayReport::BankLoan, "", "Teaching", "Employee Type :   Teaching"},
        {PayReport::BankLoan, "A", "Teaching", "Scheme :  A          Employee Type :   Teaching"},
        {PayReport::Deductions, "", "None Teaching", "Employee Type :   None Teaching"},
        {PayReport::Deductions, "A", "Teaching", "Scheme :  A          Employee Type :  Teaching"},
        {PayReport::IncomeTax, "", "Teaching", "Employee Type :  Teaching"},
        {PayReport::IncomeTax, "A", "Teaching", "Scheme :  A       Employee Type :   Teaching"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(payroll::schemeLine(c.report, {"2024", "March", c.scheme, c.type}), QString(c.line))
            << int(c.report) << c.scheme << c.type;
    EXPECT_EQ(payroll::monthTitle(PayReport::BankSchedule, "March", "2015"),
              " BANK SCHEDULE FOR THE MONTH OF March 2015");
    EXPECT_EQ(payroll::monthTitle(PayReport::Statement, "March", "2024"),
              "SALARY STATEMENT FOR THE MONTH OF March 2024");
}

} // namespace
