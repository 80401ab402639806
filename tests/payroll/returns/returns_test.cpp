// The PF statement, the ESI return and the bonus worked out over stored salary rows,
// and the page models of their prints.
#include "common/billfoot/amountwords.h"
#include "db/recordset.h"
#include "payroll/returns/bonus.h"
#include "payroll/returns/esi_return.h"
#include "payroll/returns/pf_statement.h"
#include "payroll/returns/returns_print.h"
#include "../payrows.h"
#include "pagecheck.h"
#include "platform/report/pagemodel.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Salary rows go in through the payRow and master helpers of PayRows; the returns' code then runs
// over them, and the tests check the stored rows, the worked-out record sets or the printed pages.
// The PF tests take one path: pfMonth copies a month and reads it back, statement works the
// figures out of those rows, and text or pageTexts picks one result out by its name.
class Returns : public PayRows
{
protected:
    // The copy is committed before the rows are read back through the database. With membersOnly
    // false, rows of non-members and of people with no days worked come back too.
    QList<QSqlRecord> pfMonth(const QString& year, const QString& month, bool membersOnly = true)
    {
        db::Tx tx(env.db());
        EXPECT_TRUE(payroll::copyPfMonth(tx, year, month, membersOnly));
        EXPECT_TRUE(tx.commit());
        return *payroll::pfMonthRows(env.db(), year, month);
    }
    // The first default rate gives epf_total and the second the insurance. The firm's second text
    // comes back as the challan's comp_code, "March" as its mm "03", and "12 %" unchanged as its
    // statu.
    payroll::PfStatement statement(const QList<QSqlRecord>& rows, payroll::PfRates rates = {3.67, 0.5})
    {
        return payroll::pfStatement(rows, {{"ACME", "KR/123", "7", "ESI9"}, rates, "2024", "March", "12 %",
                                           words::numberWords(env.db())});
    }
    static QString text(const QList<QPair<QString, QString>>& pairs, const QString& name)
    {
        for (const auto& [n, t] : pairs)
            if (n == name)
                return t;
        return "<none>";
    }
    // The texts of every page are joined in page order, so comparing with a list of one entry also
    // checks that the control printed once in the whole report.
    static QStringList pageTexts(const report::Designer& d, const QString& control)
    {
        QStringList out;
        for (const report::Page& p : d.pages().pages)
            out += p.textsOf(control);
        return out;
    }
};

TEST_F(Returns, PfTakesOnlyMembersWhoWorked)
{
    // Each row but the third fails one condition: row 1 is no member, row 2 worked no days and row
    // 4 belongs to April. Each has the same total, so a wrong row shows up in the count and the
    // name, not in the money.
    payRow(1, "2024", "March", 3, {{"pfr", 0}, {"work_day", 20}, {"total", 1000}});
    payRow(2, "2024", "March", 3, {{"pfr", 1}, {"work_day", 0}, {"total", 1000}});
    payRow(3, "2024", "March", 3, {{"pfr", 1}, {"work_day", 20}, {"total", 1000}, {"emp_name", "THREE"}});
    payRow(4, "2024", "April", 4, {{"pfr", 1}, {"work_day", 20}, {"total", 1000}});
    const auto rows = pfMonth("2024", "March");
    const payroll::PfStatement s = statement(rows);
    ASSERT_EQ(s.rows.rowCount(), 1);
    EXPECT_EQ(s.rows.value(0, "emp_name").toString(), "THREE");
    EXPECT_EQ(s.challan.value(0, "tot_person").toInt(), 1);
    // The working table holds the one member's row. The second copy below gives 3 rows, not 1 + 3,
    // so a copy must not add to what an earlier one left for the month.
    EXPECT_EQ(env.count("temp_pay"), 1);
    // The printed statement takes every row of the month.
    EXPECT_EQ(pfMonth("2024", "March", false).size(), 3);
}

