// The employee master, the salary entry and the three returns by keys, as a clerk
// goes through a month.
#include "common/grid/cellreader.h"
#include "common/grid/datagrid.h"
#include "core/numtext.h"
#include "formdriver.h"
#include "pagecheck.h"
#include "payroll/employees/emp_master.h"
#include "payroll/employees/frmem.h"
#include "payroll/employees/frmempmu.h"
#include "payroll/payrollforms.h"
#include "payroll/returns/frm6.h"
#include "payroll/returns/frmbonus.h"
#include "payroll/returns/frmpf.h"
#include "payroll/salary/frmmsl.h"
#include "payroll/salary/salary_row.h"
#include "payroll/sheet/form3.h"
#include "moneyshown.h"
#include "payscreen.h"
#include "qtprint.h"
#include "wholetexts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <cmath>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QRegularExpression>
#include <QTest>

namespace {

// The headings and figures of a grid's shown columns that do not fit their column.
QStringList cutInGrid(const QTableView* grid)
{
    QStringList cut;
    const QAbstractItemModel* m = grid->model();
    const QFontMetrics head(grid->horizontalHeader()->font());
    const QFontMetrics cells(grid->font());
    for (int c = 0; c < m->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        const QString heading = m->headerData(c, Qt::Horizontal).toString();
        if (head.horizontalAdvance(heading) + 8 > grid->columnWidth(c))
            cut << QStringLiteral("heading \"%1\"").arg(heading);
        for (int r = 0; r < m->rowCount(); ++r)
            if (const QString text = m->index(r, c).data().toString(); cells.horizontalAdvance(text) + 6 > grid->columnWidth(c))
                cut << QStringLiteral("%1 \"%2\"").arg(heading, text);
    }
    return cut;
}

// What a screen's rows grid and totals grid show cut: a heading or figure, or the totals
// row not whole under its heading, above its scroll bar.
QStringList cutInGrids(const QTableView* rows, const QTableView* totals)
{
    QStringList cut = cutInGrid(rows) + cutInGrid(totals);
    if (totals->model()->rowCount() == 0 || totals->viewport()->height() < totals->rowHeight(0))
        cut << QStringLiteral("the totals row");
    return cut;
}

class SalaryScreens : public PayScreen
{
protected:
    ~SalaryScreens() override
    {
        for (const char* name : {"FRMEM", "FRMMSL", "frmpf", "frm6", "FRMBONUS", "frmempmu", "Form3"})
            forms().remove(QLatin1String(name));
    }
    void type(QLineEdit* box, const QString& text)
    {
        activate(m_form);
        typeOver(box, text);
    }
    // The year, Enter, then the month and Enter in the month list.
    void yearAndMonth(QLineEdit* year, const QString& y, const QString& month)
    {
        type(year, y);
        pressEnter(year);
        EXPECT_TRUE(typeIntoFocus(month + "\n"));
        settle();
    }
    // One employee typed on the employee master and added.
    void addEmployee(FRMEM* f, const QString& name, const QString& basic = QStringLiteral("10000"),
                     const QString& esiNumber = QString())
    {
        type(f->TXTEMP_NAME, name);
        type(f->TXTBASIC, basic);
        if (!esiNumber.isEmpty()) {
            type(f->TXTBAC, "SB-" + esiNumber);
            type(f->TXTESI, esiNumber);
        }
        type(f->TXTHRA, "10");
        type(f->TXTGPF, "1000");
        press(f->CMDADD);
    }
    // A month of the employees on the master, worked out row by row and saved.
    FRMMSL* saveMonth(const QString& year, const QString& month, int employees)
    {
        auto* s = open<FRMMSL>();
        yearAndMonth(s->txtyr, year, month);
        EXPECT_EQ(s->WorkRows.rowCount(), employees);
        press(s->Command3);
        for (int k = 0; k < employees; ++k) {
            press(s->Command8);
            if (k + 1 < employees)
                press(s->Command4);
        }
        press(s->Command1);
        return s;
    }
    FRMMSL* saveMarch() { return saveMonth("2024", "March", 2); }
    // A salary grid cell clicked and typed over, then Enter.
    void typeCell(FRMMSL* s, int row, const char* field, const QString& text)
    {
        activate(s);
        clickCellInSight(s->DataGrid1, row, s->DataGrid1->columnOf(QLatin1String(field)));
        settle();
        EXPECT_TRUE(typeIntoFocus(text + "\n"));
        settle();
    }
};

TEST_F(SalaryScreens, EmployeeMasterShowsTheBasicsHalfAndTotalAndAddsThroughTheStagingRow)
{
    auto* f = open<FRMEM>();
    EXPECT_EQ(f->TXTEMP_CODE->text(), "1");
    type(f->TXTEMP_NAME, "ASHA");
    type(f->TXTBASIC, "1001");
    EXPECT_EQ(f->TXTFPB->text(), "500");
    EXPECT_EQ(f->TXTTOTAL->text(), "1501");
    press(f->CMDADD);
    EXPECT_EQ(env.msgs.texts(), QStringList{"EMPLOYEE 1 ASHA IS ADDED AS Teaching, TOTAL BASIC 1501"});
    EXPECT_EQ(tableRows(env.db(), "EMPMAST", {"EMP_CODE", "EMP_NAME", "emp_type", "BASIC", "DA_amt", "TOTAL", "pfr",
                                              "fpf", "ACCOUNT_NUMBER"}),
              (QList<QStringList>{{"1", "ASHA", "Teaching", "1001", "500", "1501", "1", "8.33", " "}}));
    EXPECT_EQ(f->TXTEMP_CODE->text(), "2");

    // Leaving the code box shows the employee of that code.
    type(f->TXTEMP_CODE, "1");
    press(f->Command2);
    EXPECT_EQ(env.msgs.last(), "DATA IS UPDATED: EMPLOYEE 1 ASHA AS Teaching, TOTAL BASIC 1501");
    type(f->TXTEMP_CODE, "9");
    type(f->TXTEMP_NAME, "NOBODY");
    press(f->Command2);
    EXPECT_EQ(env.msgs.last(), "error:EMPLOYEE CODE 9 IS NOT IN THE MASTER");
    press(f->Command3);
    EXPECT_EQ(env.msgs.last(), "ERROR:EMPLOYEE CODE 9 IS NOT IN THE MASTER");
    EXPECT_EQ(figures("EMPMAST", "EMP_NAME"), QStringList{"ASHA"});
}

// A figure box refuses at Enter what it cannot hold, naming itself and the text, and
// keeps the keyboard; a figure it holds goes on to the next box.
TEST_F(SalaryScreens, AnEmployeeFigureIsRefusedAtTheBoxOrTakenAsTyped)
{
    auto* f = open<FRMEM>();
    type(f->TXTEMP_NAME, "ASHA");
    const struct
    {
        const char* typed;
        const char* message;
    } cases[] = {{"12x", "BASIC \"12x\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD"},
                 {"-5", "BASIC CANNOT BE BELOW 0: \"-5\" WAS NOT TAKEN"},
                 {"0.125", "BASIC \"0.125\" GOES BEYOND THE PAISA: TYPE AT MOST TWO DECIMALS"},
                 // The basic is held in whole rupees: its paise are refused, never dropped.
                 {"12,000.50", "BASIC \"12,000.50\" HAS PAISE: IT IS HELD IN WHOLE RUPEES"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        env.msgs.clear();
        type(f->TXTBASIC, QLatin1String(c.typed));
        pressEnter(f->TXTBASIC);
        EXPECT_EQ(env.msgs.texts(), QStringList{QLatin1String(c.message)});
        EXPECT_EQ(QApplication::focusWidget(), f->TXTBASIC);
        EXPECT_EQ(f->TXTBASIC->text(), QLatin1String(c.typed));
    }
    env.msgs.clear();
    type(f->TXTBASIC, "1,250");
    pressEnter(f->TXTBASIC);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
    EXPECT_NE(QApplication::focusWidget(), f->TXTBASIC);
    EXPECT_EQ(env.count("EMPMAST"), 0);
    // So is its half, and ADD NEW refuses what Enter refuses: the total stays the whole
    // parts it showed.
    EXPECT_EQ(f->TXTFPB->text(), "625");
    EXPECT_TRUE(typeIntoFocus("625.50\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"50% OF BASIC \"625.50\" HAS PAISE: IT IS HELD IN WHOLE RUPEES"});
    EXPECT_EQ(QApplication::focusWidget(), f->TXTFPB);
    EXPECT_EQ(f->TXTTOTAL->text(), "1875");
    env.msgs.clear();
    press(f->CMDADD);
    EXPECT_EQ(env.msgs.texts(), QStringList{"50% OF BASIC \"625.50\" HAS PAISE: IT IS HELD IN WHOLE RUPEES"});
    EXPECT_EQ(env.count("EMPMAST"), 0);
}

// TOTAL BASIC is worked out from both its parts: a half typed over to 0 leaves the
// basic alone as the total, and the month pays that total.
TEST_F(SalaryScreens, TheTotalBasicFollowsAHalfTypedOverAndTheMonthPaysIt)
{
    auto* f = open<FRMEM>();
    ASSERT_EQ(QApplication::focusWidget(), f->TXTEMP_CODE);
    ASSERT_TRUE(typeIntoFocus("\nPRIYA\n\n12000\n"));
    EXPECT_EQ(f->TXTFPB->text(), "6000");
    EXPECT_EQ(f->TXTTOTAL->text(), "18000");
    ASSERT_EQ(QApplication::focusWidget(), f->TXTFPB);
    ASSERT_TRUE(typeIntoFocus("0\n"));
    EXPECT_EQ(f->TXTTOTAL->text(), "12000");
    press(f->CMDADD);
    EXPECT_EQ(env.msgs.texts(), QStringList{"EMPLOYEE 1 PRIYA IS ADDED AS Teaching, TOTAL BASIC 12000"});
    EXPECT_EQ(tableRows(env.db(), "EMPMAST", {"BASIC", "DA_amt", "TOTAL"}), (QList<QStringList>{{"12000", "0", "12000"}}));

    saveMonth("2024", "March", 1);
    EXPECT_EQ(tableRows(env.db(), "pay", {"TOTAL", "grand_total", "net_amount"}),
              (QList<QStringList>{{"12000", "12000", "12000"}}));
}

// TOTAL BASIC takes no typing and Enter passes it by: it is the basic and its half.
// A total that is not is refused by the store, whatever the screen held; an odd basic's
// half is the whole rupee stored, so the parts add up.
TEST_F(SalaryScreens, AStoredTotalBasicIsAlwaysTheSumOfItsParts)
{
    auto* f = open<FRMEM>();
    type(f->TXTEMP_NAME, "ASHA");
    type(f->TXTBASIC, "1001");
    EXPECT_EQ(f->TXTFPB->text(), "500");
    EXPECT_EQ(f->TXTTOTAL->text(), "1501");
    QTest::mouseClick(f->TXTTOTAL, Qt::LeftButton);
    settle();
    EXPECT_NE(QApplication::focusWidget(), f->TXTTOTAL);
    EXPECT_TRUE(f->TXTTOTAL->isReadOnly());
    ASSERT_TRUE(enterOnTo(f->TXTFPB));
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(QApplication::focusWidget(), f->TXTCLA);

    payroll::EmployeeEntry wrong;
    wrong.codeText = "1";
    wrong.name = "ASHA";
    wrong.type = "Teaching";
    wrong.numbers = payroll::typedPayFigures({{"BASIC", "1001"}, {"DA_amt", "500"}, {"TOTAL", "2000"}});
    db::Tx tx(env.db());
    EXPECT_EQ(payroll::addEmployee(tx, wrong).error(),
              "TOTAL BASIC 2000 IS NOT BASIC 1001 + 50% OF BASIC 500 (1501): NOTHING WAS SAVED");
    tx.rollback();
    press(f->CMDADD);
    EXPECT_EQ(tableRows(env.db(), "EMPMAST", {"BASIC", "DA_amt", "TOTAL"}), (QList<QStringList>{{"1001", "500", "1501"}}));
}

// Every new employee starts as staff, and the type is chosen by keys on the Enter
// chain: a contract worker's type is never carried to the next record.
TEST_F(SalaryScreens, ANewEmployeeStartsAsStaffAndTheTypeIsOnTheEnterChain)
{
    auto* f = open<FRMEM>();
    ASSERT_TRUE(typeIntoFocus("\nRAMU\n"));
    ASSERT_EQ(QApplication::focusWidget(), f->Option1);
    QTest::keyClick(f->Option1, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), f->Option3);
    EXPECT_TRUE(f->Option3->isChecked());
    ASSERT_TRUE(typeIntoFocus("\n9000\n"));
    EXPECT_EQ(f->TXTTOTAL->text(), "13500");
    press(f->CMDADD);
    EXPECT_TRUE(f->Option1->isChecked());
    ASSERT_TRUE(typeIntoFocus("\nPRIYA SINGH\n\n9000\n"));
    press(f->CMDADD);
    EXPECT_EQ(tableRows(env.db(), "EMPMAST", {"EMP_NAME", "emp_type"}),
              (QList<QStringList>{{"RAMU", "Temp/Casual"}, {"PRIYA SINGH", "Teaching"}}));
}

// Tab and a click away refuse the text Enter refuses, and the keyboard stays; Esc and
// EXIT ask before typed work goes, No kept by Enter.
TEST_F(SalaryScreens, AnEmployeeBoxLeftByTabRefusesAndEscAsksBeforeDroppingTheWork)
{
    auto* f = open<FRMEM>();
    type(f->TXTEMP_NAME, "ASHA");
    type(f->TXTBASIC, "abc");
    QTest::keyClick(f->TXTBASIC, Qt::Key_Tab);
    settle();
    EXPECT_EQ(env.msgs.texts(), QStringList{"BASIC \"abc\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD"});
    EXPECT_EQ(QApplication::focusWidget(), f->TXTBASIC);
    press(f->CMDADD);
    EXPECT_EQ(env.msgs.shown.size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), f->TXTBASIC);
    EXPECT_EQ(env.count("EMPMAST"), 0);

