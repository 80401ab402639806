// The payroll screens by keys: FORM 3A's month fill and print, the salary sheet's prints,
// loan update and round-off with their messages, the employee master update grid.
#include "common/firm/appstate.h"
#include "common/grid/datagrid.h"
#include "formdriver.h"
#include "pagecheck.h"
#include "payroll/employees/frmempmu.h"
#include "payroll/payrollforms.h"
#include "payroll/sheet/form3.h"
#include "payroll/sheet/ssheet.h"
#include "payscreen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class PayScreens : public PayScreen
{
protected:
    PayScreens()
    {
        for (qint64 code : {3, 1, 2})
            payRow(code, "2024", "March", 3,
                   {{"emp_type", code == 2 ? "None Teaching" : "Permanent"}, {"emp_name", QString("E%1").arg(code)},
                    {"current_basic", 1000 * code}, {"net_amount", 1234.56 * code}, {"OTAMT", 0}, {"op_bal", 0},
                    {"NET_AMOUNT", 1234.56 * code}, {"insurance_number", QString("SB%1").arg(code)},
                    {"loan_balance", 900}, {"loan_grant", 0}, {"loan_deduct", 100}, {"hra_amt", 10}});
        payRow(1, "2024", "April", 4,
               {{"emp_type", "Permanent"}, {"loan_balance", 0}, {"loan_grant", 150}, {"loan_deduct", 100}});
        for (qint64 code : {1, 2, 3})
            master(code, "2024", "March", {{"emp_name", QString("E%1").arg(code)}});
    }
    ~PayScreens() override
    {
        for (const char* name : {"ssheet", "Form3", "frmempmu"})
            forms().remove(QLatin1String(name));
    }
    // Types the year and the month as the clerk does: the year, Enter, the month, Enter.
    template <class F> void yearAndMonth(F* f, const QString& year, const QString& month)
    {
        activate(m_form);
        typeOver(f->txtyr, year);
        pressEnter(f->txtyr);
        EXPECT_EQ(QApplication::focusWidget(), f->mcombo);
        EXPECT_TRUE(typeIntoFocus(month + "\n"));
        settle();
    }

    static QStringList detailTexts(const report::Designer& d, const char* control)
    {
        QStringList out;
        for (const report::Page& p : d.pages().pages)
            out += p.textsOf(control);
        return out;
    }
};

TEST_F(PayScreens, Form3FillsTheMonthOnceAndPrintsTheRegister)
{
    env.exec("UPDATE pay SET emp_type = 'Temp/Casual' WHERE emp_code = 2"); // a contract worker
    auto* f = open<Form3>();
    EXPECT_FALSE(f->DataGrid1->isVisible());
    for (int run = 0; run < 2; ++run) {
        yearAndMonth(f, "2024", "March");
        EXPECT_TRUE(env.msgs.shown.empty());
        ASSERT_EQ(f->PayGridRows.rowCount(), 2 + run); // no contract worker, no doubled rows
        EXPECT_EQ(f->PayGridRows.value(0, "emp_code").toInt(), 1);
        EXPECT_EQ(f->PayGridTotals.value(0, "cbasic_total").toDouble(), 4000 + run);
        EXPECT_TRUE(f->DataGrid1->isVisible());
        EXPECT_TRUE(f->DataGrid1->isColumnHidden(f->DataGrid1->columnOf("da")));
        EXPECT_EQ(QApplication::focusWidget(), f->DataGrid1);
        if (run == 0) // the same month again reads the table afresh
            payRow(9, "2024", "March", 3, {{"emp_type", "Permanent"}, {"current_basic", 1}});
    }
    choose(f->CheCKESI);
    press(f->CMDPRINT);
    ASSERT_TRUE(f->shownReport());
    EXPECT_EQ(f->shownReport()->layout().name, "PAYRPTES");
    EXPECT_EQ(detailTexts(*f->shownReport(), "tx0"), (QStringList{"1", "3", "9"}));
    EXPECT_EQ(detailTexts(*f->shownReport(), "sm5"), QStringList{"4,001.00"});

    yearAndMonth(f, "2024", "May");
    EXPECT_EQ(env.msgs.last(), "No data found for this month ");
    EXPECT_EQ(f->PayGridRows.rowCount(), 0);
    EXPECT_FALSE(f->DataGrid1->isVisible());
}

