// The employee master's store: codes, the add through the staging row, changes and
// removals of unknown codes.
#include "payroll/employees/emp_master.h"
#include "../payrows.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the employee store. Each test hands an entry to the store inside run() and then
// reads EMPMAST back through env, so both the returned status and the stored rows are checked.
class EmpMaster : public PayRows
{
protected:
    // TOTAL is given the same text as BASIC and DA_amt is 0, so the sum agrees for whatever basic
    // a test passes. A test that assigns numbers replaces this whole list, while one that appends
    // keeps it.
    payroll::EmployeeEntry entry(const QString& code, const QString& name, const QString& basic = "0")
    {
        payroll::EmployeeEntry e{code, name, "Teaching",
                                 payroll::typedPayFigures({{"BASIC", basic}, {"DA_amt", "0"}, {"TOTAL", basic}, {"HRA", "10"}}),
                                 " ", " ", "", ""};
        return e;
    }
    // One transaction per call, committed only when the store call succeeded. A refusal comes back
    // with its own error and nothing is committed; a failing commit is returned in the same way,
    // so a true status means the rows are in the table.
    Status run(const std::function<Status(db::Tx&)>& store)
    {
        db::Tx tx(env.db());
        Status s = store(tx);
        return s ? tx.commit() : s;
    }
};

TEST_F(EmpMaster, AddCopiesTheStagingRowAndTheNextCodeFollowsTheHighest)
{
    // An empty master starts the codes at 1.
    EXPECT_EQ(*payroll::nextEmployeeCode(env.db()), 1);
    // Code 8 leaves 1 to 7 unused, so the 9 expected at the end proves that the next code is the
    // highest plus one and not the first gap.
    payroll::EmployeeEntry e = entry("8", "EIGHT", "1001");
    e.numbers = payroll::typedPayFigures(
        {{"BASIC", "1001"}, {"DA_amt", "500"}, {"TOTAL", "1501"}, {"HRA", "12.5"}, {"MEDICAL", "1,500.25"}});
    ASSERT_TRUE(run([&](db::Tx& tx) { return payroll::addEmployee(tx, e); }));
    // The last five columns were not in the entry: the add itself must fill them. The typed
    // "1,500.25" is stored without its comma.
    EXPECT_EQ(tableRows(env.db(), "EMPMAST", {"EMP_CODE", "EMP_NAME", "BASIC", "DA_amt", "TOTAL", "HRA", "MEDICAL", "pfr",
                                              "esr", "fpf", "adm", "esi_employer"}),
              (QList<QStringList>{{"8", "EIGHT", "1001", "500", "1501", "12.5", "1500.25", "1", "1", "8.33", "0.5", "3.25"}}));
    EXPECT_EQ(*payroll::nextEmployeeCode(env.db()), 9);
}

TEST_F(EmpMaster, ATakenCodeOrABoxWithoutANumberAddsNothing)
{
    ASSERT_TRUE(run([&](db::Tx& tx) { return payroll::addEmployee(tx, entry("3", "A")); }));
    const Status taken = run([&](db::Tx& tx) { return payroll::addEmployee(tx, entry("3", "B")); });
    EXPECT_EQ(taken.error(), "EMPLOYEE CODE 3 IS IN THE MASTER ALREADY");
    // The text "12a" goes into both BASIC and TOTAL through entry(), and the refusal has to name
    // BASIC.
    const Status letters = run([&](db::Tx& tx) { return payroll::addEmployee(tx, entry("4", "C", "12a")); });
    EXPECT_FALSE(letters);
    EXPECT_TRUE(letters.error().contains("BASIC")) << letters.error().toStdString();
    EXPECT_EQ(figures("EMPMAST", "EMP_NAME"), QStringList{"A"});
}