    env.msgs.clear();
    env.answer(MessageBox::No);
    pressEsc(f->TXTBASIC);
    ASSERT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    EXPECT_EQ(env.msgs.shown.back().enterAnswers, MessageBox::No);
    EXPECT_TRUE(forms().isLoaded("FRMEM"));
    env.answer(MessageBox::Yes);
    press(f->Command4);
    EXPECT_FALSE(forms().isLoaded("FRMEM"));

    // Nothing typed: Esc leaves at once.
    f = open<FRMEM>();
    env.msgs.clear();
    pressEsc(QApplication::focusWidget());
    EXPECT_FALSE(forms().isLoaded("FRMEM"));
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST_F(SalaryScreens, AnEmployeeThatCannotBeReadIsNeverSavedOver)
{
    auto* f = open<FRMEM>();
    addEmployee(f, "ASHA");
    const QStringList columns{"EMP_CODE", "EMP_NAME", "BASIC", "TOTAL", "hra"};
    const auto stored = tableRows(env.db(), "EMPMAST", columns);
    env.exec("ALTER TABLE EMPMAST RENAME TO AWAY");
    env.msgs.clear();
    type(f->TXTEMP_CODE, "1");
    type(f->TXTEMP_NAME, "ASHA K"); // leaving the code box reads the employee
    env.exec("ALTER TABLE AWAY RENAME TO EMPMAST");
    ASSERT_EQ(env.msgs.shown.size(), 1u);
    EXPECT_TRUE(env.msgs.last().startsWith("THE EMPLOYEE COULD NOT BE READ: ")) << env.msgs.last().toStdString();
    for (QPushButton* save : {f->Command2, f->CMDADD}) {
        press(save);
        EXPECT_EQ(env.msgs.last(), "NOTHING WAS SAVED: THE EMPLOYEE COULD NOT BE READ");
    }
    EXPECT_EQ(tableRows(env.db(), "EMPMAST", columns), stored);

    // Read again, the stored employee shows and saves.
    env.msgs.clear();
    type(f->TXTEMP_CODE, "1");
    type(f->TXTBASIC, "10000");
    EXPECT_EQ(f->TXTEMP_NAME->text(), "ASHA");
    press(f->Command2);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DATA IS UPDATED: EMPLOYEE 1 ASHA AS Teaching, TOTAL BASIC 15000"});
    EXPECT_EQ(tableRows(env.db(), "EMPMAST", columns), stored);
}

TEST_F(SalaryScreens, AMonthGoesFromTheMasterToTheThreeReturns)
{
    auto* m = open<FRMEM>();
    addEmployee(m, "ONE");
    addEmployee(m, "TWO");
    ASSERT_EQ(env.count("EMPMAST"), 2);

    FRMMSL* s = saveMarch();
    EXPECT_EQ(env.msgs.last(), "Salary is Saved Successfuly");
    EXPECT_EQ(tableRows(env.db(), "pay", {"EMP_CODE", "syear", "smonth", "nm", "hra_amt", "grand_total", "net_amount"}),
              (QList<QStringList>{{"1", "2024", "March", "3", "1500", "16500", "15500"},
                                  {"2", "2024", "March", "3", "1500", "16500", "15500"}}));
    press(s->Command2);
    ASSERT_TRUE(s->shownReport());
    EXPECT_EQ(s->shownReport()->layout().name, "PAYLRPT");

    auto* pf = open<frmpf>();
    yearAndMonth(pf->txtyr, "2024", "March");
    EXPECT_EQ(pf->PfRows.rowCount(), 2);
    EXPECT_TRUE(pf->DataGrid1->isVisible());
    EXPECT_EQ(rawHeadings(pf->DataGrid1), QStringList());
    EXPECT_EQ(rawHeadings(pf->DataGrid2), (QStringList{"Grand  ", " total of "}));
    // The employers' 12 % of 15000 twice less the members' pension (1250 twice), and
    // the members' 12 % of 15000 twice.
    EXPECT_EQ(pf->findChild<QLineEdit*>("txtac1")->text(), "4,700.00");
    press(pf->Command2);
    ASSERT_TRUE(pf->shownReport());
    EXPECT_EQ(pf->shownReport()->layout().name, "PFCHALLAN");
    EXPECT_EQ(pf->shownReport()->title(), "PF CHALLAN");

    auto* esi = open<frm6>();
    choose(esi->Option2);
    type(esi->TXTYR, "2023");
    pressEnter(esi->TXTYR);
    settle();
    EXPECT_EQ(tableRows(env.db(), "esi", {"emp_code", "tin", "total6", "total1"}),
              (QList<QStringList>{{"1", "1", "16500", "0"}, {"2", "2", "16500", "0"}}));
    EXPECT_EQ(esi->TXTTO->text(), "March 2024");
    // The return says that no wage ceiling leaves anyone out.
    press(esi->cmdpd);
    ASSERT_TRUE(esi->shownReport());
    EXPECT_EQ(esi->shownReport()->title(), "FORM 6 DETAILS");
    EXPECT_EQ(esi->shownReport()->pages().pages.back().textsOf("lblCeiling"),
              QStringList{"No ESI wage ceiling is applied: the contributions are worked out on the whole wages of every "
                          "insured employee"});

    auto* bonus = open<FRMBONUS>();
    type(bonus->TXTYR, "2023");
    pressEnter(bonus->TXTYR);
    settle();
    EXPECT_EQ(env.msgs.last(), "CLICK OK AND WAIT FOR INSTRUCTIONS (calculating BONUS) ");
    // March's basic and half of it, the month save's current basic.
    EXPECT_EQ(tableRows(env.db(), "BONUS", {"emp_code", "mar_net", "total_net"}),
              (QList<QStringList>{{"1", "15000", "15000"}, {"2", "15000", "15000"}}));
    EXPECT_TRUE(bonus->lbld->isVisible());
}

// Hand figures at the rates the returns print (member 12 %, pension 8.33 %, employer's
// EPF 3.67 %, ESI 0.75 % and 3.25 % of the gross, ESI to the paisa):
// basic 15000 + 7500 = 22500, HRA 10 % = 2250, gross 24750; basic 10000 + 5000 = 15000,
// gross 16500.
TEST_F(SalaryScreens, ASavedMonthCarriesThePfAndEsiSharesTheReturnsPrint)
{
    auto* m = open<FRMEM>();
    addEmployee(m, "ONE", "15000", "2002");
    addEmployee(m, "TWO", "10000", "1001");
    FRMMSL* s = saveMarch();
    EXPECT_EQ(env.msgs.last(), "Salary is Saved Successfuly");
    // The payslip pays the gross less the typed deductions (GPF 1000) and says that the
    // shares worked out are not deducted on it.
    choose(s->Option2);
    press(s->Command2);
    ASSERT_TRUE(s->shownReport());
    EXPECT_EQ(s->shownReport()->layout().name, "PAYSLIPRPT");
    QStringList notes, nets;
    for (const report::Page& p : s->shownReport()->pages().pages) {
        notes += p.textsOf("txtshares");
        nets += p.textsOf("txtnet_amount");
    }
    EXPECT_EQ(notes, (QStringList{"PF 2,700.00 and ESI 185.63 worked out, not deducted on this sheet",
                                  "PF 1,800.00 and ESI 123.75 worked out, not deducted on this sheet"}));
    EXPECT_EQ(nets, (QStringList{"23,750.00", "15,500.00"}));
    EXPECT_EQ(pagecheck::cutOnPages(s->shownReport()->pages()), QStringList());
    EXPECT_EQ(tableRows(env.db(), "pay",
                        {"EMP_CODE", "TOTAL", "grand_total", "epf_employe", "fpf_amt", "epf_amt", "epf_employer",
                         "ESI_EMPLOYEE_SHARE", "ESI_EMPLOYER_SHARE", "esi_contri", "current_basic"}),
              (QList<QStringList>{
                  {"1", "22500", "24750", "2700", "1874", "826", "2700", "185.63", "804.38", "990.01", "22500"},
                  {"2", "15000", "16500", "1800", "1250", "550", "1800", "123.75", "536.25", "660", "15000"}}));

    auto* pf = open<frmpf>();
    yearAndMonth(pf->txtyr, "2024", "March");
    // Employer's EPF 3.67 % of 37500 = 1376; the members' 4500; the pension 1874 + 1250.
    EXPECT_EQ(pf->findChild<QLineEdit*>("txtac1")->text(), "5,876.00");
    EXPECT_EQ(pf->findChild<QLineEdit*>("Txtac10")->text(), "3,124.00");
    // The worked-out captions ("Employees Contribution  Rs.  4500") show whole beside their boxes.
    EXPECT_EQ(cutTexts(pf) + coveredTexts(pf), QStringList());
    // The printed statement is the screen's: its pension, A/C 1 and grand total are the
    // screen's and the challan's, its captions give the rates in use.
    const QString grand = pf->findChild<QLineEdit*>("txtgd")->text();
    EXPECT_EQ(numtext::number(grand), pf->PfChallan.value(0, "total_totalpf").toDouble());
    EXPECT_EQ(pf->PfChallan.value(0, "emplr_ac10").toString(), "3124");
    press(pf->Command1);
    ASSERT_TRUE(pf->shownReport());
    EXPECT_EQ(pf->shownReport()->layout().name, "pfrpt");
    QStringList printed;
    for (const char* control : {"Sum91", "Sum72", "Sum76", "Label27", "Label33", "Label59"})
        for (const report::Page& p : pf->shownReport()->pages().pages)
            printed += p.textsOf(QLatin1String(control));
    // 5876 + 3124, the administrative charges 187.50 and 3.75, and the insurance of the
    // month's 37500 at 0.5 %: 187.50 (the members' 112.50 and 75 share it out), each to
    // the paisa owed, never rounded below it: the total is the sum of the figures.
    EXPECT_EQ(grand, "9,378.75");
    EXPECT_EQ(printed, (QStringList{"9,378.75", "5,876.00", "3,124.00",
                                    "Employers EPF 3.67 %", "Contribution penf 8.33 %",
                                    "Administrative Charges ( 0.5 %)  of (Basic+DA) = "}));

    auto* esi = open<frm6>();
    choose(esi->Option2);
    type(esi->TXTYR, "2023");
    pressEnter(esi->TXTYR);
    settle();
    // In the order of the ESI numbers, each with its own, not the bank account; the
    // shares are the ones the month's save stored.
    EXPECT_EQ(tableRows(env.db(), "esi", {"emp_code", "insurance_number", "total6", "monthye6", "monthyr6"}),
              (QList<QStringList>{{"2", "1001", "16500", "123.75", "536.25"}, {"1", "2002", "24750", "185.63", "804.38"}}));

    auto* bonus = open<FRMBONUS>();
    type(bonus->TXTYR, "2023");
    pressEnter(bonus->TXTYR);
    settle();
    // 8.33 % of 22500 is 1874.25; of 15000 1249.5, the half to the even rupee.
    EXPECT_EQ(tableRows(env.db(), "BONUS", {"emp_code", "total_net", "bonus_amt"}),
              (QList<QStringList>{{"1", "22500", "1874"}, {"2", "15000", "1250"}}));
    EXPECT_EQ(bonus->lbld->text(), "Calculation is completed Ready to Print");
    EXPECT_EQ(cutTexts(bonus) + coveredTexts(bonus), QStringList());
}

// The text printed on the line of a caption (its words as a reader reads them, blanks
// aside), the nearest to its right; empty when the line holds none.
QString besideCaption(const report::Page& page, const QString& caption)
{
    const report::PageItem* label = nullptr;
    for (const report::PageItem& i : page.items)
        if (i.kind == report::PageItem::Text && i.text.simplified() == caption.simplified())
            label = &i;
    if (!label)
        return QStringLiteral("<no caption %1>").arg(caption);
    const report::PageItem* nearest = nullptr;
    for (const report::PageItem& i : page.items) {
        const int middle = i.rect.center().y();
        if (&i == label || i.kind != report::PageItem::Text || i.text.trimmed().isEmpty() ||
            middle < label->rect.top() || middle > label->rect.bottom() || i.rect.left() < label->rect.right() - 1)
            continue;
        if (!nearest || i.rect.left() < nearest->rect.left())
            nearest = &i;
    }
    return nearest ? nearest->text.trimmed() : QString();
}

// A figure of the screen as the prints group it: "4500" and "4,500.00" are "4,500".
QString grouped(const QString& screenFigure)
{
    const double v = numtext::number(screenFigure.section(' ', -1, -1)).value_or(-1);
    return QLocale(QLocale::English).toString(qlonglong(std::llround(v)));
}

// Every payroll print names the company of the payroll's company file, and each figure
// of the PF statement stands under its own caption, equal to the screen's: A/C No. 1
// and its two shares apart (the employers' 1,376 and the employees' 4,500), the pension,
// the grand total; the challan says the grand total in words.
TEST_F(SalaryScreens, EveryPayrollPrintNamesTheCompanyAndPrintsEachFigureUnderItsCaption)
{
    db::exec(db::empl(), "UPDATE company SET comp_name = 'CITY HOSPITAL'");
    auto* m = open<FRMEM>();
    addEmployee(m, "ONE", "15000", "2002");
    addEmployee(m, "TWO", "10000", "1001");
    FRMMSL* s = saveMarch();
    ASSERT_EQ(env.msgs.last(), "Salary is Saved Successfuly");
    QStringList heads;
    for (QRadioButton* sheet : {s->Option1, s->Option2}) {
        choose(sheet);
        press(s->Command2);
        ASSERT_TRUE(s->shownReport());
        const report::Page first = s->shownReport()->pages().pages.front();
        heads += first.textsOf(sheet == s->Option1 ? "LBLHD1" : "LBLINST");
    }

    auto* pf = open<frmpf>();
    yearAndMonth(pf->txtyr, "2024", "March");
    const auto box = [pf](const char* name) { return pf->findChild<QLineEdit*>(name)->text(); };
    const auto label = [pf](const char* name) { return pf->findChild<QLabel*>(name)->text(); };
    ASSERT_EQ(grouped(label("Lbec")), "1,376");
    ASSERT_EQ(grouped(label("Lbes")), "4,500");
    // The shares beside their captions in the one money form, as the boxes show theirs.
    EXPECT_TRUE(label("Lbec").endsWith("Rs.  1,376.00")) << label("Lbec").toStdString();
    EXPECT_TRUE(label("Lbes").endsWith("Rs.  4,500.00")) << label("Lbes").toStdString();
    for (bool withEsi : {false, true}) {
        SCOPED_TRACE(withEsi ? "PFRPTES" : "pfrpt");
        if (withEsi)
            choose(pf->Checkesi);
        press(pf->Command1);
        ASSERT_TRUE(pf->shownReport());
        const report::Page last = pf->shownReport()->pages().pages.back();
        // The print shows each figure as the screen shows it, in the one money form.
        const auto amount = [](const QString& caption) { return caption.section(QLatin1Char(' '), -1); };
        EXPECT_EQ(besideCaption(last, "A/C No. 1"), box("txtac1"));
        EXPECT_EQ(besideCaption(last, "Employers Contribution Rs."), amount(label("Lbec")));
        EXPECT_EQ(besideCaption(last, "Employees Subscription Rs."), amount(label("Lbes")));
        EXPECT_EQ(besideCaption(last, "Penf(8.33 %)"), box("Txtac10"));
        EXPECT_EQ(besideCaption(last, "Insurance(0.5 %) of (Basic+DA)"), box("txtins"));
        EXPECT_EQ(besideCaption(last, withEsi ? "PF Total" : "Grand Total"), box("txtgd"));
        EXPECT_EQ(pagecheck::cutOnPages(pf->shownReport()->pages()), QStringList());
        for (const report::Page& p : pf->shownReport()->pages().pages)
            heads += p.textsOf("LBLHD1");
    }
    press(pf->Command2);
    ASSERT_TRUE(pf->shownReport());
    const report::Page challan = pf->shownReport()->pages().pages.front();
    EXPECT_EQ(box("txtgd"), "9,378.75");
    EXPECT_EQ(besideCaption(challan, "Amount in words"),
              "Rupees Nine Thousand Three Hundred Seventy Eight and Seventy Five Paise only");
    EXPECT_EQ(besideCaption(challan, "Name of Establishment"), "CITY HOSPITAL");
    EXPECT_EQ(besideCaption(challan, "Employer's Share of Cont."), "1,376.00");
    EXPECT_EQ(besideCaption(challan, "Employees Share of Cont."), "4,500.00");
    EXPECT_EQ(pagecheck::cutOnPages(pf->shownReport()->pages()), QStringList());

    // An employee who is no ESI member is left out of the bonus statement, which says so.
    auto* later = open<FRMEM>();
    type(later->TXTEMP_NAME, "THREE");
    type(later->TXTBASIC, "9000");
    ASSERT_TRUE(later->CHKESI->isChecked());
    choose(later->CHKESI);
    press(later->CMDADD);
    auto* bonus = open<FRMBONUS>();
    type(bonus->TXTYR, "2023");
    pressEnter(bonus->TXTYR);
    settle();
    press(bonus->Command1);
    ASSERT_TRUE(bonus->shownReport());
    heads += bonus->shownReport()->pages().pages.front().textsOf("lbl1");
    EXPECT_EQ(bonus->shownReport()->pages().pages.back().textsOf("lblLeftOut"),
              QStringList{"Left out, not a member of both PF and ESI: 3 THREE (not an ESI member)"});
    EXPECT_EQ(pagecheck::cutOnPages(bonus->shownReport()->pages()), QStringList());
    EXPECT_EQ(heads, QStringList(heads.size(), "CITY HOSPITAL"));
    EXPECT_EQ(heads.size(), 5);
}

// The ESI challan is FORM 6's month: a PF member who is no ESI member (ANITA) is in
// the PF statement and the PF challan, but neither his count, his wages nor an
// employer's share of them is on the ESI challan, whose figures are the ones FORM 6
// files for March. The PF statement prints under "Wages for cont. to penf" the PF wages
// each pension is worked out on.
TEST_F(SalaryScreens, TheEsiChallanIsForm6sMonthAndLeavesANonMemberOut)
{
    auto* m = open<FRMEM>();
    addEmployee(m, "ONE", "15000", "2002");
    addEmployee(m, "TWO", "10000", "1001");
    type(m->TXTEMP_NAME, "ANITA");
    type(m->TXTBASIC, "25000");
    type(m->TXTHRA, "10");
    ASSERT_TRUE(m->CHKESI->isChecked());
    choose(m->CHKESI);
    press(m->CMDADD);
    ASSERT_EQ(tableRows(env.db(), "EMPMAST", {"EMP_NAME", "esr"}),
              (QList<QStringList>{{"ONE", "1"}, {"TWO", "1"}, {"ANITA", "0"}}));
    saveMonth("2024", "March", 3);
    ASSERT_EQ(env.msgs.last(), "Salary is Saved Successfuly");

    auto* pf = open<frmpf>();
    yearAndMonth(pf->txtyr, "2024", "March");
    ASSERT_EQ(pf->PfRows.rowCount(), 3);
    press(pf->Command1);
    ASSERT_TRUE(pf->shownReport());
    QStringList pensionWages;
    for (const report::Page& p : pf->shownReport()->pages().pages)
        pensionWages += p.textsOf("Field16") + p.textsOf("Sum95");
    EXPECT_EQ(pensionWages, (QStringList{"22,500.00", "15,000.00", "37,500.00", "75,000.00"}));
    press(pf->Command2);
    ASSERT_TRUE(pf->shownReport());
    EXPECT_EQ(besideCaption(pf->shownReport()->pages().pages.front(), "Total no. of Subscriber"), "3");

    press(pf->Command3);
    ASSERT_TRUE(pf->shownReport());
    ASSERT_EQ(pf->shownReport()->title(), "ESI CHALLAN");
    const report::Page challan = pf->shownReport()->pages().pages.front();
    // Gross 24750 and 16500; ESI 0.75 % and 3.25 % of each, to the paisa, and the total
    // their sum.
    const QStringList printed{besideCaption(challan, "No of Employees"), besideCaption(challan, "Total Wages"),
                              besideCaption(challan, "Employees Contribution"),
                              besideCaption(challan, "Employer's  Contribution"), besideCaption(challan, "Total")};
    EXPECT_EQ(printed, (QStringList{"2", "41,250.00", "309.38", "1,340.63", "1,650.01"}));
    // Both copies name the month and the year of the contribution.
    EXPECT_EQ(challan.textsOf("FieldPeriod1") + challan.textsOf("FieldPeriod2"),
              (QStringList{"March 2024", "March 2024"}));
    EXPECT_EQ(pagecheck::cutOnPages(pf->shownReport()->pages()), QStringList());

    auto* esi = open<frm6>();
    choose(esi->Option2);
    type(esi->TXTYR, "2023");
    pressEnter(esi->TXTYR);
    settle();
    press(esi->CMdpf);
    ASSERT_TRUE(esi->shownReport());
    QStringList form6;
    for (const char* control : {"Field487", "Field489", "Field514"})
        for (const report::Page& p : esi->shownReport()->pages().pages)
            form6 += p.textsOf(QLatin1String(control));
    EXPECT_EQ(form6, printed.mid(2));
}

// A month of ESI members none of whom is a PF member (the employees of an older master,
// kept outside the PF): choosing it says so, the PF grids stay hidden and no PF box or
// caption shows a figure; its ESI challan prints the two members, FORM 6's figures, and
// the PF prints say there is nothing. A month with neither still finds no data.
TEST_F(SalaryScreens, AMonthOfEsiMembersAloneHasItsEsiChallanAndNoPfPrint)
{
    auto* m = open<FRMEM>();
    addEmployee(m, "ONE", "15000", "2002");
    addEmployee(m, "TWO", "10000", "1001");
    env.exec("UPDATE EMPMAST SET pfr = 0");
    saveMonth("2024", "March", 2);
    ASSERT_EQ(env.msgs.last(), "Salary is Saved Successfuly");

    auto* pf = open<frmpf>();
    env.msgs.clear();
    yearAndMonth(pf->txtyr, "2024", "March");
    EXPECT_EQ(env.msgs.texts(), QStringList{"No PF member worked this month: only its ESI CHALLAN has figures"});
    EXPECT_EQ(pf->PfRows.rowCount(), 0);
    EXPECT_FALSE(pf->DataGrid1->isVisible());
    EXPECT_FALSE(pf->DataGrid2->isVisible());
    QStringList shown;
    for (const QLineEdit* box : pf->findChildren<QLineEdit*>())
        if (!box->objectName().isEmpty() && box != pf->txtyr && box != pf->txtstatu && !box->text().isEmpty())
            shown << box->objectName() + "=" + box->text();
    for (const QLabel* label : pf->findChildren<QLabel*>())
        if (label->objectName().size() > 0 && !label->text().isEmpty())
            shown << label->objectName() + "=" + label->text();
    EXPECT_EQ(shown, QStringList());

    press(pf->Command3);
    ASSERT_TRUE(pf->shownReport());
    ASSERT_EQ(pf->shownReport()->title(), "ESI CHALLAN");
    const report::Page challan = pf->shownReport()->pages().pages.front();
    EXPECT_EQ((QStringList{besideCaption(challan, "No of Employees"), besideCaption(challan, "Total Wages"),
                           besideCaption(challan, "Employees Contribution"),
                           besideCaption(challan, "Employer's  Contribution"), besideCaption(challan, "Total")}),
              (QStringList{"2", "41,250.00", "309.38", "1,340.63", "1,650.01"}));

    for (QPushButton* b : {pf->Command1, pf->Command2, pf->Command4}) {
        SCOPED_TRACE(b->text().toStdString());
        env.msgs.clear();
        press(b);
        EXPECT_EQ(env.msgs.texts(), QStringList{"NO DATA FOUN"});
        EXPECT_EQ(pf->shownReport()->title(), "ESI CHALLAN") << "no print of its own";
    }

    env.msgs.clear();
    yearAndMonth(pf->txtyr, "2024", "April");
    EXPECT_EQ(env.msgs.texts(), QStringList{"No data found for this month "});
}

// FORM 6's front page over November and December of three employees: each month's
// challan is the two shares the saves stored (0.75 % and 3.25 % of the gross, to the
// paisa), the employers' share is theirs, not a fixed rate of the wages, and the total
// is the challans' sum, which is the two shares' sum: the page adds up. Gross 24750, 16500 and 19800: the employees' 185.63 + 123.75 +
// 148.50 and the employers' 804.38 + 536.25 + 643.50 a month.
TEST_F(SalaryScreens, Form6FrontPageAddsUpToItsChallans)
{
    auto* m = open<FRMEM>();
    addEmployee(m, "ONE", "15000", "2002");
    addEmployee(m, "TWO", "10000", "1001");
    addEmployee(m, "THREE", "12000", "3003");
    for (const char* month : {"November", "December"}) {
        saveMonth("2023", month, 3);
        EXPECT_EQ(env.msgs.last(), "Salary is Saved Successfuly") << month;
    }
    // By keys from the first box: Enter down the return and its six challan dates to the
    // half year beside them, Down to October to March, Enter takes it and goes on to the
    // year.
    auto* esi = open<frm6>();
    ASSERT_EQ(QApplication::focusWidget(), esi->TXT_EN);
    ASSERT_TRUE(typeIntoFocus(QString(11, QLatin1Char('\n'))));
    ASSERT_EQ(QApplication::focusWidget(), esi->Option1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), esi->Option2);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_TRUE(esi->Option2->isChecked());
    ASSERT_EQ(QApplication::focusWidget(), esi->TXTYR);
    ASSERT_TRUE(typeIntoFocus("2023\n"));
    settle();
    EXPECT_EQ(esi->TXTFR->text(), "October 2023");
    ASSERT_EQ(esi->EsiFront.rowCount(), 1);
    const auto figure = [esi](const char* field) { return esi->EsiFront.value(0, QLatin1String(field)).toDouble(); };
    EXPECT_EQ(figure("employee_share"), 915.76);
    EXPECT_EQ(figure("employer_share"), 3968.26);
    EXPECT_EQ(figure("Amount1"), 0);
    EXPECT_EQ(figure("Amount2"), 2442.01); // 457.88 + 1984.13
    EXPECT_EQ(figure("Amount3"), 2442.01);
    EXPECT_EQ(figure("TCONTRI"), 4884.02); // 915.76 + 3968.26
    EXPECT_EQ(figure("DTCONTRI"), 4884.02);