// A December as the payroll office meets it: SUNITA's bank loan taken from her net,
// PF and ESI shares worked out but not deducted, PRIYA paid the whole month for 17 of
// 31 days. FORM 3A's PF total is the two shares, its rows add up to the net, and
// FORM 3A, the salary statement and the payslip say what the net leaves out.
TEST_F(PayScreens, MonthStatementsAddUpAndSayWhatTheNetLeavesOut)
{
    payRow(4, "2026", "December", 12,
           {{"emp_type", "Permanent"}, {"emp_name", "SUNITA"}, {"basic", 12000}, {"da_amt", 6000},
            {"current_basic", 18000}, {"total", 18000}, {"grand_total", 18000},
            {"loan_deduct", 1000}, {"total_deduct", 1000}, {"net_amount", 17000}, {"NET_AMOUNT", 17000},
            {"epf_employer", 2160}, {"epf_employe", 2160}, {"ESI_EMPLOYEE_SHARE", 135}, {"days", 31},
            {"work_day", 29}, {"el", 2}, {"PRV_DUE", 0}});
    payRow(5, "2026", "December", 12,
           {{"emp_type", "Permanent"}, {"emp_name", "PRIYA"}, {"total", 24000}, {"grand_total", 24000},
            {"total_deduct", 0}, {"net_amount", 24000}, {"NET_AMOUNT", 24000}, {"days", 31}, {"work_day", 17}});
    const QString shares = "Employees' PF 2,160.00 and ESI 135.00 worked out, not deducted on this sheet";
    const QString days = "The whole basic is paid for the month, the days not worked are not deducted: PRIYA 17 of "
                         "31 days. To pay only the days worked, type their basic in MONTH'S BASIC on SALARY ENTRY "
                         "and save the month again";

    auto* f = open<Form3>();
    yearAndMonth(f, "2026", "December");
    press(f->CMDPRINT);
    ASSERT_TRUE(f->shownReport());
    const report::Designer& form3a = *f->shownReport();
    // The month's basic stands as its basic and its DA; with CLA and IR they make the
    // total, which the allowances take to the grand total; every figure in the one money
    // form, the master's basic too.
    EXPECT_EQ(detailTexts(form3a, "hd5"), QStringList{"Month's Basic"});
    EXPECT_EQ(pagecheck::cutOnPages(form3a.pages()), QStringList());
    EXPECT_EQ(detailTexts(form3a, "tx3"), (QStringList{"12,000.00", ""}));
    EXPECT_EQ(detailTexts(form3a, "tx5"), (QStringList{"12,000.00", "24,000.00"}));
    EXPECT_EQ(detailTexts(form3a, "tx6"), (QStringList{"6,000.00", "0.00"}));
    EXPECT_EQ(detailTexts(form3a, "tx9"), (QStringList{"18,000.00", "24,000.00"}));
    EXPECT_EQ(detailTexts(form3a, "tx13"), (QStringList{"18,000.00", "24,000.00"}));
    EXPECT_EQ(detailTexts(form3a, "tx14"), (QStringList{"2,160.00", ""}));
    EXPECT_EQ(detailTexts(form3a, "tx16"), (QStringList{"4,320.00", "0.00"}));
    EXPECT_EQ(detailTexts(form3a, "sm16"), QStringList{"4,320.00"});
    EXPECT_EQ(detailTexts(form3a, "txOther"), (QStringList{"1,000.00", "0.00"}));
    EXPECT_EQ(detailTexts(form3a, "tx19"), (QStringList{"17,000.00", "24,000.00"}));
    EXPECT_EQ(detailTexts(form3a, "lblShares"), QStringList{shares});
    EXPECT_EQ(detailTexts(form3a, "lblDays"), QStringList{days});
    forms().remove("Form3");

    auto* sheet = open<ssheet>();
    yearAndMonth(sheet, "2026", "December");
    press(sheet->CMDPRINT);
    ASSERT_TRUE(sheet->shownReport());
    // Deductions print in the two-decimal format of the sheet's other money columns.
    EXPECT_EQ(detailTexts(*sheet->shownReport(), "tx22"), (QStringList{"1,000.00", ""}));
    EXPECT_EQ(detailTexts(*sheet->shownReport(), "txRO"), (QStringList{"0.00", "0.00"}));
    // No previous due prints alike, stored 0 (SUNITA) or empty (PRIYA).
    EXPECT_EQ(detailTexts(*sheet->shownReport(), "tx10"), (QStringList{"", ""}));
    EXPECT_EQ(detailTexts(*sheet->shownReport(), "tx23"), (QStringList{"1,000.00", "0.00"}));
    EXPECT_EQ(detailTexts(*sheet->shownReport(), "tx24"), (QStringList{"17,000.00", "24,000.00"}));
    EXPECT_EQ(pagecheck::cutOnPages(sheet->shownReport()->pages()), QStringList());
    EXPECT_EQ(detailTexts(*sheet->shownReport(), "lblShares"), QStringList{shares});
    EXPECT_EQ(detailTexts(*sheet->shownReport(), "lblDays"), QStringList{days});
    choose(sheet->Option2);
    press(sheet->Command1);
    ASSERT_TRUE(sheet->shownReport());
    EXPECT_EQ(detailTexts(*sheet->shownReport(), "txtdays"),
              (QStringList{"", "Paid for the whole month: 17 of 31 days worked, absent days not deducted"}));
}

