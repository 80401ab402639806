// The payroll prints as page models: headings, detail formats, footer sums, the register
// with and without the insurance columns, captions that never carry over.
#include "payroll/sheet/pay_reports.h"

#include "common/firm/appstate.h"
#include "db/database.h"
#include "payroll/sheet/pay_print.h"
#include "../payrows.h"

namespace {

using payroll::PayReport;

// Pay rows go through payPrintRows or registerRows into a report, the report is turned into pages,
// and the tests read the texts of named controls on those pages. The fixture stores two employees
// for March 2024 and fills the firm's texts, so each test begins with the same figures. The page
// helper runs this chain for one selection and expects a single page; the payslip and register
// tests run it themselves, since they need several pages or another row source.
class PayReports : public PayRows
{
protected:
    // Code 2 is stored before code 1 and their net amounts differ, so a printed text shows whose
    // row it came from.
    PayReports()
    {
        firm.PayHead1 = "HEAD ONE";
        firm.PayHead2 = "HEAD TWO";
        firm.PaySignature = "SIGNED";
        salary(2, "Teaching", "A", 12345.5, 1000.25, 0.1);
        salary(1, "Permanent", "B", 2000, 3000.5, 0.2);
    }
    // Both employees share the basic, insurance and fund figures; total, net and special vary with
    // the arguments.
    void salary(qint64 code, const char* type, const char* scheme, double total, double net, double special)
    {
        payRow(code, "2024", "March", 3,
               {{"emp_type", type}, {"TECHQUALI", scheme}, {"emp_name", QString("E%1").arg(code)}, {"total", total},
                {"net_amount", net}, {"SPECIAL", special}, {"current_basic", 1500.6}, {"insurance_number", "SB1"},
                {"ESI_CONTRI", 10.4}, {"emp_contri", 100.5}, {"penf", 200.49}});
    }
    // The firm's texts the screens hand the prints.
    FirmTexts firm;
    // The checks are EXPECT and not ASSERT, because gtest's ASSERT returns without a value and
    // this function has to return a page. An empty page list gives a default page through
    // value(0).
    report::Page page(PayReport which, const payroll::PaySelection& s)
    {
        auto rows = payroll::payPrintRows(db::data(), payroll::monthWhere(s));
        EXPECT_TRUE(rows);
        auto d = payroll::payReport(which, *rows, s, firm);
        EXPECT_TRUE(d) << d.error().toStdString();
        const report::PageModel m = d->pages();
        EXPECT_EQ(m.pages.size(), 1);
        return m.pages.value(0);
    }
};

TEST_F(PayReports, TheSalaryStatementPrintsItsRowsAndFooterSums)
{
    const report::Page p = page(PayReport::Statement, {"2024", "March", "", " "});
    EXPECT_EQ(p.textsOf("LBLHD1"), QStringList{"HEAD ONE"});
    EXPECT_EQ(p.textsOf("LBLHD2"), QStringList{"HEAD TWO"});
    EXPECT_EQ(p.textsOf("lblmonth"), QStringList{"SALARY STATEMENT FOR THE MONTH OF March 2024"});
    EXPECT_EQ(p.textsOf("LBLSC"), QStringList{" "});
    EXPECT_EQ(p.textsOf("tx0"), (QStringList{"1", "2"}));              // the code under "Sl.No."
    EXPECT_EQ(p.textsOf("tx2"), (QStringList{"1,500.60", "1,500.60"})); // the month's basic under "BASIC"
    EXPECT_EQ(p.textsOf("tx4"), (QStringList{"0.20", "0.10"}));          // to the paisa, as every money column
    // The footer adds both rows: 2 x 1500.60 = 3001.20, then 0.2 + 0.1 = 0.30 and 3000.5 + 1000.25
    // = 4000.75.
    EXPECT_EQ(p.textsOf("sm2"), QStringList{"3,001.20"});
    EXPECT_EQ(p.textsOf("sm4"), QStringList{"0.30"}); // as computed, exact
    EXPECT_EQ(p.textsOf("sm24"), QStringList{"4,000.75"});
    EXPECT_EQ(p.textsOf("lblTotal"), QStringList{"Total"});
    EXPECT_EQ(p.textsOf("LBLSIGN"), QStringList{"SIGNED"});
}

TEST_F(PayReports, EachPrintStartsFromItsLayoutsOwnCaptions)
{
    page(PayReport::Statement, {"2024", "March", "A", "Teaching"});
    // The print before this one had a scheme and a type; with neither, the line must be the single
    // blank again.
    EXPECT_EQ(page(PayReport::Statement, {"2024", "March", "", " "}).textsOf("LBLSC"), QStringList{" "});
    const report::Page bank = page(PayReport::BankSchedule, {"2024", "March", "", "Teaching"});
    EXPECT_EQ(bank.textsOf("LBLsc"), QStringList{"Employee Type :  Teaching"});
    EXPECT_EQ(bank.textsOf("lblmonth"), QStringList{" BANK SCHEDULE FOR THE MONTH OF March 2024"});
    EXPECT_EQ(bank.textsOf("tx2"), QStringList{"SB1"});
    // The Teaching selection holds code 2 alone, so the sum is that one net amount.
    EXPECT_EQ(bank.textsOf("sm3"), QStringList{"1,000.25"});
    // The bank schedule shows no second heading, although the firm's text for it is set.
    EXPECT_TRUE(bank.textsOf("LBLHD2").isEmpty());
}

// The provident fund statement prints its money as every payroll print does, to the paisa.
TEST_F(PayReports, TheProvidentFundStatementShowsItsFiguresToThePaisa)
{
    const report::Page p = page(PayReport::Deductions, {"2024", "March", "", " "});
    EXPECT_EQ(p.textsOf("tx3"), (QStringList{"100.50", "100.50"}));
    // 2 x 100.50 = 201.00, and for penf below 2 x 200.49 = 400.98.
    EXPECT_EQ(p.textsOf("sm3"), QStringList{"201.00"});
    EXPECT_EQ(p.textsOf("sm6"), QStringList{"400.98"});
    EXPECT_EQ(p.textsOf("lblTotal"), QStringList{"TOTAL"});
}

TEST_F(PayReports, TheRegisterHoldsPermanentRowsAndTheInsuranceColumnsOnlyWithEsi)
{
    // Code 1 alone is left for the register, so a column's sum equals its one row.
    env.exec("UPDATE pay SET emp_type = 'Temp/Casual' WHERE emp_code = 2"); // a contract worker
    auto rows = payroll::registerRows(db::data(), "2024", "March");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->rowCount(), 1);
    // The same rows are printed both ways, so the flag alone decides whether the insurance columns
    // appear.
    for (bool esi : {false, true}) {
        auto d = payroll::registerReport(esi, *rows, "2024", "March", firm);
        ASSERT_TRUE(d) << d.error().toStdString();
        const report::PageModel m = d->pages();
        ASSERT_EQ(m.pages.size(), 1);
        const report::Page& p = m.pages[0];
        EXPECT_TRUE(m.landscape);
        EXPECT_EQ(p.textsOf("lblmonth"), QStringList{"March"});
        EXPECT_EQ(p.textsOf("lblyr"), QStringList{"2024"});
        // Title, month and year are three separate controls here, which is why the title ends in a
        // blank.
        EXPECT_EQ(p.textsOf("lblTitle"), QStringList{"SALARY STATEMENT FOR THE MONTH OF "});
        EXPECT_EQ(p.textsOf("tx5"), QStringList{"1,500.60"}); // the month's basic, in the one money form
        EXPECT_EQ(p.textsOf("sm5"), QStringList{"1,500.60"});
        EXPECT_EQ(p.textsOf("lblEsi").size(), esi ? 1 : 0);
        QStringList headings;
        for (const report::PageItem& i : p.items)
            if (i.control.startsWith("hd"))
                headings << i.text;
        // Four headings come with the insurance columns, 23 + 4 = 27, and Signature stays last
        // either way.
        EXPECT_EQ(headings.size(), esi ? 27 : 23);
        EXPECT_EQ(headings.last(), "Signature");
        for (const report::PageItem& i : p.items) // scaled to the paper
            EXPECT_LE(i.rect.right(), m.paper.width()) << i.control.toStdString();
    }
    // A month without rows is no failure, and its empty result still carries the fields.
    auto none = payroll::registerRows(db::data(), "2024", "May");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->rowCount(), 0);
    EXPECT_TRUE(none->hasField("ESI_CONTRI"));
}