    press(esi->CMdpf);
    ASSERT_TRUE(esi->shownReport());
    EXPECT_EQ(esi->shownReport()->title(), "FORM 6"); // the preview's title
    // The page prints the same figures: the total, the employees', the employers' and
    // the challans' total.
    QStringList printed;
    for (const char* control : {"Field485", "Field487", "Field489", "Field516"})
        for (const report::Page& p : esi->shownReport()->pages().pages)
            printed += p.textsOf(QLatin1String(control));
    EXPECT_EQ(printed, (QStringList{"4,884.02", "915.76", "3,968.26", "4,884.02"}));
    // The period runs from October of the year into March of the next.
    const report::Page front = esi->shownReport()->pages().pages.front();
    EXPECT_EQ(front.textsOf("Field481") + front.textsOf("Field483"), (QStringList{"October 2023", "March 2024"}));
    EXPECT_EQ(pagecheck::cutOnPages(esi->shownReport()->pages()), QStringList());
}

// The salary entry's grids and EMPLOYEE MASTER UPDATE show every heading and figure
// whole, the update grid headed in the clerk's words (the master's own captions).
TEST_F(SalaryScreens, PayrollGridsShowTheirHeadingsAndFiguresWhole)
{
    auto* m = open<FRMEM>();
    addEmployee(m, "ONE", "15000", "2002");
    addEmployee(m, "TWO WITH A LONGER NAME", "1500000", "1001");
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2024", "March");
    ASSERT_EQ(s->WorkRows.rowCount(), 2);
    EXPECT_EQ(cutInGrids(s->DataGrid1, s->DataGrid2), QStringList());
    EXPECT_EQ(s->windowTitle(), "SALARY ENTRY");
    EXPECT_EQ(rawHeadings(s->DataGrid1), QStringList());
    EXPECT_EQ(rawHeadings(s->DataGrid2), QStringList());
    EXPECT_EQ(s->DataGrid1->model()->headerData(s->DataGrid1->columnOf("work_day"), Qt::Horizontal).toString(),
              "WORK DAYS");
    EXPECT_EQ(open<frm6>()->windowTitle(), "FORM 6");

    auto* u = open<frmempmu>();
    ASSERT_EQ(u->EmpGridRows.rowCount(), 2);
    QStringList heads;
    for (int c = 0; c < u->DataGrid1->model()->columnCount(); ++c)
        heads << u->DataGrid1->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(heads, (QStringList{"CODE", "NAME", "PF A/C", "DESIGNATION", "EMPLOYEE TYPE", "BASIC", "DATE OF BIRTH",
                                  "DATE OF JOINING", "SEX", "FATHER'S / HUSBAND'S NAME", "ADDRESS", "QUALIFICATION",
                                  "SCHEME", "BANK A/C", "ESI NO."}));
    EXPECT_EQ(cutInGrid(u->DataGrid1), QStringList());

    // The PF statement of the saved month: its grids whole, its totals row in sight and
    // its boxes inside the window.
    open<FRMMSL>();
    press(s->Command1);
    ASSERT_EQ(env.msgs.last(), "Salary is Saved Successfuly");
    auto* pf = open<frmpf>();
    yearAndMonth(pf->txtyr, "2024", "March");
    ASSERT_EQ(pf->PfRows.rowCount(), 2);
    EXPECT_EQ(cutInGrids(pf->DataGrid1, pf->DataGrid2), QStringList());
    for (const QLineEdit* box : pf->findChildren<QLineEdit*>()) {
        if (box->isVisible()) {
            EXPECT_LE(box->geometry().right(), pf->width() - 2) << box->objectName().toStdString();
        }
    }
}