// FORM 3A is headed in the clerk's words, and its totals row shows whole above the
// buttons.
TEST_F(PayScreens, Form3IsHeadedInTheClerksWordsAndItsTotalsRowIsWhole)
{
    auto* f = open<Form3>();
    yearAndMonth(f, "2024", "March");
    ASSERT_TRUE(f->DataGrid2->isVisible());
    EXPECT_EQ(rawHeadings(f->DataGrid1), QStringList());
    EXPECT_EQ(rawHeadings(f->DataGrid2), QStringList());
    const QAbstractItemModel* rows = f->DataGrid1->model();
    EXPECT_EQ(rows->headerData(f->DataGrid1->columnOf("da_amt"), Qt::Horizontal).toString(), "50% OF BASIC");
    EXPECT_EQ(f->DataGrid2->model()->headerData(f->DataGrid2->columnOf("cbasic_total"), Qt::Horizontal).toString(),
              "MONTH'S BASIC");
    QTableView* totals = f->DataGrid2;
    EXPECT_LE(totals->rowViewportPosition(0) + totals->rowHeight(0), totals->viewport()->height());
    EXPECT_LE(totals->geometry().bottom(), f->CMDPRINT->geometry().top());
    EXPECT_LE(f->DataGrid1->geometry().bottom(), totals->geometry().top());
}

TEST_F(PayScreens, AYearNotAbove2000IsRefusedAndKeepsTheFocus)
{
    auto* f = open<Form3>();
    typeOver(f->txtyr, "2000");
    pressEnter(f->txtyr);
    EXPECT_EQ(env.msgs.last(), "Not valied year \"2000\"");
    EXPECT_EQ(QApplication::focusWidget(), f->txtyr);
    // A year is read whole: "2001x" is no year, never 2001.
    typeOver(f->txtyr, "2001x");
    pressEnter(f->txtyr);
    EXPECT_EQ(env.msgs.last(), "Not valied year \"2001x\"");
    EXPECT_EQ(QApplication::focusWidget(), f->txtyr);
    typeOver(f->txtyr, "2001");
    pressEnter(f->txtyr);
    EXPECT_EQ(env.msgs.shown.size(), 2u);
}