// The money in each row is already past 32767, the largest signed 16-bit number, so a total held
// in so small a type could not give these figures.
TEST_F(Returns, PfTotalsAndChallanAreExactAndHoldAPayrollPast32767)
{
    const db::Values common{{"pfr", 1},        {"work_day", 26},    {"adm", 1.1},        {"ir", 0.01},
                            {"fpf", 8.33},     {"esi_employer", 4.75}, {"epf_employe", 60000}, {"epf_employer", 60000},
                            {"FPF_AMT", 41650}, {"penf", 500000}};
    // Beyond their codes the two rows differ only in emp_type, so the contract and rest counts of
    // 1 each below can come only from the type.
    payRow(1, "2024", "March", 3, common + db::Values{{"total", 500000}, {"grand_total", 600000}, {"emp_type", "Temp/Casual"}});
    payRow(2, "2024", "March", 3, common + db::Values{{"total", 500000}, {"grand_total", 600000}, {"emp_type", "Teaching"}});
    const payroll::PfStatement s = statement(pfMonth("2024", "March"));
    EXPECT_EQ(s.totals.value(0, "total").toDouble(), 1000000);
    EXPECT_EQ(s.totals.value(0, "epf_total").toDouble(), 36700); // 3.67 % of 10 lakh
    EXPECT_EQ(s.totals.value(0, "ins_total").toDouble(), 5000);
    // 1.1 % of 1000000 is 11000, and the 0.01 % held in ir gives the 100 of the next box.
    EXPECT_EQ(text(s.boxes, "txtadm"), "11,000.00");
    EXPECT_EQ(text(s.boxes, "txteadm"), "100.00");
    // The members' own 2 * 60000 = 120000 and the 36700 share make 156700.
    EXPECT_EQ(text(s.boxes, "txtac1"), "1,56,700.00");
    EXPECT_EQ(text(s.boxes, "Txtac10"), "83,300.00"); // the employers' 120000 less the 36700 share
    // The grand total is the sum of the five accounts: 156700 + 83300 + 11000 + 5000 + 100 =
    // 256100. The amount in words below must say this same figure.
    EXPECT_EQ(text(s.boxes, "txtgd"), "2,56,100.00");
    EXPECT_EQ(text(s.captions, "labelad"), "Adminstrative Charges( 1.1 % ) 1000000 * 1.1/100=    ");
    EXPECT_EQ(s.challan.value(0, "mm").toString(), "03");
    EXPECT_EQ(s.challan.value(0, "yy1").toInt(), 2025);
    // The employers' 120000 and the 5000 of insurance.
    EXPECT_EQ(s.challan.value(0, "emplr_total").toDouble(), 125000);
    EXPECT_EQ(s.challan.value(0, "contract").toInt(), 1);
    EXPECT_EQ(s.challan.value(0, "rest").toInt(), 1);
    EXPECT_EQ(s.challan.value(0, "comp_code").toString(), "KR/123");
    EXPECT_EQ(s.challan.value(0, "statu").toString(), "12 %");
    // The challan says its grand total in words.
    EXPECT_EQ(s.challan.value(0, "amount_words").toString(), "Rupees Two lakh Fifty Six Thousand One Hundred only");
}

// The month's insurance is the caption's sum, 0.5 % of the month's 69001 (345.005, so
// 345.01): the members' shares are that figure shared out to the paisa (each rounded
// alone, 115.51 twice and 114.00 would make 345.02), so the screen's rows and totals, its boxes, the challan and the
// printed statement's rows tell the one figure the caption works out.
TEST_F(Returns, PfInsuranceIsTheCaptionsSumSharedOverTheMembers)
{
    const db::Values common{{"pfr", 1}, {"work_day", 26}};
    payRow(1, "2024", "March", 3, common + db::Values{{"total", 23101}});
    payRow(2, "2024", "March", 3, common + db::Values{{"total", 23101}});
    payRow(3, "2024", "March", 3, common + db::Values{{"total", 22799}});
    // The same month's rows feed both the statement and the printed rows, so a difference between
    // their shares can come only from how each works them out.
    const QList<QSqlRecord> month = pfMonth("2024", "March");
    const payroll::PfStatement s = statement(month);
    EXPECT_EQ(text(s.captions, "LBLINS"), "Insurance ( 0.5 % ) 69001 * 0.5/100 =   ");
    EXPECT_EQ(text(s.boxes, "txtins"), "345.01");
    EXPECT_EQ(text(s.boxes, "txtac21"), "345.01");
    EXPECT_EQ(s.totals.value(0, "ins_total").toDouble(), 345.01);
    EXPECT_EQ(s.challan.value(0, "emplr_ac21").toDouble(), 345.01);
    EXPECT_EQ(s.challan.value(0, "ac21_total").toDouble(), 345.01);
    const RecordSet printed = payroll::pfPrintRows(month, {3.67, 0.5}, true);
    QList<double> screenShares, printedShares;
    for (int r = 0; r < 3; ++r) {
        screenShares << s.rows.value(r, "ins_amt").toDouble();
        printedShares << printed.value(r, "ins_amt").toDouble();
    }
    // 23101 gives 115.505 and 22799 gives 113.995. Rounded up they pass the month's figure by
    // 0.01, and the last member's share gives it up. The doubles are compared exactly, so a share
    // must be a clean two-decimal value with no drift from adding or subtracting.
    EXPECT_EQ(screenShares, (QList<double>{115.51, 115.51, 113.99}));
    EXPECT_EQ(printedShares, screenShares);
}