TEST_F(SalaryScreens, SaveKeepsTheYearItWasLoadedWith)
{
    auto* m = open<FRMEM>();
    addEmployee(m, "ONE");
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2024", "March");
    type(s->txtyr, "2025");
    press(s->Command1);
    EXPECT_EQ(env.msgs.last(), "Salary is Saved Successfuly");
    EXPECT_EQ(figures("pay", "syear"), QStringList{"2024"});
    // The stored month not taken up for editing leaves nothing to save.
    env.answer(MessageBox::No);
    yearAndMonth(s->txtyr, "2024", "March");
    EXPECT_EQ(env.msgs.last(), "Salary is alread exsist, want to EDIT ");
    EXPECT_EQ(s->WorkRows.rowCount(), 0);
    press(s->Command1);
    EXPECT_EQ(env.msgs.last(), "No Data Found ");
    EXPECT_EQ(env.count("pay"), 1);
}

// The year's text is what the month is saved under: a year that is no whole number is
// refused at the box, by Enter and by leaving it for SAVE, and no month is saved under it.
TEST_F(SalaryScreens, AYearThatIsNoWholeNumberIsRefusedAtTheBoxAndNothingIsSavedUnderIt)
{
    auto* m = open<FRMEM>();
    addEmployee(m, "ONE");
    auto* s = open<FRMMSL>();
    env.msgs.clear();
    type(s->txtyr, "2024x");
    pressEnter(s->txtyr);
    EXPECT_EQ(env.msgs.texts(), QStringList{"YEAR \"2024x\" IS NOT A NUMBER"});
    EXPECT_EQ(QApplication::focusWidget(), s->txtyr);
    env.msgs.clear();
    press(s->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"YEAR \"2024x\" IS NOT A NUMBER"});
    EXPECT_EQ(QApplication::focusWidget(), s->txtyr);
    EXPECT_EQ(env.count("pay"), 0);
    // The year typed right goes on to the month as before.
    yearAndMonth(s->txtyr, "2024", "March");
    EXPECT_EQ(s->WorkRows.rowCount(), 1);
}

// The totals row is worked out from the rows: a figure typed over it would be dropped,
// so it takes no typing and keeps the sums.
TEST_F(SalaryScreens, TheTotalsRowTakesNoTyping)
{
    auto* m = open<FRMEM>();
    addEmployee(m, "ONE");
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2024", "March");
    ASSERT_EQ(s->WorkTotals.rowCount(), 1);
    int basic = -1;
    for (int c = 0; c < s->WorkTotals.fieldCount() && basic < 0; ++c)
        if (s->WorkTotals.field(c).type.id() == QMetaType::Double && !s->DataGrid2->isColumnHidden(c))
            basic = c;
    ASSERT_GE(basic, 0);
    const QVariant sum = s->WorkTotals.value(0, basic);
    env.msgs.clear();
    activate(s);
    clickCellInSight(s->DataGrid2, 0, basic);
    QTest::keyClicks(s->DataGrid2, "5");
    pressEnter();
    settle();
    EXPECT_EQ(s->WorkTotals.value(0, basic), sum);
    EXPECT_EQ(env.msgs.texts(), QStringList());
}

TEST_F(SalaryScreens, ChoosingAMonthAsksBeforeDroppingConfirmedRows)
{
    auto* m = open<FRMEM>();
    addEmployee(m, "ONE");
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2024", "March");
    press(s->Command3);
    type(s->TXTWORK, "29");
    type(s->TXTEL, "2");
    press(s->Command8);
    EXPECT_EQ(s->WorkRows.value(0, "el").toInt(), 2);
    env.answer(MessageBox::No);
    yearAndMonth(s->txtyr, "2024", "April");
    EXPECT_TRUE(env.msgs.last().startsWith("The salaries on the screen are not saved"));
    EXPECT_EQ(s->WorkRows.value(0, "el").toInt(), 2);
    yearAndMonth(s->txtyr, "2024", "April");
    EXPECT_EQ(s->WorkRows.value(0, "days").toInt(), 30);
    EXPECT_EQ(s->WorkRows.value(0, "el").toInt(), 0);
}