TEST_F(PayScreens, SalarySheetPrintsTheStatementAndTheBankSchedule)
{
    auto* f = open<ssheet>();
    yearAndMonth(f, "2024", "March");
    press(f->CMDPRINT);
    ASSERT_TRUE(f->shownReport());
    EXPECT_EQ(f->shownReport()->layout().name, "PAYLRPT");
    EXPECT_EQ(detailTexts(*f->shownReport(), "tx0"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(detailTexts(*f->shownReport(), "sm24"), QStringList{"7,407.36"});

    choose(f->Option8);
    EXPECT_EQ(f->ett, "None Teaching");
    choose(f->Option3);
    press(f->Command1);
    ASSERT_TRUE(f->shownReport());
    EXPECT_EQ(f->shownReport()->layout().name, "RPTOT");
    EXPECT_EQ(detailTexts(*f->shownReport(), "tx2"), QStringList{"SB2"});
    EXPECT_EQ(detailTexts(*f->shownReport(), "LBLsc"), QStringList{"Employee Type :  None Teaching"});
}

// By keys from the scheme the salary sheet opens on: Enter along the top line, on to the
// employee type (Right chooses Teaching) and PRINT, whose Enter prints that type's
// statement.
TEST_F(PayScreens, SalarySheetGoesByEnterFromTheSchemeToPrint)
{
    auto* f = open<ssheet>();
    ASSERT_EQ(QApplication::focusWidget(), f->Combo1);
    ASSERT_TRUE(typeIntoFocus("\n2024\nMarch\n"));
    ASSERT_EQ(QApplication::focusWidget(), f->Option10);
    QTest::keyClick(f->Option10, Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), f->Option7);
    EXPECT_EQ(f->ett, "Teaching");
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_EQ(QApplication::focusWidget(), f->CMDPRINT);
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_TRUE(f->shownReport());
    EXPECT_EQ(f->shownReport()->layout().name, "PAYLRPT");
}

// Enter on the salary sheet's empty month shows the months, the first current, with no
// word; the next Enter takes the month shown and goes on to the chosen employee type.
TEST_F(PayScreens, SalarySheetShowsItsMonthsOnEnterInTheEmptyMonth)
{
    auto* f = open<ssheet>();
    ASSERT_TRUE(typeIntoFocus("\n2024\n"));
    ASSERT_EQ(QApplication::focusWidget(), f->mcombo);
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("\n"));
    settle();
    ASSERT_TRUE(f->mcombo->view()->isVisible()) << "the month list is not shown";
    EXPECT_EQ(f->mcombo->currentText(), "");
    const QString shown = f->mcombo->view()->currentIndex().data().toString();
    EXPECT_EQ(shown, f->mcombo->itemText(0));
    ASSERT_TRUE(typeIntoFocus("\n"));
    settle();
    EXPECT_FALSE(f->mcombo->view()->isVisible());
    EXPECT_EQ(f->mcombo->currentText(), shown);
    EXPECT_EQ(QApplication::focusWidget(), f->Option10);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
}

TEST_F(PayScreens, APrintWhoseSelectionFailsSaysSoAndShowsNothing)
{
    auto* f = open<ssheet>();
    yearAndMonth(f, "2024", "March");
    press(f->CMDPRINT);
    ASSERT_TRUE(f->shownReport());
    env.exec("ALTER TABLE pay RENAME TO pay_away");
    press(f->CMDPRINT);
    EXPECT_TRUE(env.msgs.last().startsWith("The salary rows were not read")) << env.msgs.last().toStdString();
    EXPECT_FALSE(f->shownReport());
}

TEST_F(PayScreens, LoanUpdateAndRoundOffSayDoneOnlyAfterSuccess)
{
    auto* f = open<ssheet>();
    yearAndMonth(f, "2024", "March");
    press(f->Command2);
    EXPECT_EQ(env.msgs.last(), "loan is updated");
    EXPECT_EQ(figures("pay", "loan_balance", "WHERE emp_code = 1"), (QStringList{"900", "950"}));
    press(f->Command3);
    EXPECT_EQ(env.msgs.last(), "UPDATION IS COMPLETED");
    EXPECT_EQ(figures("pay", "amount_paid", "WHERE smonth = 'March'"), (QStringList{"3750", "1250", "2500"}));
    EXPECT_EQ(figures("EMPMAST", "op_bal"), (QStringList{"-15.44", "-30.88", "-46.32"}));

    env.exec("CREATE TRIGGER refuse BEFORE UPDATE ON pay BEGIN SELECT RAISE(ABORT, 'refused'); END");
    env.msgs.clear();
    press(f->Command3);
    press(f->Command2);
    ASSERT_EQ(env.msgs.shown.size(), 2u);
    EXPECT_TRUE(env.msgs.shown[0].text.startsWith("The month was not rounded off"));
    EXPECT_TRUE(env.msgs.shown[1].text.startsWith("The loan balances were not updated"));
}