TEST_F(PayReports, APayslipPerRowWithTheInstitutionTexts)
{
    firm.PayInstName = "INSTITUTE";
    auto rows = payroll::payPrintRows(db::data(), payroll::monthWhere({"2024", "March", "", " "}));
    ASSERT_TRUE(rows);
    auto d = payroll::payReport(PayReport::Payslip, *rows, {"2024", "March", "", " "}, firm);
    ASSERT_TRUE(d);
    const report::PageModel m = d->pages();
    ASSERT_EQ(m.pages.size(), 2); // one payslip fills a page
    EXPECT_EQ(m.pages[0].textsOf("LBLINST"), QStringList{"INSTITUTE"});
    // Pages follow code order, so code 2 is on the second.
    EXPECT_EQ(m.pages[1].textsOf("txtName"), QStringList{"E2"});
    EXPECT_EQ(m.pages[1].textsOf("txtnet_amount"), QStringList{"1,000.25"});
}

// The company of the payroll's company file heads every print of the sheet, the
// register among them; the installation's heading stands there only while it names none.
TEST_F(PayReports, EveryPrintIsHeadedByTheCompanyOfThePayrollsCompanyFile)
{
    firm.PayInstName = "INSTITUTE";
    // The name is reached through db::empl, not through db::data like the pay rows. It has to win
    // over both HEAD ONE and INSTITUTE.
    db::exec(db::empl(), "UPDATE company SET comp_name = 'CITY HOSPITAL'");
    const payroll::PaySelection march{"2024", "March", "", " "};
    for (PayReport which : {PayReport::Statement, PayReport::Payslip, PayReport::BankSchedule, PayReport::BankLoan,
                            PayReport::Deductions, PayReport::IncomeTax}) {
        SCOPED_TRACE(payroll::layoutName(which).toStdString());
        auto rows = payroll::payPrintRows(db::data(), payroll::monthWhere(march));
        ASSERT_TRUE(rows);
        auto d = payroll::payReport(which, *rows, march, firm);
        ASSERT_TRUE(d);
        const report::Page first = d->pages().pages.value(0);
        // The payslip carries this heading in LBLINST, the other five prints in LBLHD1.
        EXPECT_EQ(first.textsOf(which == PayReport::Payslip ? "LBLINST" : "LBLHD1"), QStringList{"CITY HOSPITAL"});
    }
    auto rows = payroll::registerRows(db::data(), "2024", "March");
    ASSERT_TRUE(rows);
    auto form3a = payroll::registerReport(false, *rows, "2024", "March", firm);
    ASSERT_TRUE(form3a);
    EXPECT_EQ(form3a->pages().pages.value(0).textsOf("LBLINST"), QStringList{"CITY HOSPITAL"});
}

} // namespace