// An employee who is not insured under ESI is marked so on the master, by Space on
// ESI MEMBER (Enter passes it as it stands): FORM 6 lists the members only.
TEST_F(SalaryScreens, TheMasterMarksWhoIsAnEsiMemberAndForm6ListsOnlyThem)
{
    auto* m = open<FRMEM>();
    addEmployee(m, "ONE", "10000", "1001");
    ASSERT_TRUE(enterOnTo(m->TXTEMP_NAME));
    ASSERT_TRUE(typeIntoFocus("ANITA\n\n40000\n"));
    ASSERT_TRUE(enterOnTo(m->CHKESI));
    QTest::keyClick(m->CHKESI, Qt::Key_Space);
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_EQ(QApplication::focusWidget(), m->CMDADD);
    EXPECT_FALSE(m->CHKESI->isChecked());
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(tableRows(env.db(), "EMPMAST", {"EMP_NAME", "esr"}), (QList<QStringList>{{"ONE", "1"}, {"ANITA", "0"}}));
    type(m->TXTEMP_CODE, "2");
    QTest::keyClick(m->TXTEMP_CODE, Qt::Key_Tab);
    settle();
    EXPECT_EQ(m->TXTEMP_NAME->text(), "ANITA");
    EXPECT_FALSE(m->CHKESI->isChecked());

    saveMarch();
    auto* esi = open<frm6>();
    choose(esi->Option2);
    type(esi->TXTYR, "2023");
    pressEnter(esi->TXTYR);
    settle();
    EXPECT_EQ(tableRows(env.db(), "esi", {"emp_code"}), (QList<QStringList>{{"1"}}));
}

// A typed month is never dropped without a question: EXIT, Esc and the window's close
// ask, No (Enter's answer) keeps the screen with the typed cell; a row box typed and
// not confirmed is typed work too. A month as loaded leaves at once.
TEST_F(SalaryScreens, ExitOnATypedMonthAsksAndNoKeepsTheCell)
{
    addEmployee(open<FRMEM>(), "SUNITA");
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2026", "November");
    typeCell(s, 0, "OTHERS", "500");
    ASSERT_EQ(s->WorkRows.value(0, "OTHERS").toDouble(), 500);

    const std::function<void()> ways[] = {[&] { press(s->CMDEXIT); },
                                          [&] { pressEsc(QApplication::focusWidget()); },
                                          [&] { closeWindow(s); }};
    for (const auto& leave : ways) {
        env.msgs.clear();
        env.answer(MessageBox::No);
        leave();
        ASSERT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
        EXPECT_EQ(env.msgs.shown.back().enterAnswers, MessageBox::No);
        ASSERT_TRUE(forms().isLoaded("FRMMSL"));
        EXPECT_EQ(s->WorkRows.value(0, "OTHERS").toDouble(), 500);
    }
    EXPECT_EQ(env.count("pay"), 0);

    // Saved, the month leaves without a word; a row box typed afterwards asks again.
    press(s->Command1);
    ASSERT_EQ(env.msgs.last(), "Salary is Saved Successfuly");
    press(s->Command3);
    type(s->TXTEL, "3");
    env.msgs.clear();
    env.answer(MessageBox::No);
    press(s->CMDEXIT);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    EXPECT_EQ(s->TXTEL->text(), "3");
    env.answer(MessageBox::Yes);
    press(s->CMDEXIT);
    EXPECT_FALSE(forms().isLoaded("FRMMSL"));

    s = open<FRMMSL>();
    env.msgs.clear();
    press(s->CMDEXIT);
    EXPECT_FALSE(forms().isLoaded("FRMMSL"));
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

// Work days and leave above the days of the month are refused wherever they are typed:
// a leave or work-days cell of the grid and the row boxes at ENTRY CONFIRMED; the row
// keeps what it held.
TEST_F(SalaryScreens, WorkDaysAndLeaveAboveTheMonthAreRefusedInTheGridTheBoxesAndTheStore)
{
    addEmployee(open<FRMEM>(), "SUNITA");
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2026", "December");
    ASSERT_EQ(s->WorkRows.value(0, "work_day").toInt(), 31);
    const struct
    {
        const char* field;
        const char* typed;
        double kept;
    } cells[] = {{"el", "32", 0}, {"med", "31.5", 0}, {"work_day", "32", 31}, {"days", "30", 31}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.field);
        env.msgs.clear();
        typeCell(s, 0, cell.field, cell.typed);
        EXPECT_EQ(env.msgs.texts(), QStringList{payroll::WorkDaysMessage});
        EXPECT_EQ(s->WorkRows.value(0, cell.field).toDouble(), cell.kept);
    }
    // Within the month leave is taken.
    typeCell(s, 0, "work_day", "29");
    typeCell(s, 0, "el", "2");
    EXPECT_EQ(s->WorkRows.value(0, "el").toDouble(), 2);
    EXPECT_EQ(s->WorkRows.value(0, "work_day").toDouble(), 29);

    press(s->Command3);
    type(s->TXTWORK, "31");
    env.msgs.clear();
    press(s->Command8);
    EXPECT_EQ(env.msgs.texts(), QStringList{payroll::WorkDaysMessage});
    EXPECT_EQ(QApplication::focusWidget(), s->TXTWORK);
    EXPECT_EQ(s->WorkRows.value(0, "work_day").toDouble(), 29);
}

// The absent days typed move the work days, so a month never holds more days than it
// has: work days typed back over the absence are refused in the grid. Leave typed over
// a full month's work days lowers them as far as the month needs, and leaves a
// joiner's fewer work days as they are. A new month proposes a joiner's work days from
// the joining date.
TEST_F(SalaryScreens, AbsenceAndLeaveMoveTheWorkDaysAndAJoinersMonthStartsOnHisJoiningDate)
{
    addEmployee(open<FRMEM>(), "SUNITA");
    addEmployee(open<FRMEM>(), "PRIYA");
    env.exec("UPDATE EMPMAST SET DT_JOIN = '2026-12-15' WHERE EMP_NAME = 'PRIYA'");
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2026", "December");
    ASSERT_EQ(s->WorkRows.rowCount(), 2);
    EXPECT_EQ(s->WorkRows.value(0, "work_day").toInt(), 31);
    EXPECT_EQ(s->WorkRows.value(1, "work_day").toInt(), 17); // the 15th to the 31st

    env.msgs.clear();
    typeCell(s, 0, "absent", "2");
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
    EXPECT_EQ(s->WorkRows.value(0, "absent").toDouble(), 2);
    EXPECT_EQ(s->WorkRows.value(0, "work_day").toDouble(), 29);
    typeCell(s, 0, "work_day", "31");
    EXPECT_EQ(env.msgs.texts(), QStringList{"SUNITA: WORK DAYS 31, LEAVE 0 AND ABSENT 2 ARE MORE THAN THE 31 DAYS OF "
                                            "THE MONTH: PLEASE CORRECT IT"});
    EXPECT_EQ(s->WorkRows.value(0, "work_day").toDouble(), 29);

    env.msgs.clear();
    typeCell(s, 0, "el", "2.5");
    typeCell(s, 1, "cl", "2");
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
    EXPECT_EQ(s->WorkRows.value(0, "work_day").toDouble(), 26.5);
    EXPECT_EQ(s->WorkRows.value(1, "work_day").toDouble(), 17);

    press(s->Command1);
    EXPECT_EQ(env.msgs.last(), "Salary is Saved Successfuly");
    EXPECT_EQ(tableRows(env.db(), "pay", {"EMP_NAME", "days", "absent", "work_day", "EL", "CL"}),
              (QList<QStringList>{{"SUNITA", "31", "2", "26.5", "2.5", "0"}, {"PRIYA", "31", "0", "17", "0", "2"}}));
}

// The salary row adds up across as the clerk ticks it: GROSS less TOTAL DEDUCTION and
// the ROUND OFF beside it is the NET AMOUNT, rounded to the rupee; the totals row too.
TEST_F(SalaryScreens, TheRowShowsWhatTheNetsRoundingAdded)
{
    addEmployee(open<FRMEM>(), "ONE");
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2024", "March");
    const auto shown = [s](const DataGrid* grid, const char* field) {
        return grid->model()->index(0, grid->columnOf(QLatin1String(field))).data().toString();
    };
    const struct
    {
        const char* others;
        const char* gross;
        const char* rounding;
        const char* net;
    } rows[] = {{"100.49", "16,600.49", "-0.49", "15,600.00"},
                {"100.50", "16,600.50", "-0.50", "15,600.00"},
                {"100.51", "16,600.51", "0.49", "15,601.00"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.others);
        typeCell(s, 0, "OTHERS", r.others);
        EXPECT_EQ(QStringList({shown(s->DataGrid1, "GROSS"), shown(s->DataGrid1, "TOTAL_DEDUCT"),
                               shown(s->DataGrid1, "NET_ROUND"), shown(s->DataGrid1, "NET_AMOUNT")}),
                  (QStringList{r.gross, "1,000.00", r.rounding, r.net}));
        EXPECT_EQ(shown(s->DataGrid2, "ROUND_TOTAL"), r.rounding);
    }
    EXPECT_EQ(s->DataGrid1->model()->headerData(s->DataGrid1->columnOf("NET_ROUND"), Qt::Horizontal).toString(),
              "ROUND OFF");
    // The rounding is the grid's own: it takes no typing and is not stored.
    EXPECT_FALSE(s->DataGrid1->model()->flags(s->DataGrid1->model()->index(0, s->DataGrid1->columnOf("NET_ROUND")))
                 & Qt::ItemIsEditable);
    press(s->Command1);
    EXPECT_EQ(env.msgs.last(), "Salary is Saved Successfuly");
    EXPECT_EQ(tableRows(env.db(), "pay", {"grand_total", "total_deduct", "net_amount"}),
              (QList<QStringList>{{"16600.51", "1000", "15601"}}));
}

// Every day-count box and cell of the salary entry reads a count of days, and refuses
// another text as none, naming the box: the grid's day columns and the row's boxes.
TEST_F(SalaryScreens, ADayCountThatIsNoNumberIsRefusedAsNoNumberOfDays)
{
    addEmployee(open<FRMEM>(), "ONE");
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2024", "March");
    const struct
    {
        const char* field;
        const char* typed;
        const char* refusal;
    } cells[] = {{"absent", "x", "ABSENT \"x\" IS NOT A NUMBER OF DAYS"},
                 {"work_day", "12x", "WORK DAYS \"12x\" IS NOT A NUMBER OF DAYS"},
                 {"el", "1.255", "EL \"1.255\" HAS MORE THAN TWO DECIMALS: TYPE AT MOST TWO DECIMALS"},
                 {"cl", "-1", "CL CANNOT BE BELOW 0: \"-1\" WAS NOT TAKEN"}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.field);
        env.msgs.clear();
        typeCell(s, 0, c.field, c.typed);
        EXPECT_EQ(env.msgs.texts(), QStringList{QLatin1String(c.refusal)});
    }
    EXPECT_EQ(s->WorkRows.value(0, "work_day").toDouble(), 31);
    // A half day is a number of days.
    env.msgs.clear();
    typeCell(s, 0, "absent", "0.5");
    EXPECT_EQ(env.msgs.texts(), QStringList());
    EXPECT_EQ(s->WorkRows.value(0, "work_day").toDouble(), 30.5);

    press(s->Command3);
    for (QLineEdit* box : {s->TXTWORK, s->TXTEL, s->TXTCL, s->TXTSPC, s->TXTMED}) {
        const QString caption = box->property(cellreader::WhatProperty).toString();
        SCOPED_TRACE(caption.toStdString());
        env.msgs.clear();
        type(box, "x");
        pressEnter(box);
        EXPECT_EQ(env.msgs.texts(), QStringList{caption + " \"x\" IS NOT A NUMBER OF DAYS"});
        EXPECT_EQ(QApplication::focusWidget(), box);
        type(box, "0");
    }
}

// The figures of a control on every page of a print.
QStringList printedTexts(const report::Designer& d, const char* control)
{
    QStringList out;
    for (const report::Page& p : d.pages().pages)
        out += p.textsOf(QLatin1String(control));
    return out;
}