// The store judges the pay figures it is handed, whoever hands them: one refused at its
// box, one below 0 or past the largest amount, none of which a box lets through, adds
// nothing and says which; grouped digits are read whole.
TEST_F(EmpMaster, APayFigureNoBoxWouldTakeAddsNothing)
{
    using Figure = cellreader::Taken<money::Paise>;
    // The first two figures are parsed from text; the others are built directly to reach the
    // store's own checks. Amounts are in paise: -50000 is -500 rupees, and 2e14 is 2000000000000
    // rupees, as the refusal texts show.
    const struct
    {
        Figure medical;
        QString refusal;
    } cases[] = {
        {payroll::typedPayFigures({{"MEDICAL", "12x"}}).value(0).second, money::refusal("MEDICAL", "12x")},
        {payroll::typedPayFigures({{"MEDICAL", "0.125"}}).value(0).second, money::beyondThePaisaRefusal("MEDICAL", "0.125")},
        {Figure::of(money::Paise(-50000)), money::belowZeroRefusal("MEDICAL", "-500")},
        {Figure::of(money::Paise(qint64(2e14))), "MEDICAL \"2000000000000\" is not a number"},
        {Figure::refused("REFUSED AT THE BOX"), "REFUSED AT THE BOX"},
    };
    for (const auto& c : cases) {
        payroll::EmployeeEntry e = entry("5", "FIVE", "1,000");
        // The rest of the entry is valid, so the refusal can only come from the appended MEDICAL.
        e.numbers.append({"MEDICAL", c.medical});
        EXPECT_EQ(run([&](db::Tx& tx) { return payroll::addEmployee(tx, e); }).error(), c.refusal);
        // Nothing stored also means that code 5 is still free for the next round and for the add
        // that ends the test.
        EXPECT_EQ(env.count("EMPMAST"), 0);
    }
    // A basic is held in whole rupees: one handed with paise is refused, never rounded.
    payroll::EmployeeEntry paise = entry("5", "FIVE", "1,000.50");
    EXPECT_EQ(run([&](db::Tx& tx) { return payroll::addEmployee(tx, paise); }).error(),
              money::heldInRupeesRefusal("BASIC", "1000.5"));
    EXPECT_EQ(env.count("EMPMAST"), 0);
    payroll::EmployeeEntry e = entry("5", "FIVE", "1,000");
    e.numbers.append({"MEDICAL", payroll::typedPayFigures({{"MEDICAL", "99999999999"}}).value(0).second});
    ASSERT_TRUE(run([&](db::Tx& tx) { return payroll::addEmployee(tx, e); }));
    EXPECT_EQ(tableRows(env.db(), "EMPMAST", {"BASIC", "MEDICAL"}), (QList<QStringList>{{"1000", "99999999999"}}));
}

TEST_F(EmpMaster, CodesAreWholeNumbersUpTo32Bits)
{
    // 40000 is above the signed 16-bit limit of 32767, and 2147483647 is the largest signed 32-bit
    // value; one more is refused below.
    EXPECT_EQ(payroll::employeeCode("40000"), 40000);
    EXPECT_EQ(payroll::employeeCode("2147483647"), 2147483647);
    for (const char* bad : {"0", "-1", "2147483648", "1.5", "7a", ""})
        EXPECT_FALSE(payroll::employeeCode(bad)) << bad;
    ASSERT_TRUE(run([&](db::Tx& tx) { return payroll::addEmployee(tx, entry("40000", "BIG")); }));
    EXPECT_EQ(*payroll::nextEmployeeCode(env.db()), 40001);
}

TEST_F(EmpMaster, ChangingOrRemovingAnUnknownCodeSaysSoAndChangesNothing)
{
    ASSERT_TRUE(run([&](db::Tx& tx) { return payroll::addEmployee(tx, entry("1", "ONE")); }));
    EXPECT_EQ(run([&](db::Tx& tx) { return payroll::updateEmployee(tx, entry("9", "NINE")); }).error(),
              "EMPLOYEE CODE 9 IS NOT IN THE MASTER");
    EXPECT_EQ(run([&](db::Tx& tx) { return payroll::deleteEmployee(tx, 9); }).error(),
              "EMPLOYEE CODE 9 IS NOT IN THE MASTER");
    ASSERT_TRUE(run([&](db::Tx& tx) { return payroll::updateEmployee(tx, entry("1", "UNO", "2000")); }));
    EXPECT_EQ(tableRows(env.db(), "EMPMAST", {"EMP_CODE", "EMP_NAME", "BASIC"}), (QList<QStringList>{{"1", "UNO", "2000"}}));
    // This pay row must outlive the delete: removing an employee takes the EMPMAST row only.
    payRow(1, "2024", "March", 3);
    ASSERT_TRUE(run([&](db::Tx& tx) { return payroll::deleteEmployee(tx, 1); }));
    EXPECT_EQ(env.count("EMPMAST"), 0);
    EXPECT_EQ(env.count("pay"), 1);
}