TEST_F(PayScreens, OneEmployeesPayslipByCode)
{
    auto* f = open<ssheet>();
    yearAndMonth(f, "2024", "March");
    choose(f->Option1);
    EXPECT_TRUE(f->txtempc->isVisible());
    QTest::mouseClick(f->txtempc, Qt::LeftButton);
    QTest::keyClick(f->txtempc, Qt::Key_Tab); // leaving the empty box selects nothing, quietly
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
    press(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"Employee Code is Empty"});
    EXPECT_EQ(QApplication::focusWidget(), f->txtempc);
    // By Enter from "Indivisual": the code, then Print.
    choose(f->Option1);
    pressEnter(f->Option1);
    ASSERT_EQ(QApplication::focusWidget(), f->txtempc);
    ASSERT_TRUE(typeIntoFocus("2\n"));
    ASSERT_EQ(QApplication::focusWidget(), f->Command1);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->lblp->text(), "Calculation is Completed Ready to Print");
    ASSERT_TRUE(f->shownReport());
    EXPECT_EQ(f->shownReport()->layout().name, "PAYSLIPRPT");
    EXPECT_EQ(detailTexts(*f->shownReport(), "txtName"), QStringList{"E2"});

    choose(f->Option2); // every employee: the code box goes, the selection stays till Print
    EXPECT_FALSE(f->txtempc->isVisible());
    EXPECT_EQ(f->lblp->text(), "Calculation is Completed Ready to Print");
    EXPECT_EQ(f->PayPrintRows.rowCount(), 1);
    press(f->CMDEXIT);
    EXPECT_FALSE(forms().isLoaded("ssheet"));
}

// Tab round the payslip frame as a clerk goes: into the frame, where nothing is chosen
// yet, onto "Indivisual", then to the Employee Code box it shows and on to Print; back
// the same way.
TEST_F(PayScreens, TheEmployeeCodeIsOnTheTabChainAfterThePayslipChoice)
{
    auto* f = open<ssheet>();
    ASSERT_TRUE(typeIntoFocus("\n2024\nMarch\n"));
    for (int i = 0; i < 20 && !f->Frame1->isAncestorOf(QApplication::focusWidget()); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* choice = QApplication::focusWidget();
    ASSERT_TRUE(f->Frame1->isAncestorOf(choice)) << "Tab never reached the payslip frame";
    // Nothing was chosen: Tab stands on "Indivisual" and chooses it.
    ASSERT_EQ(choice, f->Option1);
    EXPECT_TRUE(f->Option1->isChecked());
    ASSERT_TRUE(f->txtempc->isVisible());
    QTest::keyClick(f->Option1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->txtempc);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->Command1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f->txtempc);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f->Option1);
}

TEST_F(PayScreens, EmployeeMasterUpdateWritesTheGridByKeys)
{
    auto* f = open<frmempmu>();
    ASSERT_EQ(f->EmpGridRows.rowCount(), 3);
    clickCell(f->DataGrid1, 1, 1);
    EXPECT_TRUE(typeIntoFocus("O'NEIL\n"));
    settle();
    press(f->cmdupdate);
    EXPECT_EQ(figures("EMPMAST", "emp_name"), (QStringList{"E1", "O'NEIL", "E3"}));
    EXPECT_EQ(figures("EMPMAST", "design"), (QStringList{" ", " ", " "}));
    EXPECT_EQ(env.msgs.texts(), QStringList{"DATA IS UPDATED: 3 EMPLOYEES"});
}