// A printed figure in the one money form read back ("1,212.50"), empty as 0.
money::Paise printedPaise(const QString& text)
{
    return text.isEmpty() ? money::Paise() : money::Paise::fromRupees(*numtext::number(text));
}

// A December with a joiner (PRIYA joined on the 15th: 17 of 31 days), an OTHER
// ALLOWANCE and paise in a deduction (SUNITA). PRIYA's first ENTRY CONFIRMED proposes
// the basic of her days in the figures her row would show, and Yes pays it; the
// question is not asked again. Each row adds across on the screen and on the sheet
// (gross - total deduction + round off = net), and the payslip, the sheet, FORM 3A,
// FORM 6, the ESI challan and the bonus all tell PRIYA's one month. Hand figures:
// PRIYA 15,000 x 17 / 31 = 8,225.81, HRA 10 % 823, gross 9,048.81, GPF 1,000, net
// 8,048.81 to 8,049 (round off 0.19), ESI 0.75 % 67.87 and 3.25 % 294.09, PF 12 % 987;
// SUNITA 15,000 + HRA 1,500 + 1,212.50 = 17,712.50, deductions 1,000 + 225.81 =
// 1,225.81, net 16,486.69 to 16,487 (0.31), ESI 132.84 and 575.66.
TEST_F(SalaryScreens, AJoinersMonthPaysTheDaysWorkedAndEveryPrintTellsItsOneFigure)
{
    addEmployee(open<FRMEM>(), "SUNITA");
    addEmployee(open<FRMEM>(), "PRIYA");
    env.exec("UPDATE EMPMAST SET DT_JOIN = '2026-12-15' WHERE EMP_NAME = 'PRIYA'");
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2026", "December");
    press(s->Command3);
    type(s->TXTOTHERS, "1212.50");
    type(s->TXTOTHER, "225.81");
    env.msgs.clear();
    press(s->Command8);
    EXPECT_EQ(env.msgs.texts(), QStringList()) << "SUNITA works the whole month";
    press(s->Command4);
    ASSERT_EQ(s->TXTEMPNAME->text(), "PRIYA");
    const QString question = "PRIYA: WORK DAYS 17 OF THE MONTH'S 31. PAY THE 17 DAYS WORKED AND ON LEAVE: MONTH'S "
                             "BASIC 8,225.81 OF THE TOTAL BASIC 15,000.00, GROSS 9,048.81, NET AMOUNT 8,049.00? (NO "
                             "PAYS THE WHOLE BASIC: GROSS 16,500.00, NET AMOUNT 15,500.00)";
    env.answer(MessageBox::Yes);
    press(s->Command8);
    ASSERT_EQ(env.msgs.texts(), QStringList{question});
    EXPECT_EQ(env.msgs.shown.back().enterAnswers, MessageBox::Yes);
    env.msgs.clear();
    press(s->Command8);
    EXPECT_EQ(env.msgs.texts(), QStringList()) << "answered once";
    const auto shown = [s](int row, const char* field) {
        return s->DataGrid1->model()->index(row, s->DataGrid1->columnOf(QLatin1String(field))).data().toString();
    };
    for (const auto& [row, figures] :
         {std::pair{0, QStringList{"15,000.00", "17,712.50", "1,225.81", "0.31", "16,487.00"}},
          std::pair{1, QStringList{"8,225.81", "9,048.81", "1,000.00", "0.19", "8,049.00"}}})
        EXPECT_EQ((QStringList{shown(row, "current_basic"), shown(row, "GROSS"), shown(row, "TOTAL_DEDUCT"),
                               shown(row, "NET_ROUND"), shown(row, "NET_AMOUNT")}),
                  figures)
            << row;

    press(s->Command1);
    ASSERT_EQ(env.msgs.last(), "Salary is Saved Successfuly");
    EXPECT_EQ(tableRows(env.db(), "pay",
                        {"EMP_NAME", "current_basic", "grand_total", "total_deduct", "net_amount", "epf_employe",
                         "ESI_EMPLOYEE_SHARE", "ESI_EMPLOYER_SHARE"}),
              (QList<QStringList>{{"SUNITA", "15000", "17712.5", "1225.81", "16487", "1800", "132.84", "575.66"},
                                  {"PRIYA", "8225.81", "9048.81", "1000", "8049", "987", "67.87", "294.09"}}));

    // The sheet: every part of the gross in a column, every deduction in one, the
    // round off beside the net; PRV. DUE alike on both rows.
    choose(s->Option1);
    press(s->Command2);
    ASSERT_TRUE(s->shownReport());
    const report::Designer& sheet = *s->shownReport();
    EXPECT_EQ(printedTexts(sheet, "tx2"), (QStringList{"15,000.00", "8,225.81"}));
    EXPECT_EQ(printedTexts(sheet, "txOA"), (QStringList{"1,212.50", "0.00"}));
    EXPECT_EQ(printedTexts(sheet, "tx10"), (QStringList{"", ""}));
    EXPECT_EQ(printedTexts(sheet, "tx21"), (QStringList{"225.81", "0.00"}));
    EXPECT_EQ(printedTexts(sheet, "txRO"), (QStringList{"0.31", "0.19"}));
    EXPECT_EQ(printedTexts(sheet, "sm24"), QStringList{"24,536.00"});
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const auto at = [&](const QString& control) { return printedPaise(printedTexts(sheet, qPrintable(control)).value(row)); };
        money::Paise gross = at("txOA");
        for (int k = 2; k <= 10; ++k)
            gross += at(QStringLiteral("tx%1").arg(k));
        money::Paise deducted;
        for (int k = 12; k <= 22; ++k)
            deducted += at(QStringLiteral("tx%1").arg(k));
        EXPECT_EQ(gross, at("tx11"));
        EXPECT_EQ(deducted, at("tx23"));
        EXPECT_EQ(at("tx11") - at("tx23") + at("txRO"), at("tx24"));
    }
    EXPECT_EQ(printedTexts(sheet, "lblDays"),
              QStringList{"Paid for the days worked and on leave: PRIYA 17 of 31 days, basic 8,225.81 of 15,000.00"});
    EXPECT_EQ(pagecheck::cutOnPages(sheet.pages()), QStringList());

    // The payslip: the basic of her days, the round off, the net.
    choose(s->Option2);
    press(s->Command2);
    ASSERT_TRUE(s->shownReport());
    const report::Designer& slip = *s->shownReport();
    EXPECT_EQ(printedTexts(slip, "lblRow2"),
              (QStringList{"3.   Total Basic ", "3.   Basic of 17 of 31 days (total basic 15,000.00)"}));
    EXPECT_EQ(printedTexts(slip, "txttotal"), (QStringList{"15,000.00", "8,225.81"}));
    EXPECT_EQ(printedTexts(slip, "txtgrand_total"), (QStringList{"17,712.50", "9,048.81"}));
    EXPECT_EQ(printedTexts(slip, "txtround_off"), (QStringList{"0.31", "0.19"}));
    EXPECT_EQ(printedTexts(slip, "txtnet_amount"), (QStringList{"16,487.00", "8,049.00"}));
    EXPECT_EQ(printedTexts(slip, "txtdays"), (QStringList{"", ""}));
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const auto at = [&](const char* control) { return printedPaise(printedTexts(slip, control).value(row)); };
        money::Paise gross, deducted;
        for (const char* line : {"txttotal", "txtdaar_amt", "txtin_ariear", "txthra_amt", "txtmedical",
                                 "txtother_alowance", "txtspecial", "txtta", "txtatnam", "txtprv_due"})
            gross += at(line);
        for (const char* line : {"txtepf_contri", "txtemp_contri", "txtlic", "txtincome_tax", "txtgic", "txtwt",
                                 "txtfe_ad", "txtme_ad", "txtadv_deduct", "txtloan_deduct", "txtother_adjust"})
            deducted += at(line);
        EXPECT_EQ(gross, at("txtgrand_total"));
        EXPECT_EQ(deducted, at("txttotal_deduct"));
        EXPECT_EQ(at("txtgrand_total") - at("txttotal_deduct") + at("txtround_off"), at("txtnet_amount"));
    }
    EXPECT_EQ(pagecheck::cutOnPages(slip.pages()), QStringList());
    forms().remove("FRMMSL");

    // FORM 3A: her basic and DA as paid, the total, the grand total.
    auto* f3 = open<Form3>();
    type(f3->txtyr, "2026");
    pressEnter(f3->txtyr);
    ASSERT_TRUE(typeIntoFocus("December\n"));
    settle();
    press(f3->CMDPRINT);
    ASSERT_TRUE(f3->shownReport());
    const report::Designer& form3a = *f3->shownReport();
    EXPECT_EQ(printedTexts(form3a, "tx5"), (QStringList{"10,000.00", "5,483.87"}));
    EXPECT_EQ(printedTexts(form3a, "tx6"), (QStringList{"5,000.00", "2,741.94"}));
    EXPECT_EQ(printedTexts(form3a, "tx9"), (QStringList{"15,000.00", "8,225.81"}));
    EXPECT_EQ(printedTexts(form3a, "tx11"), (QStringList{"1,500.00", "823.00"}));
    EXPECT_EQ(printedTexts(form3a, "txOA"), (QStringList{"1,212.50", "0.00"}));
    EXPECT_EQ(printedTexts(form3a, "tx13"), (QStringList{"17,712.50", "9,048.81"}));
    for (int row = 0; row < 2; ++row) {
        const auto at = [&](const char* control) { return printedPaise(printedTexts(form3a, control).value(row)); };
        EXPECT_EQ(at("tx5") + at("tx6") + at("tx7") + at("tx8"), at("tx9")) << row;
        EXPECT_EQ(at("tx9") + at("tx10") + at("tx11") + at("txOA"), at("tx13")) << row;
    }
    EXPECT_EQ(pagecheck::cutOnPages(form3a.pages()), QStringList());
    forms().remove("Form3");

    // The ESI challan and FORM 6 file her wages paid and the shares stored.
    auto* pf = open<frmpf>();
    yearAndMonth(pf->txtyr, "2026", "December");
    press(pf->Command3);
    ASSERT_TRUE(pf->shownReport());
    const report::Page challan = pf->shownReport()->pages().pages.front();
    EXPECT_EQ((QStringList{besideCaption(challan, "Total Wages"), besideCaption(challan, "Employees Contribution"),
                           besideCaption(challan, "Employer's  Contribution")}),
              (QStringList{"26,761.31", "200.71", "869.75"}));
    auto* esi = open<frm6>();
    choose(esi->Option2);
    type(esi->TXTYR, "2026");
    pressEnter(esi->TXTYR);
    settle();
    press(esi->cmdpd);
    ASSERT_TRUE(esi->shownReport());
    EXPECT_EQ(printedTexts(*esi->shownReport(), "Field535"), (QStringList{"17,712.50", "9,048.81"}));
    EXPECT_EQ(printedTexts(*esi->shownReport(), "Field538"), (QStringList{"132.84", "67.87"}));

    // The bonus reads the basic the month paid.
    auto* bonus = open<FRMBONUS>();
    type(bonus->TXTYR, "2026");
    pressEnter(bonus->TXTYR);
    settle();
    EXPECT_EQ(tableRows(env.db(), "BONUS", {"emp_name", "dec_net"}),
              (QList<QStringList>{{"SUNITA", "15000"}, {"PRIYA", "8225.81"}}));
}

// A joiner's month answered No pays the whole basic and the sheet says so; Esc on the
// question leaves the row as it was, to be asked again.
TEST_F(SalaryScreens, AJoinersMonthAnsweredNoPaysTheWholeBasicAndSaysSo)
{
    addEmployee(open<FRMEM>(), "PRIYA");
    env.exec("UPDATE EMPMAST SET DT_JOIN = '2026-12-15' WHERE EMP_NAME = 'PRIYA'");
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2026", "December");
    press(s->Command3);
    env.msgs.clear();
    env.answer(MessageBox::Cancel);
    press(s->Command8);
    EXPECT_EQ(env.msgs.texts().size(), 1);
    env.msgs.clear();
    env.answer(MessageBox::No);
    press(s->Command8);
    EXPECT_EQ(env.msgs.texts().size(), 1) << "asked again after Esc";
    EXPECT_EQ(s->WorkRows.value(0, "current_basic").toDouble(), 15000);
    EXPECT_EQ(s->WorkRows.value(0, "NET_AMOUNT").toDouble(), 15500);
    env.msgs.clear();
    press(s->Command8);
    EXPECT_EQ(env.msgs.texts(), QStringList());
    press(s->Command1);
    ASSERT_EQ(env.msgs.last(), "Salary is Saved Successfuly");
    choose(s->Option1);
    press(s->Command2);
    ASSERT_TRUE(s->shownReport());
    EXPECT_EQ(printedTexts(*s->shownReport(), "lblDays"),
              QStringList{"The whole basic is paid for the month, the days not worked are not deducted: PRIYA 17 of "
                          "31 days. To pay only the days worked, type their basic in MONTH'S BASIC on SALARY ENTRY "
                          "and save the month again"});
}