TEST_F(Returns, AnUnknownMonthTextLeavesTheMonthNumberEmpty)
{
    EXPECT_EQ(payroll::pfMonthNumber("October"), "10");
    // The name must match in its letter case as well; a text that matches no month gives an empty
    // string, not a guess.
    EXPECT_EQ(payroll::pfMonthNumber("march"), "");
}

TEST_F(Returns, PfStatementWithEsiGroupsByTypeWithTheTypesSums)
{
    // The rows are written out of order on purpose: the print must put the types in order, and
    // within Teaching code 2 (200.00) before code 3 (300.00).
    payRow(3, "2024", "March", 3, {{"emp_type", "Teaching"}, {"total", 300}, {"adm", 1}});
    payRow(1, "2024", "March", 3, {{"emp_type", "None Teaching"}, {"total", 100}, {"adm", 1}});
    payRow(2, "2024", "March", 3, {{"emp_type", "Teaching"}, {"total", 200}, {"adm", 1}});
    // These rows hold neither pfr nor work_day, so the whole month is asked for instead of the
    // members who worked.
    const QList<QSqlRecord> month = pfMonth("2024", "March", false);
    const RecordSet rows = payroll::pfPrintRows(month, {3.67, 0.5}, true);
    FirmTexts firm;
    firm.PayHead1 = QStringLiteral("STAFF FUND");
    const auto print = payroll::pfStatementPrint(rows, statement(month), true, "2024", "March", firm);
    ASSERT_TRUE(print) << print.error().toStdString();
    const report::PageModel model = print->pages();
    QStringList texts;
    // Only the texts the check is about are kept, in the order the page holds its items; that
    // order is what shows each type's sum coming after its rows.
    for (const report::PageItem& i : model.pages.at(0).items)
        if (i.kind == report::PageItem::Text && (i.text == "Teaching" || i.text == "None Teaching" || i.text == "500.00"
                                                 || i.text == "100.00" || i.text == "200.00" || i.text == "300.00"))
            texts << i.text;
    // Type, its rows' totals, the type's sum; the report footer's grand total after them.
    EXPECT_EQ(texts.mid(0, 7),
              (QStringList{"None Teaching", "100.00", "100.00", "Teaching", "200.00", "300.00", "500.00"}));
    EXPECT_EQ(pageTexts(*print, "lblmonth"), QStringList{"March"});
    EXPECT_EQ(pageTexts(*print, "LBLHD1"), QStringList{"STAFF FUND"});
}