// A name typed into the grid and not yet updated is typed work: EXIT and Esc ask, No
// keeps it; once updated the screen leaves without a word.
TEST_F(PayScreens, EmployeeMasterUpdateAsksBeforeTypedRowsGo)
{
    auto* f = open<frmempmu>();
    clickCell(f->DataGrid1, 1, 1);
    EXPECT_TRUE(typeIntoFocus("O'NEIL\n"));
    settle();
    for (QWidget* key : {static_cast<QWidget*>(f->cmdexit), static_cast<QWidget*>(f->DataGrid1)}) {
        env.msgs.clear();
        env.answer(MessageBox::No);
        if (key == f->cmdexit)
            press(f->cmdexit);
        else
            pressEsc(QApplication::focusWidget());
        ASSERT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
        EXPECT_EQ(env.msgs.shown.back().enterAnswers, MessageBox::No);
        ASSERT_TRUE(forms().isLoaded("frmempmu"));
        EXPECT_EQ(f->EmpGridRows.value(1, 1).toString(), "O'NEIL");
    }
    press(f->cmdupdate);
    env.msgs.clear();
    press(f->cmdexit);
    EXPECT_FALSE(forms().isLoaded("frmempmu"));
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST_F(PayScreens, EmployeeMasterUpdateRefusesATypingErrorAndKeepsTheStoredValue)
{
    env.exec("UPDATE EMPMAST SET BASIC = 10000, DT_BIRTH = '1980-05-06' WHERE EMP_CODE = 1");
    auto* f = open<frmempmu>();
    ASSERT_EQ(f->EmpGridRows.value(0, "CODE").toInt(), 1);
    clickCell(f->DataGrid1, 0, 0);
    const auto typeAt = [&](const char* field, const QString& text) {
        while (f->DataGrid1->currentIndex().column() < f->DataGrid1->columnOf(field))
            QTest::keyClick(f->DataGrid1, Qt::Key_Right);
        EXPECT_TRUE(typeIntoFocus(text + "\n"));
        settle();
    };
    typeAt("BASIC", "12500abc");
    EXPECT_EQ(env.msgs.last(), "BASIC \"12500abc\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD");
    // The basic is held in whole rupees, as on the employee master: paise are refused in
    // the master's words, never rounded away.
    typeAt("BASIC", "12,000.50");
    EXPECT_EQ(env.msgs.last(), "BASIC \"12,000.50\" HAS PAISE: IT IS HELD IN WHOLE RUPEES");
    EXPECT_EQ(f->EmpGridRows.value(0, "BASIC").toDouble(), 10000);
    typeAt("DATE OF BIRTH", "6/5/1981");
    typeAt("DATE OF JOINING", "2001-02-03");
    press(f->cmdupdate);
    EXPECT_EQ(tableRows(env.db(), "EMPMAST", {"BASIC", "DT_BIRTH", "DT_JOIN"}, "WHERE EMP_CODE = 1"),
              (QList<QStringList>{{"10000", "1981-05-06", "2001-02-03"}}));
}

TEST_F(PayScreens, AnEmptyMasterSaysNoRecordsFound)
{
    env.exec("DELETE FROM EMPMAST");
    open<frmempmu>();
    EXPECT_EQ(env.msgs.last(), "NO RECORS FOUND");
}

// The payslip frame by keys: Print with nothing chosen says so; Down from one choice to
// the next chooses as it moves, and Print then prints the choice.
TEST_F(PayScreens, ThePayslipFrameChoosesAsDownMovesAndPrintSaysWhatIsMissing)
{
    auto* f = open<ssheet>();
    yearAndMonth(f, "2024", "March");
    press(f->Command1);
    EXPECT_EQ(env.msgs.last(), "CHOOSE WHAT TO PRINT: A PAYSLIP, THE BANK SCHEDULE OR A STATEMENT");
    EXPECT_FALSE(f->shownReport());
    ASSERT_EQ(QApplication::focusWidget(), f->Option1);
    QTest::keyClick(f->Option1, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f->Option2);
    EXPECT_TRUE(f->Option2->isChecked());
    QTest::keyClick(f->Option2, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f->Option3);
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_FALSE(f->Option2->isChecked());
    press(f->Command1);
    ASSERT_TRUE(f->shownReport());
    EXPECT_EQ(f->shownReport()->layout().name, "RPTOT");
}

// FORM 3A's Tab runs to the year before the month, and a year box left empty says so
// once: the clerk is not held in it, and EXIT leaves the screen.
TEST_F(PayScreens, Form3TabsToTheYearBeforeTheMonthAndAnEmptyYearSaysSoOnce)
{
    auto* f = open<Form3>();
    // The keyboard starts on the year, before the month and WITH ESI.
    ASSERT_EQ(QApplication::focusWidget(), f->txtyr);
    QTest::keyClick(f->txtyr, Qt::Key_Tab);
    EXPECT_EQ(env.msgs.texts(), QStringList{"Not valied year"});
    EXPECT_EQ(QApplication::focusWidget(), f->txtyr);
    QTest::keyClick(f->txtyr, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->mcombo);
    QTest::keyClick(f->mcombo, Qt::Key_Backtab);
    QTest::keyClick(f->txtyr, Qt::Key_Backtab);
    EXPECT_EQ(env.msgs.texts(), QStringList{"Not valied year"});
    typeOver(f->txtyr, "19");
    press(f->CMDEXIT);
    EXPECT_FALSE(forms().isLoaded("Form3"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"Not valied year"});
}

// Enter on WITH ESI goes on to PRINT, leaving the box as the clerk set it.
TEST_F(PayScreens, Form3GoesByEnterFromWithEsiToPrint)
{
    auto* f = open<Form3>();
    yearAndMonth(f, "2024", "March");
    QTest::mouseClick(f->CheCKESI, Qt::LeftButton);
    settle();
    ASSERT_TRUE(f->CheCKESI->isChecked());
    pressEnter(f->CheCKESI);
    EXPECT_EQ(QApplication::focusWidget(), f->CMDPRINT);
    EXPECT_TRUE(f->CheCKESI->isChecked());
    pressEnter(f->CMDPRINT);
    ASSERT_TRUE(f->shownReport());
    EXPECT_EQ(f->shownReport()->layout().name, "PAYRPTES");
}

// FORM 3A's Month takes only a month of its list: "2024" is refused by Enter, as the
// box is left and at PRINT, naming the text, the keyboard kept in the box; PRINT never
// makes an empty statement. A month typed in other letters is the list's.
TEST_F(PayScreens, Form3MonthTakesOnlyAMonthOfItsList)
{
    auto* f = open<Form3>();
    const QString refused = "MONTH \"2024\" IS NOT IN THE LIST: CHOOSE ONE FROM IT";
    yearAndMonth(f, "2024", "2024");
    EXPECT_EQ(env.msgs.texts(), QStringList{refused});
    EXPECT_EQ(QApplication::focusWidget(), f->mcombo);
    QTest::keyClick(f->mcombo, Qt::Key_Tab);
    EXPECT_EQ(env.msgs.texts(), (QStringList{refused, refused}));
    EXPECT_EQ(QApplication::focusWidget(), f->mcombo);
    press(f->CMDPRINT);
    EXPECT_EQ(env.msgs.last(), refused);
    EXPECT_FALSE(f->shownReport());
    EXPECT_EQ(QApplication::focusWidget(), f->mcombo);

    // A month of the list without rows says so and prints nothing.
    const auto retype = [f](const QString& month) {
        QTest::keyClick(f->mcombo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        EXPECT_TRUE(typeIntoFocus(month + "\n"));
        settle();
    };
    env.msgs.clear();
    retype("May");
    press(f->CMDPRINT);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"No data found for this month ", "No data found for this month "}));
    EXPECT_FALSE(f->shownReport());

    env.msgs.clear();
    activate(f);
    QTest::mouseClick(f->mcombo->lineEdit(), Qt::LeftButton);
    retype("march");
    EXPECT_EQ(f->PayGridRows.rowCount(), 3);
    press(f->CMDPRINT);
    EXPECT_TRUE(env.msgs.shown.empty()) << env.msgs.last().toStdString();
    ASSERT_TRUE(f->shownReport());
    EXPECT_EQ(detailTexts(*f->shownReport(), "tx0"), (QStringList{"1", "2", "3"}));
}

} // namespace