// A salary cell holds no figure past the largest amount, typed or worked out: twenty
// digits are refused by the cell reader, and a rate that would work the row's pay out
// past the limit is refused before anything is computed; the row keeps its figures.
TEST_F(SalaryScreens, ASalaryCellRefusesAFigurePastTheLimitTypedOrWorkedOut)
{
    addEmployee(open<FRMEM>(), "SUNITA", "20000");
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2026", "December");
    const double gross = s->WorkRows.value(0, "GROSS").toDouble();
    const struct
    {
        const char* field;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {"OTHERS", "12345678901234567890", "OTHER ALLOWANCE \"12345678901234567890\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD"},
        // A rate is a percent from 0 to 100: past it, it is refused before any pay is worked out.
        {"HRA", "999999999999", "HRA % \"999999999999\" IS NOT A PERCENT FROM 0 TO 100: IT WAS NOT TAKEN"},
        {"OTHERS", "999999999999", "SUNITA: THE MONTH'S PAY WOULD GO PAST THE LARGEST AMOUNT THIS PROGRAM HOLDS "
                                   "(10,00,00,00,00,000.00)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        env.msgs.clear();
        typeCell(s, 0, c.field, c.typed);
        EXPECT_EQ(env.msgs.texts(), QStringList{QLatin1String(c.refusal)});
        EXPECT_EQ(s->WorkRows.value(0, "GROSS").toDouble(), gross);
    }
}

TEST_F(SalaryScreens, ARowWithoutWorkDaysShowsItsOwnFiguresAndTakesTheConfirmation)
{
    auto* m = open<FRMEM>();
    addEmployee(m, "ONE");
    type(m->TXTEMP_NAME, "TWO");
    type(m->TXTBASIC, "20000");
    type(m->TXTGPF, "7");
    press(m->CMDADD);
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2024", "March");
    s->WorkRows.setValue(1, "work_day", 0);
    press(s->Command3);
    EXPECT_EQ(s->TXTGPF->text(), "1,000.00");
    press(s->Command6);
    EXPECT_EQ(s->TXTEMPNAME->text(), "TWO");
    EXPECT_EQ(s->TXTGPF->text(), "7.00");
    EXPECT_EQ(s->TXTTOTAL->text(), "30,000.00");
    EXPECT_EQ(s->TXTWORK->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), s->TXTWORK);
    // The grid's own cursor moving elsewhere does not redirect the confirmation.
    s->DataGrid1->selectRow(0);
    type(s->TXTWORK, "20");
    press(s->Command8);
    EXPECT_EQ(s->WorkRows.value(1, "work_day").toInt(), 20);
    EXPECT_EQ(s->WorkRows.value(0, "work_day").toInt(), 31);
}


// Enter goes through a row's boxes as the clerk reads them, allowances then deductions,
// to ENTRY CONFIRMED, whose Enter writes the row; the basic and its half, and F.A., are
// never written back and take no typing.
TEST_F(SalaryScreens, EnterLeadsThroughTheRowsBoxesToEntryConfirmed)
{
    addEmployee(open<FRMEM>(), "ONE");
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2024", "March");
    press(s->Command3);
    type(s->TXTWORK, "17");
    const QList<QWidget*> order{s->TXTEL,  s->TXTCL,    s->TXTSPC,  s->TXTMED,     s->TXTOTHERS, s->TXTPDUE,
                                s->TXTGPF, s->TXTCPF,   s->TXTGLI,  s->TXTHR,      s->TXTWT,     s->TXTADVANCE,
                                s->TXTFE_AD, s->TXTMED_AD, s->TXTITAX, s->TXTBANK, s->TXTOTHER,  s->Command8};
    for (QWidget* expected : order) {
        ASSERT_TRUE(typeIntoFocus("\n"));
        ASSERT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(s->WorkRows.value(0, "work_day").toInt(), 17);
    for (QLineEdit* shown : {s->TXTBASIC, s->Text6}) {
        const QString before = shown->text();
        QTest::mouseClick(shown, Qt::LeftButton);
        QTest::keyClicks(shown, "9");
        EXPECT_EQ(shown->text(), before) << shown->objectName().toStdString();
    }
}

// Enter in the month list goes on along the screen: a month that loads its rows takes
// the keyboard to them, and an empty list or a month that loads none goes on as Tab
// does, on the salary entry to the employee and the row's boxes, on the PF details
// through the ESI choice (Enter leaves it as it is) and the charges to PRINT.
// Enter on the empty month shows the list on its first month, which the next Enter
// takes; the keys then go on along the screen.
TEST_F(SalaryScreens, EnterInTheMonthListGoesOnAlongTheScreen)
{
    const auto monthShownThenTaken = [&](QComboBox* month) {
        ASSERT_TRUE(month->view()->isVisible()) << "the month list is not shown";
        EXPECT_EQ(month->currentText(), "");
        EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
        const QString shown = month->view()->currentIndex().data().toString();
        EXPECT_EQ(shown, month->itemText(0));
        ASSERT_TRUE(typeIntoFocus("\n"));
        settle();
        EXPECT_FALSE(month->view()->isVisible());
        EXPECT_EQ(month->currentText(), shown);
    };
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2024", "");
    monthShownThenTaken(s->MCOMBO);
    EXPECT_EQ(env.msgs.texts(), QStringList{"Employee Master is Empty"});
    EXPECT_EQ(QApplication::focusWidget(), s->TXTEMP_CODE);
    for (QWidget* expected : QList<QWidget*>{s->TXTEMPNAME, s->TXTWORK, s->TXTEL}) {
        ASSERT_TRUE(typeIntoFocus("\n"));
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
    env.msgs.clear();
    yearAndMonth(s->txtyr, "2024", "March");
    EXPECT_EQ(env.msgs.texts(), QStringList{"Employee Master is Empty"});
    EXPECT_EQ(QApplication::focusWidget(), s->TXTEMP_CODE);
    // The pay slip's code goes on to its PRINT.
    activate(s);
    QTest::mouseClick(s->TXT_ECODE, Qt::LeftButton);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(QApplication::focusWidget(), s->Command2);

    addEmployee(open<FRMEM>(), "ONE");
    s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2024", "March");
    EXPECT_EQ(s->WorkRows.rowCount(), 1);
    EXPECT_TRUE(s->DataGrid1->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == s->DataGrid1);

    auto* pf = open<frmpf>();
    env.msgs.clear();
    yearAndMonth(pf->txtyr, "2024", "");
    monthShownThenTaken(pf->mcombo);
    EXPECT_EQ(QApplication::focusWidget(), pf->Checkesi);
    QList<QWidget*> order{pf->txtstatu};
    for (const char* name : {"txtadm", "txtins", "txteadm", "txtac1", "Txtac10", "txtac2", "txtac21", "txtac22", "txtgd"})
        order << pf->findChild<QLineEdit*>(QLatin1String(name));
    order << pf->Command1;
    for (QWidget* expected : order) {
        ASSERT_NE(expected, nullptr);
        ASSERT_TRUE(typeIntoFocus("\n"));
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
    EXPECT_FALSE(pf->Checkesi->isChecked());
}

TEST_F(SalaryScreens, Form6MovesDownItsBoxesOnEnter)
{
    auto* esi = open<frm6>();
    type(esi->TXT_EN, "R. KUMAR");
    QList<QWidget*> order{esi->TXTEN_DESIG, esi->TXTEN_ADD, esi->TXTFR, esi->TXTTO};
    for (QLineEdit* date : esi->CHDT)
        order << date;
    order << esi->Option1 << esi->TXTYR;
    for (QWidget* expected : order) {
        pressEnter();
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
    EXPECT_EQ(esi->TXT_EN->text(), "R. KUMAR");
}

// The bonus form opens on its period: the arrows choose March to April, Enter goes on to
// the year, the rate and Print, whose run the year's Enter starts.
TEST_F(SalaryScreens, BonusGoesByEnterFromItsPeriodToTheYearAndPrint)
{
    auto* bonus = open<FRMBONUS>();
    ASSERT_EQ(QApplication::focusWidget(), bonus->Option1);
    QTest::keyClick(bonus->Option1, Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), bonus->Option2);
    EXPECT_TRUE(bonus->Option2->isChecked());
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(QApplication::focusWidget(), bonus->TXTYR);
    ASSERT_TRUE(typeIntoFocus("2023\n"));
    EXPECT_EQ(QApplication::focusWidget(), bonus->txtb);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(QApplication::focusWidget(), bonus->Command1);
    EXPECT_EQ(env.msgs.last(), "CLICK OK AND WAIT FOR INSTRUCTIONS (calculating BONUS) ");
}

TEST_F(SalaryScreens, BonusPrintWithoutAYearAsksForItAndPrintsNothing)
{
    auto* bonus = open<FRMBONUS>();
    press(bonus->Command1);
    EXPECT_EQ(env.msgs.last(), NoBonusYear);
    EXPECT_FALSE(bonus->shownReport());
    EXPECT_EQ(QApplication::focusWidget(), bonus->TXTYR);
}

// A figure past a four-digit year is refused at the year box in words that name it: no
// run starts, and the keyboard stays in the box.
TEST_F(SalaryScreens, AYearBoxRefusesAFigurePastFourDigitsByName)
{
    struct Case
    {
        const char* form;
        std::function<QLineEdit*()> open;
        const char* kept; // what the box keeps of the figure (the bonus year holds five)
    } cases[] = {
        {"FRMBONUS", [this] { return open<FRMBONUS>()->TXTYR; }, "99999"},
        {"frm6", [this] { return open<frm6>()->TXTYR; }, "99999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        QLineEdit* year = c.open();
        env.msgs.clear();
        retype(year, "99999999999");
        pressEnter(year);
        EXPECT_EQ(env.msgs.texts(),
                  QStringList{QStringLiteral("\"%1\" IS NOT A YEAR: TYPE THE YEAR IN FOUR FIGURES").arg(c.kept)});
        EXPECT_EQ(QApplication::focusWidget(), year);
        forms().unload(QString::fromLatin1(c.form));
    }
}

TEST_F(SalaryScreens, ARowBoxThatIsNoAmountIsRefusedByNameAndChangesNothing)
{
    auto* m = open<FRMEM>();
    addEmployee(m, "ONE");
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2024", "March");
    press(s->Command3);
    type(s->TXTGPF, "1500x");
    type(s->TXTWORK, "30");
    type(s->TXTEL, "1");
    press(s->Command8);
    EXPECT_EQ(env.msgs.last(), "GPF \"1500x\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD");
    EXPECT_EQ(QApplication::focusWidget(), s->TXTGPF);
    EXPECT_EQ(s->WorkRows.value(0, "GPF").toDouble(), 1000);
    EXPECT_EQ(s->WorkRows.value(0, "el").toDouble(), 0) << "no box of the row is written";
    type(s->TXTGPF, "1,500");
    press(s->Command8);
    EXPECT_EQ(s->WorkRows.value(0, "GPF").toDouble(), 1500);
}

// Pay figures are never below 0: the employee master, the salary entry's row boxes and
// its grid each refuse a sign, naming the box, and keep what they held.
TEST_F(SalaryScreens, PayFiguresBelowZeroAreRefusedNamingTheBox)
{
    auto* m = open<FRMEM>();
    addEmployee(m, "ONE");
    type(m->TXTEMP_NAME, "TWO");
    type(m->TXTBASIC, "-5000");
    press(m->CMDADD);
    EXPECT_EQ(env.msgs.last(), "BASIC CANNOT BE BELOW 0: \"-5000\" WAS NOT TAKEN");
    EXPECT_EQ(QApplication::focusWidget(), m->TXTBASIC);
    EXPECT_EQ(env.count("EMPMAST"), 1);

    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2024", "March");
    press(s->Command3);
    type(s->TXTGPF, "-500");
    press(s->Command8);
    EXPECT_EQ(env.msgs.last(), "GPF CANNOT BE BELOW 0: \"-500\" WAS NOT TAKEN");
    EXPECT_EQ(QApplication::focusWidget(), s->TXTGPF);
    EXPECT_EQ(s->WorkRows.value(0, "GPF").toDouble(), 1000);
    EXPECT_EQ(s->WorkRows.value(0, "NET_AMOUNT").toDouble(), 15500);

    // The same figure typed into the grid's cell.
    activate(s);
    const int gpf = s->DataGrid1->columnOf("GPF");
    QTest::mouseClick(s->DataGrid1->viewport(), Qt::LeftButton, {},
                      s->DataGrid1->visualRect(s->DataGrid1->model()->index(0, 0)).center());
    for (int k = 0; k < gpf; ++k)
        QTest::keyClick(s->DataGrid1, Qt::Key_Right);
    ASSERT_EQ(s->DataGrid1->currentIndex().column(), gpf);
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("-500\n"));
    settle();
    EXPECT_EQ(env.msgs.last(), "GPF CANNOT BE BELOW 0: \"-500\" WAS NOT TAKEN");
    EXPECT_EQ(s->WorkRows.value(0, "GPF").toDouble(), 1000);
    EXPECT_EQ(QApplication::focusWidget(), s->DataGrid1);
    EXPECT_EQ(s->DataGrid1->currentIndex().column(), gpf);
    // A figure the grid takes works its row out at once.
    ASSERT_TRUE(typeIntoFocus("700\n"));
    settle();
    EXPECT_EQ(s->WorkRows.value(0, "GPF").toDouble(), 700);
    EXPECT_EQ(s->WorkRows.value(0, "NET_AMOUNT").toDouble(), 15800);
    EXPECT_EQ(s->WorkTotals.value(0, "GPF").toDouble(), 700);
    EXPECT_EQ(s->WorkTotals.value(0, "NET_TOTAL").toDouble(), 15800);
}

// A contract worker is chosen as one on the employee master, and a change of his other
// figures keeps him one.
TEST_F(SalaryScreens, AContractWorkerStaysOneThroughTheEmployeeMaster)
{
    auto* m = open<FRMEM>();
    choose(m->Option3);
    addEmployee(m, "ONE");
    EXPECT_EQ(figures("EMPMAST", "emp_type"), QStringList{"Temp/Casual"});
    choose(m->Option1);
    type(m->TXTEMP_CODE, "1");
    type(m->TXTBASIC, "11000"); // leaving the code box shows the employee
    EXPECT_TRUE(m->Option3->isChecked());
    press(m->Command2);
    EXPECT_EQ(env.msgs.last(), "DATA IS UPDATED: EMPLOYEE 1 ONE AS Temp/Casual, TOTAL BASIC 16500");
    EXPECT_EQ(tableRows(env.db(), "EMPMAST", {"emp_type", "BASIC"}), (QList<QStringList>{{"Temp/Casual", "11000"}}));
}

// FORM 6 with its year box left empty: said once, then the clerk moves on; EXIT, and
// the window's close, leave the form without a word.
TEST_F(SalaryScreens, Form6WithAnEmptyYearSaysSoOnceAndLeavesByExitOrClose)
{
    for (bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "close" : "EXIT");
        env.msgs.clear();
        auto* esi = open<frm6>();
        for (int k = 0; k < 12; ++k) // the return's boxes and the half year
            pressEnter();
        ASSERT_EQ(QApplication::focusWidget(), esi->TXTYR);
        pressEnter();
        EXPECT_EQ(env.msgs.texts(), QStringList{"Not a valied year"});
        EXPECT_EQ(QApplication::focusWidget(), esi->TXTYR);
        pressEnter();
        EXPECT_EQ(QApplication::focusWidget(), esi->CMdpf);
        QTest::keyClick(esi->CMdpf, Qt::Key_Backtab);
        QTest::keyClick(esi->TXTYR, Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), esi->TXTYR);
        if (byClose) // the window's close button, on its own window or the main window's child
            esi->subWindow() ? esi->subWindow()->close() : esi->close();
        else
            press(esi->CMDEXIT);
        settle();
        EXPECT_FALSE(forms().isLoaded("frm6"));
        EXPECT_EQ(env.msgs.texts(), QStringList{"Not a valied year"});
    }
}

// In the main window's area, with the keyboard in the empty Year the clerk never left:
// the window's close and Ctrl+F4 close the form, with no word about the year.
TEST_F(SalaryScreens, Form6ClosesWhileTheEmptyYearHoldsTheKeyboard)
{
    QWidget window;
    window.resize(1200, 900);
    auto* area = new QMdiArea(&window);
    area->setGeometry(window.rect());
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    settle();
    forms().setMdiArea(area);
    for (bool saidOnce : {false, true})
        for (bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(byKey ? "Ctrl+F4" : "close button") + (saidOnce ? ", said once" : ""));
            env.msgs.clear();
            auto* esi = open<frm6>();
            QMdiSubWindow* sub = esi->subWindow();
            ASSERT_TRUE(sub);
            // Down the return, its challan dates and the half year to the year.
            for (int k = 0; k < 12; ++k)
                pressEnter();
            ASSERT_EQ(QApplication::focusWidget(), esi->TXTYR);
            if (saidOnce) {
                pressEnter();
                ASSERT_EQ(env.msgs.texts(), QStringList{"Not a valied year"});
                ASSERT_EQ(QApplication::focusWidget(), esi->TXTYR);
            }
            env.msgs.clear();
            if (byKey) {
                QTest::keyClick(esi->TXTYR, Qt::Key_F4, Qt::ControlModifier);
            } else {
                QStyleOptionTitleBar bar;
                bar.initFrom(sub);
                bar.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub));
                bar.subControls = QStyle::SC_All;
                bar.titleBarFlags = sub->windowFlags();
                bar.titleBarState = sub->windowState();
                const QRect close = sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarCloseButton, sub);
                // The pointer comes over the close box, as a clerk's does, then clicks.
                QTest::mouseMove(sub, sub->rect().center());
                QTest::mouseMove(sub, close.center());
                QTest::mouseClick(sub, Qt::LeftButton, {}, close.center());
            }
            settle();
            EXPECT_FALSE(forms().isLoaded("frm6"));
            EXPECT_EQ(env.msgs.texts(), QStringList());
            if (forms().isLoaded("frm6"))
                forms().unload("frm6");
        }

    // A click on the title bar alone is no leaving of the Year; a click into another box
    // after it is.
    env.msgs.clear();
    auto* esi = open<frm6>();
    for (int k = 0; k < 12; ++k)
        pressEnter();
    ASSERT_EQ(QApplication::focusWidget(), esi->TXTYR);
    QTest::mouseClick(esi->subWindow(), Qt::LeftButton, {}, QPoint(40, 8));
    settle();
    EXPECT_EQ(env.msgs.texts(), QStringList());
    QTest::mouseClick(esi->TXTEN_ADD, Qt::LeftButton);
    settle();
    EXPECT_EQ(env.msgs.texts(), QStringList{"Not a valied year"});
    EXPECT_EQ(QApplication::focusWidget(), esi->TXTYR);
    forms().unload("frm6");
    forms().setMdiArea(nullptr);
}