// The ESI insurance number, never the bank account the master keeps beside it, and none
// for a worker who has none; the employer's share the month's save stored.
TEST_F(Returns, EsiRowsAreNumberedByInsuranceNumberWithTheirMonths)
{
    // The numbers 10, 2 and 1 tell number order from text order, where "10" would come before "2".
    // Employee 4 has esr 0 and must not appear in the return at all.
    for (const auto& [code, number] : {std::pair{1, "10"}, {2, "2"}, {3, "1"}, {4, " "}, {5, " "}})
        master(code, "2023", "March",
               {{"emp_name", QString("E%1").arg(code)}, {"ESI_NO", number}, {"INSURANCE_NUMBER", "SB-BANK"},
                {"esr", code == 4 ? 0 : 1}});
    // Employee 5 then holds a Null number instead of a blank one. It is still listed, first, with
    // an empty insurance number.
    env.exec("UPDATE EMPMAST SET ESI_NO = NULL WHERE EMP_CODE = 5");
    // Days paid are 20 + 2 + 1 + 0 + 3 = 26. No employer's share is stored here, so the 712.5
    // expected below is 4.75 % of 15000.
    payRow(1, "2023", "October", 10, {{"work_day", 20}, {"EL", 2}, {"CL", 1}, {"SPCL", 0}, {"MED", 3}, {"grand_total", 15000},
                                       {"esi_employer", 4.75}, {"esi_employee_share", 262.5}});
    // The stored share of 49.5 differs from 4.75 % of 1000, which is 47.5, so the test shows that
    // a stored share wins over the rate.
    payRow(1, "2024", "March", 3, {{"work_day", 30}, {"EL", 0}, {"CL", 0}, {"SPCL", 0}, {"MED", 0}, {"grand_total", 1000},
                                    {"esi_employer", 4.75}, {"esi_employee_share", 10}, {"ESI_EMPLOYER_SHARE", 49.5}});
    // March 2023 lies before the half year that starts in October 2023. If months were matched by
    // name alone, its 99999 would get into the wages.
    payRow(1, "2023", "March", 3, {{"work_day", 9}, {"grand_total", 99999}});
    db::Tx tx(env.db());
    const Result<double> wages = payroll::writeEsiReturn(tx, {"2023", false});
    ASSERT_TRUE(wages) << wages.error().toStdString();
    ASSERT_TRUE(tx.commit());
    EXPECT_EQ(*wages, 16000);
    EXPECT_EQ(tableRows(env.db(), "esi", {"emp_code", "insurance_number", "tin"}),
              (QList<QStringList>{{"5", "", "1"}, {"3", "1", "2"}, {"2", "2", "3"}, {"1", "10", "4"}}));
    // Columns ending in 1 are October's and those ending in 6 March's. November has no row and
    // reads 0. The average is 16000 / 56 = 285.71.
    EXPECT_EQ(tableRows(env.db(), "esi",
                        {"work_days1", "total1", "monthye1", "monthyr1", "work_days6", "total6", "monthyr6", "total2",
                         "work_total", "total_total", "avg_work"},
                        "WHERE emp_code = 1"),
              (QList<QStringList>{{"26", "15000", "262.5", "712.5", "30", "1000", "49.5", "0", "56", "16000", "285.71"}}));
    const auto rows = payroll::esiRows(env.db());
    const RecordSet front = payroll::esiFront(*rows, {"ACME", "", "", "ESI9"},
                                              {"BOSS", "MD", "TOWN", "October", "March", {"1/11", "", "", "", "", ""}});
    // The employers' shares the saves stored (712.5 + 49.5), the total the challans' sum.
    EXPECT_EQ(front.value(0, "employer_share").toDouble(), 762);
    EXPECT_EQ(front.value(0, "employee_share").toDouble(), 272.5);
    // October's challan is both shares together, 262.5 + 712.5.
    EXPECT_EQ(front.value(0, "Amount1").toDouble(), 975);
    // 10 + 49.5 stored: a challan to the paisa, never rounded away from the shares, so
    // the total is the sum of the shares printed beside it.
    EXPECT_EQ(front.value(0, "Amount6").toDouble(), 59.5);
    EXPECT_EQ(front.value(0, "TCONTRI").toDouble(), 1034.5);
    EXPECT_EQ(front.value(0, "DTCONTRI").toDouble(), 1034.5);
    EXPECT_EQ(front.value(0, "COMP_CODE").toString(), "ESI9");
}

// Days paid are worked and leave days, never more than the month holds: a December
// saved with 31 worked and 2 of leave pays 31 days.
TEST_F(Returns, EsiDaysPaidNeverPassTheMonth)
{
    master(1, "2023", "December", {{"emp_name", "SUNITA"}, {"ESI_NO", "7"}, {"esr", 1}});
    payRow(1, "2023", "December", 12, {{"days", 31}, {"work_day", 31}, {"EL", 2}, {"grand_total", 12000}});
    payRow(1, "2023", "November", 11, {{"days", 30}, {"work_day", 28}, {"EL", 2}, {"grand_total", 12000}});
    db::Tx tx(env.db());
    ASSERT_TRUE(payroll::writeEsiReturn(tx, {"2023", false}));
    ASSERT_TRUE(tx.commit());
    // November's 28 + 2 = 30 just fits its month, while December's 31 + 2 = 33 is held to 31. The
    // total adds the held figures, 30 + 31 = 61.
    EXPECT_EQ(tableRows(env.db(), "esi", {"work_days2", "work_days3", "work_total"}),
              (QList<QStringList>{{"30", "31", "61"}}));
}

TEST(EsiHalfYear, OctoberToMarchCrossesIntoTheNextYear)
{
    // False asks for October to March and true for April to September. The year turns between
    // index 2, December, and index 3, January.
    const auto oct = payroll::esiMonths({"2023", false});
    EXPECT_EQ(oct[0].month, "October");
    EXPECT_EQ(oct[2].year, "2023");
    EXPECT_EQ(oct[3].month, "January");
    EXPECT_EQ(oct[5].year, "2024");
    const auto apr = payroll::esiMonths({"2023", true});
    EXPECT_EQ(apr[5].month, "September");
    EXPECT_EQ(apr[5].year, "2023");
}