// The total is the basic and its half (whole rupees); any other
// total is refused, on the add and the change alike.
TEST_F(EmpMaster, ATotalThatIsNotItsPartsIsRefused)
{
    // Only the sum is judged, not whether DA_amt really is half: 12000 with 0 is taken at 12000
    // and refused at 18000, which needs the 6000.
    const struct
    {
        const char* basic;
        const char* half;
        const char* total;
        bool taken;
    } cases[] = {{"12000", "0", "12000", true},  {"12000", "0", "18000", false}, {"12000", "6000", "18000", true},
                 {"1001", "500", "1501", true}, {"1001", "500", "1502", false}, {"0", "0", "0", true}};
    qint64 code = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 + %2 = %3").arg(c.basic, c.half, c.total).toStdString());
        payroll::EmployeeEntry e = entry(QString::number(code), "E");
        e.numbers = payroll::typedPayFigures({{"BASIC", c.basic}, {"DA_amt", c.half}, {"TOTAL", c.total}});
        const Status added = run([&](db::Tx& tx) { return payroll::addEmployee(tx, e); });
        EXPECT_EQ(bool(added), c.taken) << added.error().toStdString();
        if (!c.taken) {
            EXPECT_TRUE(added.error().startsWith("TOTAL BASIC ")) << added.error().toStdString();
            continue;
        }
        // No taken case has a total of 1, and the code was just added, so this change is refused
        // for its total and not as an unknown code.
        e.numbers = payroll::typedPayFigures({{"BASIC", c.basic}, {"DA_amt", c.half}, {"TOTAL", "1"}});
        EXPECT_FALSE(run([&](db::Tx& tx) { return payroll::updateEmployee(tx, e); }));
        // The code moves on only after a taken add; a refused one left its code free for the next
        // case.
        ++code;
    }
    EXPECT_EQ(tableRows(env.db(), "EMPMAST", {"BASIC", "DA_amt", "TOTAL"}),
              (QList<QStringList>{{"12000", "0", "12000"}, {"12000", "6000", "18000"}, {"1001", "500", "1501"}, {"0", "0", "0"}}));
}

TEST(BasicBox, HalfAndTotalFollowTheirParts)
{
    // An odd basic has a half ending in .5, which goes to the even rupee: 500.5 gives 500 and
    // 501.5 gives 502.
    EXPECT_EQ(payroll::halfBasicText("1001"), "500");
    EXPECT_EQ(payroll::halfBasicText("1003"), "502");
    // A basic or half with paise is refused at its box: nothing is worked out from it.
    EXPECT_FALSE(payroll::halfBasicText("1,000.6"));
    EXPECT_FALSE(payroll::totalBasicText("1001", "500.5"));
    // A basic of 0 gives no half at all, not "0".
    EXPECT_FALSE(payroll::halfBasicText("0"));
    EXPECT_FALSE(payroll::halfBasicText("12a"));
    EXPECT_EQ(payroll::totalBasicText("1001", "500"), "1501");
    EXPECT_EQ(payroll::totalBasicText("12000", "0"), "12000");
    EXPECT_EQ(payroll::totalBasicText("0", "6000"), "6000");
    // An empty half counts as 0, while letters in the basic give no total.
    EXPECT_EQ(payroll::totalBasicText("12000", ""), "12000");
    EXPECT_FALSE(payroll::totalBasicText("12a", "0"));
}

} // namespace