// The salary entry and the PF statement show their money in the one grouped form, in
// the boxes, the rows and the totals, while day counts stay plain; a shown figure reads
// back as the amount it shows when the row is confirmed or a cell is typed grouped.
TEST_F(SalaryScreens, SalaryAndPfScreensShowTheirMoneyGroupedAndReadItBack)
{
    auto* m = open<FRMEM>();
    addEmployee(m, "ONE", "54000");
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2024", "March");
    press(s->Command3);
    EXPECT_EQ(s->TXTBASIC->text(), "54,000.00");
    EXPECT_EQ(s->TXTGPF->text(), "1,000.00");
    EXPECT_EQ(s->TXTWORK->text(), "31");
    const auto cell = [](DataGrid* g, const char* field) {
        return g->model()->index(0, g->columnOf(QLatin1String(field))).data().toString();
    };
    EXPECT_EQ(cell(s->DataGrid1, "basic"), "54,000.00");
    EXPECT_EQ(cell(s->DataGrid1, "work_day"), "31");
    const auto at = [](DataGrid* g, const char* field) {
        return moneyshown::Cell{g, 0, g->columnOf(QLatin1String(field))};
    };
    // The row's money boxes are marked as money and checked with every other marked figure.
    EXPECT_EQ(moneyshown::marked(s).filter(QRegularExpression("^(TXTBASIC|TXTTOTAL|TXTGPF|TXTOTHERS)$")).size(), 4);
    EXPECT_FALSE(moneyshown::marked(s).contains("TXTWORK"));
    EXPECT_EQ(moneyshown::faults(s), QStringList());
    EXPECT_EQ(moneyshown::faults({},
                                 {at(s->DataGrid1, "basic"), at(s->DataGrid1, "GROSS"), at(s->DataGrid1, "NET_AMOUNT"),
                                  at(s->DataGrid2, "basic_total"), at(s->DataGrid2, "NET_TOTAL")}),
              QStringList());
    const double net = s->WorkRows.value(0, "NET_AMOUNT").toDouble();
    env.msgs.clear();
    press(s->Command8);
    EXPECT_EQ(env.msgs.texts(), QStringList());
    EXPECT_EQ(s->WorkRows.value(0, "GPF").toDouble(), 1000);
    EXPECT_EQ(s->WorkRows.value(0, "NET_AMOUNT").toDouble(), net);
    typeCell(s, 0, "GPF", "2,160.00");
    EXPECT_EQ(s->WorkRows.value(0, "GPF").toDouble(), 2160);
    EXPECT_EQ(cell(s->DataGrid1, "GPF"), "2,160.00");
    EXPECT_EQ(s->WorkRows.value(0, "NET_AMOUNT").toDouble(), net - 1160);
    press(s->Command1);
    EXPECT_EQ(env.msgs.last(), "Salary is Saved Successfuly");

    auto* pf = open<frmpf>();
    yearAndMonth(pf->txtyr, "2024", "March");
    ASSERT_EQ(pf->PfRows.rowCount(), 1);
    const auto box = [pf](const char* name) { return pf->findChild<QLineEdit*>(name); };
    EXPECT_EQ(moneyshown::faults({box("txtadm"), box("txtac1"), box("Txtac10"), box("txtgd")},
                                 {at(pf->DataGrid1, "total"), at(pf->DataGrid1, "epf_employe"),
                                  at(pf->DataGrid1, "total_total"), at(pf->DataGrid2, "total"),
                                  at(pf->DataGrid2, "total_total")}),
              QStringList());
}

// A row's money boxes show the largest salary the program takes in the grouped money
// form whole: a box that cuts "99,99,999.99" shows the clerk another figure.
TEST_F(SalaryScreens, TheRowBoxesShowTheLargestGroupedSalaryWhole)
{
    addEmployee(open<FRMEM>(), "ONE");
    auto* s = open<FRMMSL>();
    yearAndMonth(s->txtyr, "2024", "March");
    press(s->Command3);
    for (QLineEdit* box : {s->TXTOTHERS, s->TXTPDUE, s->TXTGPF, s->TXTCPF, s->TXTGLI, s->TXTHR, s->TXTWT,
                           s->TXTADVANCE, s->TXTFE_AD, s->TXTMED_AD, s->TXTITAX, s->TXTBANK, s->TXTOTHER}) {
        typeOver(box, "99,99,999.99");
        pressEnter(box);
    }
    EXPECT_EQ(cutTexts(s) + coveredTexts(s), QStringList());
}

} // namespace