TEST(BonusYear, AprilToMarchReadsMarchOfTheNextYear)
{
    QStringList aprilToMarch, marchToApril;
    for (const payroll::BonusMonth& m : payroll::bonusMonths({2023, true}))
        aprilToMarch << QString("%1 %2").arg(m.month).arg(m.year);
    for (const payroll::BonusMonth& m : payroll::bonusMonths({2023, false}))
        marchToApril << QString("%1 %2").arg(m.month).arg(m.year);
    // March stands first in the list although it ends the April to March year; the flag decides
    // whether it is March of the starting year or of the next.
    EXPECT_EQ(aprilToMarch.first(), "March 2024");
    EXPECT_EQ(aprilToMarch.mid(1, 9).join(","), "April 2023,May 2023,June 2023,July 2023,August 2023,September 2023,"
                                               "October 2023,November 2023,December 2023");
    EXPECT_EQ(aprilToMarch.mid(10).join(","), "January 2024,February 2024");
    EXPECT_EQ(marchToApril.first(), "March 2023");
}

// Every month reads the basic as paid: January's net, lowered here by a loan
// instalment, is not the bonus wage of any month.
TEST_F(Returns, BonusTakesEveryMonthsBasicAsPaidAndTheRateOfTheTotal)
{
    // Employee 1 is in both PF and ESI, employee 2 lacks PF and must be left out, and employee 3
    // qualifies but has no salary rows, so is listed with zeros.
    master(1, "2024", "March", {{"emp_name", "ONE"}, {"pfr", 1}, {"esr", 1}});
    master(2, "2024", "March", {{"emp_name", "TWO"}, {"pfr", 0}, {"esr", 1}});
    master(3, "2024", "March", {{"emp_name", "THREE"}, {"pfr", 1}, {"esr", 1}});
    const char* months[] = {"April", "May", "June", "July", "August", "September", "October", "November", "December"};
    // These rows carry month number 0, so they can be found only by month name and year. The net
    // of 1 would show at once in the total if it were read in place of the basic.
    for (const char* m : months)
        payRow(1, "2023", m, 0, {{"current_basic", 10000}, {"NET_AMOUNT", 1}});
    payRow(1, "2024", "January", 1, {{"current_basic", 10000}, {"loan_deduct", 2000}, {"NET_AMOUNT", 8000}});
    payRow(1, "2024", "February", 2, {{"current_basic", 10000}});
    payRow(1, "2024", "March", 3, {{"current_basic", 10000}});
    db::Tx tx(env.db());
    ASSERT_TRUE(payroll::writeBonus(tx, {2023, true}, payroll::bonusRate("8.33")));
    ASSERT_TRUE(tx.commit());
    // Twelve months of 10000 make 120000, and 8.33 % of that is 9996.
    EXPECT_EQ(tableRows(env.db(), "BONUS", {"emp_code", "emp_name", "jan_net", "mar_net", "total_net", "bonus_amt"}),
              (QList<QStringList>{{"1", "ONE", "10000", "10000", "120000", "9996"},
                                  {"3", "THREE", "0", "0", "0", "0"}}));
    FirmTexts firm;
    firm.PayHead1 = QStringLiteral("STAFF FUND");
    // The rate is passed with spaces around it, as it might be typed, and must print without them.
    const auto print = payroll::bonusPrint(
        db::toRecordSet(env.db().record("BONUS"), *db::select(env.db(), db::TableRef::fixed("BONUS"), {})),
        {2023, true, " 8.33 ", *payroll::bonusLeftOut(env.db())}, firm);
    ASSERT_TRUE(print);
    EXPECT_EQ(print->layout().name, "RPTBN2");
    EXPECT_EQ(pageTexts(*print, "lbl1"), QStringList{"STAFF FUND"});
    EXPECT_EQ(pageTexts(*print, "lbl2"), QStringList{"Bonus Statement for  2023 - 2024"});
    EXPECT_EQ(pageTexts(*print, "lblbnd"), QStringList{"Bonus @ 8.33 %"});
    EXPECT_EQ(pageTexts(*print, "lblLeftOut"), QStringList{"Left out, not a member of both PF and ESI: 2 TWO (not a PF member)"});
    // The totals row shows its figures as the rows above it do, to the paisa.
    QStringList totals;
    for (const char* sum : {"Sum564", "Sum596", "Sum612", "Sum615"})
        totals += pageTexts(*print, sum);
    for (const QString& t : totals)
        EXPECT_TRUE(QRegularExpression("\\.\\d\\d$").match(t).hasMatch()) << t.toStdString();
    // The loop above passes on an empty list, so the count makes sure that each of the four sums
    // really printed, once.
    EXPECT_EQ(totals.size(), 4);
    EXPECT_EQ(pagecheck::cutOnPages(print->pages()), QStringList());
}

} // namespace
